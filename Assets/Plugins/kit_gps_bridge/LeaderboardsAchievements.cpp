/*
 * Wires the sign-in button and the Play Games popup to the binding's signed-in value. In the
 * popup, `_isActive` is the one switch: the buttons, a sign-out and `setActive` write it, and
 * subscriptions to it show or hide the object and replay the buttons' pop-in. Clicks on the
 * leaderboard and achievements buttons go to the binding first and then to analytics. The popup's
 * subscriptions are tracked by `dt` and end when its Init is disposed, so the Init must be kept as
 * long as the popup is in use.
 */
#include "Assets/Plugins/kit_gps_bridge/LeaderboardsAchievements.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::kit_gps_bridge {

namespace W = ::com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using Assets::Code::Init::AE_MainMenu;

// `onClick` is null when no click forwarder is set, and without an icon no animation is made.
GpsSignInButtonBinding::Init::Init(GpsSignInButtonBinding& backing,
                                   std::shared_ptr<W::Reactive::IRxVal<bool>> userSignedIn,
                                   const AnimationFn& gpsButtonIconAnimationFn)
    : onClick(backing._onClick ? backing._onClick->onClick() : nullptr) {
  engine::Handle<engine::SceneObject> icon = backing._signInButtonIcon;
  if (icon) {
    icon->setActive(true);
    animation_ = gpsButtonIconAnimationFn(icon->transform());
  }
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing.sceneObject());
  // Captures the icon and the animation by value, not the Init, so the handler does not depend on
  // the Init's lifetime.
  userSignedIn->subscribe(tracker, [icon, animation = animation_](const bool& signedIn) {
    if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log))
      W::Logger::ILogExts::debug(*log, fmt::format("{0} {1}: {2}", "GpsSignInButtonBinding", "userSignedIn",
                                                   signedIn ? "True" : "False"));
    if (signedIn) {
      if (animation) animation->stop();
      // Turns the icon back upright, as the animation may have been stopped at some other angle.
      if (icon) icon->transform().setLocalRotation(engine::Quaternion::identity());
    } else if (animation) {
      animation->play(true);
    }
  });
}

void LeaderboardsAchievementsBinding::fields(engine::FieldVisitor& v) {
  v.field("_maxCoinsOpt", _maxCoinsOpt);
  v.field("_totalCoinsOverLifetimeOpt", _totalCoinsOverLifetimeOpt);
  v.field("_achievementsOpt", _achievementsOpt);
  v.field("_closeButton", _closeButton);
  v.field("_logOutButton", _logOutButton);
}

// Reports configured items that have no button to show them. A set `maxCoinsId` with an empty
// `_maxCoinsOpt` gives "maxCoinsId has no visual representation"; an unset id needs no button and
// gives no error.
std::vector<W::Logger::ErrorMsg> LeaderboardsAchievementsBinding::validate(
    const Achievements& achievements, const Leaderboards& leaderboards) const {
  std::vector<W::Logger::ErrorMsg> errors;
  auto missing = [&](const char* what) {
    errors.emplace_back(fmt::format("{0} has no visual representation", what));
  };
  if (!achievements.worldsCompleted().empty() && !_achievementsOpt) missing("achievements");
  if (leaderboards.maxCoinsId().isSome() && !_maxCoinsOpt) missing("maxCoinsId");
  if (leaderboards.totalCoinsOverLifetimeId().isSome() && !_totalCoinsOverLifetimeOpt)
    missing("totalCoinsOverLifetimeId");
  return errors;
}

LeaderboardsAchievementsBinding::Init::Init(LeaderboardsAchievementsBinding& backing,
                                            const Leaderboards& leaderboards,
                                            std::shared_ptr<IGpsBinding> gpsBinding,
                                            std::shared_ptr<WrenGame::Analytics::WrenAnalytics> analytics)
    : _isActive(W::Reactive::RxRef<bool>::a(false)),
      gpsBinding_(std::move(gpsBinding)),
      analytics_(std::move(analytics)) {
  // The handlers copy this pointer instead of capturing `this`.
  auto active = _isActive;
  if (backing._closeButton)
    backing._closeButton->onClick()->subscribe(dt, [active](const auto&) { active->setValue(false); });
  if (backing._logOutButton)
    backing._logOutButton->onClick()->subscribe(dt, [active, gps = gpsBinding_](const auto&) {
      gps->signOut();
      // Needed besides the sign-out: the no-op binding's signed-in value does not change, so
      // nothing else would close the popup there.
      active->setValue(false);
    });
  // Also covers sign-outs that did not start here, such as a disconnect.
  gpsBinding_->signedIn()->subscribe(dt, [active](const bool& signedIn) {
    if (!signedIn) active->setValue(false);
  });
  // A handle is tested at each change, since the popup's object may be gone by then.
  engine::Handle<engine::SceneObject> popup(backing.sceneObject());
  _isActive->subscribe(dt, [popup](const bool& v) {
    if (popup) popup->setActive(v);
  });
  // The analytics button travels as an int, because the header's signature does not name
  // `AE_MainMenu`; `setupLeaderboard` casts it back.
  setupLeaderboard(leaderboards.maxCoinsId(), backing._maxCoinsOpt,
                   static_cast<int>(AE_MainMenu::Button::LeaderboardMaxCoins));
  setupLeaderboard(leaderboards.totalCoinsOverLifetimeId(), backing._totalCoinsOverLifetimeOpt,
                   static_cast<int>(AE_MainMenu::Button::LeaderboardTotalCoins));
  if (auto* achievements = backing._achievementsOpt.get()) {
    setupButton(*achievements, [gps = gpsBinding_, a = analytics_] {
      gps->showAchievements();
      if (a) a->report(AE_MainMenu(AE_MainMenu::Button::Achievements));
    });
  }
}

// Only sets the value; showing the object and playing the pop-ins follow from the subscriptions.
void LeaderboardsAchievementsBinding::Init::setActive(bool active) {
  _isActive->setValue(active);
}

void LeaderboardsAchievementsBinding::Init::setupLeaderboard(
    const LeaderboardIdOption& id, const engine::Handle<engine::SceneObject>& button, int analyticsButton) {
  // Hidden first, so a button whose leaderboard has no id stays out of sight; `setupButton` shows
  // it again when there is one.
  if (button) button->setActive(false);
  // Must come before the `id.get()` calls below, which need a set id.
  if (id.isNone()) return;
  if (!button) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               fmt::format("Button for {0} is not set", toString(id.get())));
    return;
  }
  setupButton(*button, [gps = gpsBinding_, a = analytics_, leaderboard = id.get(), analyticsButton] {
    gps->showLeaderboard(leaderboard);
    // The analytics sink may be null; the leaderboard is opened either way.
    if (a) a->report(AE_MainMenu(static_cast<AE_MainMenu::Button>(analyticsButton)));
  });
}

// Shared by the leaderboard and achievements buttons: shows the button, prepares its pop-in and
// connects the click.
void LeaderboardsAchievementsBinding::Init::setupButton(engine::SceneObject& button,
                                                        std::function<void()> onClick) {
  button.setActive(true);
  engine::Handle<engine::Transform> t(button.transform());
  // Each opening pops the button in from nothing to its own scale.
  auto manager = FT::TweenManagerExts::managed(
      FT::Tweener<>::tweenScaleFrom(t, engine::Vector3{0, 0, 0}, FT::Eases::elasticOut, 0.5f),
      FT::TweenManager::Loop::single(), FT::TweenTime::OnUpdate);
  popIns_.push_back(manager);
  // Plays on each change to true; closing leaves the tween alone, since the whole popup is hidden
  // then.
  _isActive->subscribe(dt, [manager](const bool& v) {
    if (v) manager->play(true);
  });
  W::Extensions::UIExts::uiClick(button)->subscribe(dt, [onClick](const auto&) { onClick(); });
}

}  // namespace com::quillbeam::kit_gps_bridge
