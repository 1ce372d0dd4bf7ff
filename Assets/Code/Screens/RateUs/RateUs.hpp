// RateUs: keeps the player's total play time across runs ("total-time-v2", written every minute of real
// time) and holds the rate-us bubble with the edition's mascot. The bubble is dormant in this game: it
// needs the configuration step, which does not run, so `show` only logs why it returns and `hide` has
// nothing to hide. The "rate-us-completed" answer flag is opened but never changed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Screens/RateUs/Mascot.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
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

  // Clones `mascot` under `mascotPosSmall` (hidden) and initialises.
  void init(const Mascot* mascot);
  void show(bool forceShow);
  void hide();
  com::quillbeam::WrenLib::Data::Duration getTotalPlayTime() const;

  bool isActive() const { return isActive_; }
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

 private:
  void initialise();
  double now() const;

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
