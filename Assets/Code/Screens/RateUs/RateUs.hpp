// RateUs: keeps the player's total play time across runs ("total-time-v2", written every minute of real
// time) and holds the rate-us conversation with the edition's mascot: the mascot slides in with a "Hello"
// bubble that turns into "Do you like this game?"; a tap brings the mascot to its big place and asks, then
// leads to the store page ("rate-us-completed" is set by either answer) or to a feedback form.
//
// The conversation needs the configuration step (`onCfgLoad`, with the play time before an unforced show
// and the store page). The game does not run that step, so there `show` only logs why it returns and
// `hide` has nothing to hide.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Screens/Dialog/FloatingWindow.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/UI/Mascot.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::RateUs {

class RateUs final : public engine::Component {
 public:
  static constexpr const char* TOTAL_TIME = "total-time-v2";
  static constexpr const char* RATE_US_COMPLETED = "rate-us-completed";
  // Real seconds between two writes of the total play time.
  static constexpr double saveIntervalSeconds = 60;
  // Seconds between the mascot's greeting and its question when the conversation is shown.
  static constexpr float DELAY_BETWEEN_MASCOT_INFOS = 0.7f;

  engine::Handle<engine::Transform> mascotPosSmall;
  engine::Handle<engine::Transform> mascotPosBig;
  engine::Handle<engine::RectTransform> dialogPosSmall;

  void fields(engine::FieldVisitor& v) override {
    v.field("mascotPosSmall", mascotPosSmall);
    v.field("mascotPosBig", mascotPosBig);
    v.field("dialogPosSmall", dialogPosSmall);
  }

  // Where the times come from: the scaled game time since start-up and real seconds since start-up
  // (the engine's by default), and the store the two values live in (the player's by default).
  std::shared_ptr<const Models::GameClock> gameClock = Models::GameClock::engine();
  std::function<double()> realtime;
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> storage;
  std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log;

  // The conversation's dialogs come from this factory (none: no conversation); the store page opens
  // through `openUrl`.
  std::function<Factories::DialogFactory*()> dialogFactory;
  std::function<void(const std::string&)> openUrl;

  // Clones `mascot` under `mascotPosSmall` (hidden) and initialises.
  void init(const Mascot* mascot, std::function<Factories::DialogFactory*()> dialogFactory = {});
  // The same from the edition's mascot template (a Mascot at its root); none: no mascot.
  void init(const engine::Template* mascot, std::function<Factories::DialogFactory*()> dialogFactory);
  // The configuration step: the play time an unforced show waits for, and the store page to rate on.
  // Builds the two speech bubbles and the tap receivers, and hides the component's object.
  void onCfgLoad(com::quillbeam::WrenLib::Data::Duration rateUsDelay, std::string rateUrl);
  void show(bool forceShow);
  void hide();
  com::quillbeam::WrenLib::Data::Duration getTotalPlayTime() const;

  bool isActive() const { return isActive_; }
  bool cfgLoaded() const { return cfgLoaded_; }
  // The "Hello" and "Do you like this game?" bubbles, once the configuration step has run.
  const std::shared_ptr<Dialog::FloatingWindow>& mascotInfoWindow() const { return mascotInfoWindow_; }
  const std::shared_ptr<Dialog::FloatingWindow>& mascotInfoWindow2() const { return mascotInfoWindow2_; }
  Mascot* mascot() const { return mascot_.get(); }
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<com::quillbeam::WrenLib::Data::Duration>>&
  totalTime() const {
    return totalTime_;
  }
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>>& completed() const {
    return completed_;
  }

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  using TweenElement = std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement>;
  // One step of an animation: an action at its start, then a tween (none: only the action).
  struct Step {
    std::function<void()> before;
    TweenElement tween;
  };
  void initialise();
  double now() const;
  void showNow();
  void animateIn();
  void moveToBig();
  void askDoYouLike();
  void askToRate();
  void feedbackForm();
  void thanks();
  void finishHide();
  // Plays the steps one after the other; a new sequence replaces a running one.
  void play(std::vector<Step> steps, std::size_t from = 0);
  std::shared_ptr<Dialog::DialogPool> pool() const;

  std::shared_ptr<Dialog::FloatingWindow> mascotInfoWindow_, mascotInfoWindow2_;
  com::quillbeam::WrenLib::Data::Duration rateUsDelay_;
  std::string rateUrl_;
  Dialog::ButtonActionPtr closeAction_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> running_;
  com::quillbeam::WrenLib::Functional::DisposableTracker animations_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  bool inited_ = false;
  bool isActive_ = false;
  bool cfgLoaded_ = false;
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<com::quillbeam::WrenLib::Data::Duration>> totalTime_;
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> completed_;
  com::quillbeam::WrenLib::Data::Duration beginTime_;
  engine::Handle<Mascot> mascot_;
  double nextSave_ = 0;
  bool ticking_ = false;
};

}  // namespace Assets::Code::Screens::RateUs
