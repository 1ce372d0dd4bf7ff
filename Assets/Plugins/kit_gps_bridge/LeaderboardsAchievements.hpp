// The editor-set Play Games configuration of the game and the two start-screen pieces that use the games
// binding: the sign-in button (its icon keeps moving while the player is signed out) and the popup with
// the leaderboard, achievements, close and log-out buttons.
//
// The start screen clones both templates and makes their Inits; its own sign-in click handling (report
// the click, open the popup when signed in, else sign in and open it once signed in) and the start-up's
// score and achievement submission are the callers' side.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Logger/ErrorMsg.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::kit_gps_bridge {

using WrenGame::kit_gps_bridge::AchievementId;
using WrenGame::kit_gps_bridge::IGpsBinding;
using WrenGame::kit_gps_bridge::LeaderboardId;
using WrenGame::kit_gps_bridge::LeaderboardIdOption;

struct Leaderboards {
  // The player's coin balance and the coins earned over the player's lifetime.
  LeaderboardIdOption _maxCoinsId;
  LeaderboardIdOption _totalCoinsOverLifetimeId;
  const LeaderboardIdOption& maxCoinsId() const { return _maxCoinsId; }
  const LeaderboardIdOption& totalCoinsOverLifetimeId() const { return _totalCoinsOverLifetimeId; }
};

struct WorldAchievement {
  // The world, by the id its binding carries (the worlds' data is the levels' part).
  std::string _world;
  AchievementId _gpsId{""};
};

struct ExpLevelAchievement {
  std::uint32_t _level = 0;
  AchievementId _gpsId{""};
};

struct Achievements {
  std::vector<WorldAchievement> _worldsCompleted;
  std::vector<ExpLevelAchievement> _expLevelReached;
  const std::vector<WorldAchievement>& worldsCompleted() const { return _worldsCompleted; }
  const std::vector<ExpLevelAchievement>& expLevelReached() const { return _expLevelReached; }
};

class GpsSignInButtonBinding : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> _signInButtonIcon;
  engine::Handle<WrenLib::Components::ui::UIClickForwarder> _onClick;

  void fields(engine::FieldVisitor& v) override {
    v.field("_signInButtonIcon", _signInButtonIcon);
    v.field("_onClick", _onClick);
  }

  // The live button: the icon's animation plays while `userSignedIn` is false; signed in, it stops and
  // the icon stands upright. The subscription ends with the button's object.
  class Init {
   public:
    using AnimationFn =
        std::function<std::shared_ptr<WrenLib::Tween::fun_tween::TweenManager>(engine::Transform& icon)>;
    Init(GpsSignInButtonBinding& backing, std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> userSignedIn,
         const AnimationFn& gpsButtonIconAnimationFn);
    const std::shared_ptr<WrenLib::Reactive::IRxObservable<WrenLib::Functional::Unit>> onClick;

   private:
    std::shared_ptr<WrenLib::Tween::fun_tween::TweenManager> animation_;
  };
};

class LeaderboardsAchievementsBinding : public engine::Component {
 public:
  // Optional buttons: an empty handle is not set.
  engine::Handle<engine::SceneObject> _maxCoinsOpt;
  engine::Handle<engine::SceneObject> _totalCoinsOverLifetimeOpt;
  engine::Handle<engine::SceneObject> _achievementsOpt;
  engine::Handle<WrenLib::Components::ui::UIClickForwarder> _closeButton;
  engine::Handle<WrenLib::Components::ui::UIClickForwarder> _logOutButton;

  void fields(engine::FieldVisitor& v) override;

  // The editor's data checks, in order.
  std::vector<WrenLib::Logger::ErrorMsg> validate(const Achievements& achievements,
                                                  const Leaderboards& leaderboards) const;

  // The live popup: hidden until `setActive(true)`; closes on its close button, on log-out and whenever
  // the binding reports a sign-out. Each opening pops its visible buttons in.
  class Init : public ::IDisposable {
   public:
    Init(LeaderboardsAchievementsBinding& backing, const Leaderboards& leaderboards,
         std::shared_ptr<IGpsBinding> gpsBinding,
         std::shared_ptr<WrenGame::Analytics::WrenAnalytics> analytics);
    ~Init() override { Dispose(); }
    void setActive(bool active);
    std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> isActive() const { return _isActive; }
    void Dispose() override { dt.Dispose(); }

   private:
    void setupLeaderboard(const LeaderboardIdOption& id, const engine::Handle<engine::SceneObject>& button,
                          int analyticsButton);
    void setupButton(engine::SceneObject& button, std::function<void()> onClick);

    WrenLib::Functional::DisposableTracker dt;
    std::shared_ptr<WrenLib::Reactive::IRxRef<bool>> _isActive;
    std::shared_ptr<IGpsBinding> gpsBinding_;
    std::shared_ptr<WrenGame::Analytics::WrenAnalytics> analytics_;
    std::vector<std::shared_ptr<WrenLib::Tween::fun_tween::TweenManager>> popIns_;
  };
};

}  // namespace com::quillbeam::kit_gps_bridge
