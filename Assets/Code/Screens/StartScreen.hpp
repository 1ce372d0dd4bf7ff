#pragma once

// StartScreen: the first screen after start-up and the bottom of the screen history: the logo, the play
// button, the settings button and the optional about and shop buttons, a holder for the free-coins
// button and, where Play Games is configured, its sign-in button and popup. Built once and kept for the
// whole run; the screens part subscribes to the play clicks and to the button clones.
//
// The start screen pushes only StartScreenBack (the back key); what the play, settings, about and shop
// buttons lead to is the screens part's business.

#include <functional>
#include <memory>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/UI/LogoUIBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/kit_gps_bridge/LeaderboardsAchievements.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

// What the screens part reads of the start screen: the play, settings and optional about buttons, its
// becoming active, and the settings element (shown only on the start screen; none when it has none).
class IStartScreen : public virtual GameUsableScreen {
 public:
  using Click = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>;
  virtual Click startClick() const = 0;
  virtual Click settingsClick() = 0;
  virtual com::quillbeam::WrenLib::Functional::Option<Click> aboutClick() = 0;
  virtual Click becameActive() = 0;
  virtual engine::Handle<engine::SceneObject> settingsButton() = 0;
};

class StartScreen : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _start;
  engine::Handle<engine::Image> _startImage;
  engine::Handle<engine::RectTransform> _startButtonOffsetTransform;
  engine::Handle<engine::Transform> _freeCoinsHolder;
  engine::Handle<engine::Text> title;

  void fields(engine::FieldVisitor& v) override {
    v.field("_start", _start);
    v.field("_startImage", _startImage);
    v.field("_startButtonOffsetTransform", _startButtonOffsetTransform);
    v.field("_freeCoinsHolder", _freeCoinsHolder);
    v.field("title", title);
  }

  // The Play Games pieces of an edition: the sign-in button and popup templates, and the leaderboards.
  struct LeaderboardsAchievements {
    engine::Handle<engine::Template> signInButtonBinding;  // a GpsSignInButtonBinding at its root
    engine::Handle<engine::Template> binding;              // a LeaderboardsAchievementsBinding at its root
    com::quillbeam::kit_gps_bridge::Leaderboards leaderboards;
  };

  class Init;
};

class StartScreen::Init final : public DefaultScreen, public IStartScreen, public IScreenWithCoinsView {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using TemplateRef = engine::Handle<engine::Template>;
  using EventObserver =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
  using PlayIcon = com::quillbeam::WrenLib::Functional::Either<engine::Handle<engine::Sprite>, TemplateRef>;

  // `promotionLogo`: the logo of a running promotion, which wins over the edition's. Throws
  // std::runtime_error for a template without its play button, image or offset carrier, or a logo,
  // sign-in or popup template without its component.
  Init(StartScreen& backing, Option<TemplateRef> logoUiPrefab, PlayIcon playIconEither,
       EventObserver eventStream, Option<engine::Handle<engine::SceneObject>> promotionLogo,
       std::shared_ptr<com::quillbeam::WrenGame::kit_gps_bridge::IGpsBinding> gpsBinding,
       Option<LeaderboardsAchievements> leaderboardsAchievements,
       std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
       TemplateRef settingsButton, Option<TemplateRef> aboutButtonPrefabOpt,
       Option<TemplateRef> shopButtonOpt, bool enableCoinsView);
  ~Init() override;

  const engine::Handle<StartScreen> backing;
  const bool enableCoinsView;

  // The play button in effect: the built-in one or the edition's clone.
  Click startClick() const override;
  // The settings and about clones' clicks (never, without a settings button); the about button's only
  // where there is one.
  Click settingsClick() override;
  Option<Click> aboutClick() override;
  Click becameActive() override { return onBecomeActiveObs(); }
  engine::Handle<engine::SceneObject> settingsButton() override;
  // Where the edition cannot show the quit question, back quits at once.
  void quitOnBack(std::function<void()> quit) { quitAtOnce_ = std::move(quit); }
  // Told after each entry and before each leave (the publisher's items follow the screen).
  void onShownAndCovered(std::function<void()> shown, std::function<void()> covered) {
    shown_ = std::move(shown);
    covered_ = std::move(covered);
  }
  engine::Transform* freeCoinsHolder() const;
  const engine::Handle<engine::RectTransform>& settings() const { return settings_; }
  const Option<engine::Handle<engine::SceneObject>>& aboutButtonOpt() const { return aboutButtonOpt_; }
  const Option<engine::Handle<engine::SceneObject>>& shopButtonOpt() const { return _shopButtonOpt; }
  const Option<engine::Handle<UI::LogoUIBinding>>& logoUIOpt() const { return logoUIOpt_; }
  com::quillbeam::kit_gps_bridge::LeaderboardsAchievementsBinding::Init* leaderboardsAchievementsBinding()
      const {
    return _leaderboards.get();
  }
  bool firstEnable() const { return firstEnable_; }

  bool backButtonEnabled() const override { return false; }
  bool handleBack() override;
  void onEnter() override;
  void onLeave() override;
  Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return Option<IScreenWithCoinsView*>(this);
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override;
  engine::Handle<engine::SceneObject> sceneObject() const override;
  void Dispose() override {}

 private:
  void enterOnce();
  void dropIn(engine::Transform& t, float delay);
  Click clicksOf(engine::SceneObject& o) const;

  EventObserver eventStream;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> start;
  engine::Handle<engine::RectTransform> settings_;
  Option<engine::Handle<engine::SceneObject>> aboutButtonOpt_, _shopButtonOpt;
  Option<engine::Handle<UI::LogoUIBinding>> logoUIOpt_;
  bool firstEnable_ = true;
  std::unique_ptr<com::quillbeam::kit_gps_bridge::GpsSignInButtonBinding::Init> signIn;
  std::unique_ptr<com::quillbeam::kit_gps_bridge::LeaderboardsAchievementsBinding::Init> _leaderboards;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>> dropIns_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::function<void()> quitAtOnce_, shown_, covered_;
  // The clicks of a button that is not there.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      never_ = com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
};

}  // namespace Assets::Code::Screens
