/*
 * Picks the games-services binding and wires three kinds of submission to it: world achievements,
 * level achievements and coin scores. The submit functions share one pattern: a shared flag
 * remembers the first sign-in, a submit closure does nothing until it is set, and two
 * subscriptions call that closure, one on sign-in and one on changes of the game value. The
 * caller's tracker holds the subscriptions, and the closures keep the binding and the models
 * alive.
 */
#include "Assets/Code/Init/PlayGames.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Plugins/kit_gps_bridge/GpsBindingNoOp.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace Assets::Code::Init::PlayGames {

namespace W = com::quillbeam::WrenLib;
namespace K = com::quillbeam::WrenGame::kit_gps_bridge;

Binding create() {
  const auto& baked = com::quillbeam::WrenGame::AppPartCodeGenerated::KitGpsBridge;
  // The no-op binding stands in for a missing setup, so the submit functions can call the binding
  // without checking for it.
  if (baked.isNone()) return K::GpsBindingNoOp::instance();
  return K::GpsBinding::create(baked.get().onGpsLaunchTryToSignInAutomatically,
                               baked.get().firstTimeSignInInteractively);
}

void submitWorldAchievements(const Binding& gps,
                             const com::quillbeam::kit_gps_bridge::Achievements& achievements,
                             const std::vector<std::shared_ptr<Models::WorldModel>>& worlds,
                             W::Functional::IDisposableTracker& tracker) {
  for (const auto& a : achievements.worldsCompleted()) {
    const auto it =
        std::find_if(worlds.begin(), worlds.end(),
                     [&](const std::shared_ptr<Models::WorldModel>& w) { return w->name() == a._world; });
    // An achievement that names an unknown world is logged and skipped; the rest are still wired.
    if (it == worlds.end()) {
      W::Logger::ILogExts::error(
          *W::Logger::Log::d(),
          fmt::format("World : {0} from {1} was not found in game", a._world, "worldAchievement"));
      continue;
    }
    // World and id are copied because the closures outlive this loop and the references into the
    // caller's lists.
    const auto world = *it;
    const auto id = a._gpsId;
    const auto signedInOnce = std::make_shared<bool>(false);
    const auto submit = [gps, world, id, signedInOnce] {
      // Both conditions are tested here, so the order of events does not matter: a world completed
      // before the first sign-in is submitted at that sign-in, a later completion at once.
      if (*signedInOnce && world->worldIsCompleted()->value()) gps->submitAchievement(id);
    };
    gps->signedIn()->subscribe(tracker, [signedInOnce, submit](const bool& in) {
      if (!in) return;
      *signedInOnce = true;
      submit();
    });
    world->worldIsCompleted()->subscribeWithoutEmit(tracker, [submit](const bool&) { submit(); });
  }
}

void submitLevelAchievements(const Binding& gps,
                             const com::quillbeam::kit_gps_bridge::Achievements& achievements,
                             const std::shared_ptr<W::Reactive::IRxVal<std::int32_t>>& playerLevel,
                             W::Functional::IDisposableTracker& tracker) {
  if (!playerLevel || achievements.expLevelReached().empty()) return;
  const auto signedInOnce = std::make_shared<bool>(false);
  // The list is copied into the closure, so `achievements` need not outlive this call.
  const auto submit = [gps, list = achievements.expLevelReached(), playerLevel, signedInOnce] {
    if (!*signedInOnce) return;
    const std::int64_t level = playerLevel->value();
    // Every threshold reached is submitted, not just the newest: at level 5 with thresholds 3, 5
    // and 10, the first two go up. A jump over several levels therefore misses none.
    for (const auto& a : list)
      if (level >= static_cast<std::int64_t>(a._level)) gps->submitAchievement(a._gpsId);
  };
  gps->signedIn()->subscribe(tracker, [signedInOnce, submit](const bool& in) {
    if (!in) return;
    *signedInOnce = true;
    submit();
  });
  playerLevel->subscribeWithoutEmit(tracker, [submit](const std::int32_t&) { submit(); });
}

void submitCoinScores(const Binding& gps, const com::quillbeam::kit_gps_bridge::Leaderboards& leaderboards,
                      const std::shared_ptr<Models::GameCoinsModel>& coins,
                      W::Functional::IDisposableTracker& tracker) {
  if (!coins) return;
  const auto signedInOnce = std::make_shared<bool>(false);
  const auto submit = [gps, leaderboards, coins, signedInOnce] {
    if (!*signedInOnce) return;
    // Each leaderboard is optional and checked by itself.
    if (leaderboards.maxCoinsId().isSome())
      gps->submitScore(leaderboards.maxCoinsId().get(), static_cast<float>(coins->savedValue()));
    if (leaderboards.totalCoinsOverLifetimeId().isSome())
      gps->submitScore(leaderboards.totalCoinsOverLifetimeId().get(),
                       static_cast<float>(coins->totalCoinsOverLifetime()));
  };
  gps->signedIn()->subscribe(tracker, [signedInOnce, submit](const bool& in) {
    if (!in) return;
    *signedInOnce = true;
    submit();
  });
  // Both scores are sent when the saved coins change; the lifetime total has no trigger of its
  // own.
  coins->savedRx()->subscribeWithoutEmit(tracker, [submit](const std::int32_t&) { submit(); });
}

}  // namespace Assets::Code::Init::PlayGames
