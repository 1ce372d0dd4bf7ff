// IGpsBinding: what the game uses of Play Games: scores, achievements, the services' own screens and the
// sign-in. GpsBinding::create picks the Android binding or the no-op one.
#pragma once

#include <memory>

#include "Assets/Plugins/kit_gps_bridge/GpsIds.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

class IGpsBinding {
 public:
  virtual ~IGpsBinding() = default;
  virtual void submitScore(const LeaderboardId& id, float score) = 0;
  virtual void showLeaderboard(const LeaderboardId& id) = 0;
  virtual void submitAchievement(const AchievementId& id) = 0;
  virtual void showAchievements() = 0;
  virtual void signIn() = 0;
  virtual void signOut() = 0;
  virtual std::shared_ptr<WrenLib::Reactive::IRxVal<bool>> signedIn() const = 0;
};

struct GpsBinding {
  // A new Android binding on Android, else the no-op binding. A games client that reports no known
  // service status gives the no-op binding (logged as an error) rather than stopping start-up.
  static std::shared_ptr<IGpsBinding> create(bool signInAutomatically, bool firstTimeSignInInteractively);
};

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
