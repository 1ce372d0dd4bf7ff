#pragma once
// FinishPlace: the race place of a run against the computer-driven cars of the level. The place starts at
// 1 and goes up by one for every opponent that finishes (counted from the frame after the run is built,
// an opponent already finished then counting at once); when the run enters FINISHED the place and the win
// flag are reported, once, to the run and then to the HUD's place display.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens {

struct FinishPlace {
  // Whether the player's place wins the level: always without a minimum, else at or above it.
  static bool isWinner(std::uint32_t place,
                       com::quillbeam::WrenLib::Functional::Option<std::uint32_t> minimum);

  // `host` runs the next-frame search for opponents; `tracker` owns every subscription.
  static void create(
      com::quillbeam::WrenLib::Functional::DisposableTracker& tracker, engine::SceneObject& host,
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<LevelEffects::FinishPlaceCounter>>
          finishPlaceCounter,
      com::quillbeam::WrenLib::Functional::Option<std::uint32_t> minimumPlaceToWinTheLevelOpt,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<PlayScreen::PlayState>> playState,
      std::function<void(const Models::FinishData&)> onPlaceReported);

  // The finished flags of the level's opponents: every CarAutoPlay in the loaded scenes.
  using Opponents =
      std::function<std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>>()>;
  static Opponents opponentsInLoadedScenes();
  // The same with the opponents found by `opponents` (asked on the next frame).
  static void create(
      com::quillbeam::WrenLib::Functional::DisposableTracker& tracker, engine::SceneObject& host,
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<LevelEffects::FinishPlaceCounter>>
          finishPlaceCounter,
      com::quillbeam::WrenLib::Functional::Option<std::uint32_t> minimumPlaceToWinTheLevelOpt,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<PlayScreen::PlayState>> playState,
      std::function<void(const Models::FinishData&)> onPlaceReported, Opponents opponents);
};

}  // namespace Assets::Code::Screens
