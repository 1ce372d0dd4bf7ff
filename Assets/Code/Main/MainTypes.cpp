/*
 * Turns the stored games-services strings into the bridge's id types and tells the engine which
 * types the main scene's fields name. The conversions only read the stored data and return new
 * values; the registration changes the engine's type registry.
 */
#include "Assets/Code/Main/Main.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code {

namespace GB = com::quillbeam::kit_gps_bridge;

GB::Leaderboards LeaderboardsAchievementsData::leaderboards() const {
  // An empty string must become an empty option here, because a LeaderboardId built from it would
  // count as present.
  auto id = [](const std::string& s) {
    return s.empty() ? GB::LeaderboardIdOption() : GB::LeaderboardIdOption(GB::LeaderboardId(s));
  };
  GB::Leaderboards out;
  out._maxCoinsId = id(_maxCoinsId);
  out._totalCoinsOverLifetimeId = id(_totalCoinsOverLifetimeId);
  return out;
}

GB::Achievements LeaderboardsAchievementsData::achievements() const {
  GB::Achievements out;
  for (const auto& w : _worldsCompleted)
    out._worldsCompleted.push_back({w._world, GB::AchievementId(w._gpsId)});
  for (const auto& e : _expLevelReached)
    out._expLevelReached.push_back({e._level, GB::AchievementId(e._gpsId)});
  return out;
}

void registerMainFieldTypes() {
  // The initialiser of a function static runs once, so repeated calls do not register the types
  // again.
  static const bool done = [] {
    engine::registerComponentType<Init::ScreensBinding>("ScreensBinding");
    engine::registerDataAssetType<LeaderboardsAchievementsSO>("LeaderboardsAchievementsSO");
    engine::registerComponentType<com::quillbeam::kit_gps_bridge::GpsSignInButtonBinding>(
        "GpsSignInButtonBinding");
    engine::registerComponentType<com::quillbeam::kit_gps_bridge::LeaderboardsAchievementsBinding>(
        "LeaderboardsAchievementsBinding");
    return true;
  }();
  (void)done;
}

}  // namespace Assets::Code
