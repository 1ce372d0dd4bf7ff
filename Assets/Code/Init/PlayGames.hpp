#pragma once
// PlayGames: the run's one games-services binding and what the game submits through it. Scores go up
// whenever they change once the player has signed in, and again at each sign-in; a world's achievement is
// unlocked once the player has signed in and the world is completed (again at each sign-in, which the
// services take as a no-op).

#include <memory>
#include <vector>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"
#include "Assets/Plugins/kit_gps_bridge/LeaderboardsAchievements.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init::PlayGames {

using Binding = std::shared_ptr<com::quillbeam::WrenGame::kit_gps_bridge::IGpsBinding>;

// The games client's binding where the build has Play Games, else the no-op one.
Binding create();

void submitWorldAchievements(const Binding& gps,
                             const com::quillbeam::kit_gps_bridge::Achievements& achievements,
                             const std::vector<std::shared_ptr<Models::WorldModel>>& worlds,
                             com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);

// `playerLevel`: the 1-based player level the player is shown.
void submitLevelAchievements(
    const Binding& gps, const com::quillbeam::kit_gps_bridge::Achievements& achievements,
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>>& playerLevel,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);

void submitCoinScores(const Binding& gps, const com::quillbeam::kit_gps_bridge::Leaderboards& leaderboards,
                      const std::shared_ptr<Models::GameCoinsModel>& coins,
                      com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);

}  // namespace Assets::Code::Init::PlayGames
