#pragma once

// The result records of a run, each wrapping the one before: normal, vox, race (finishing place) and
// runner results. Equality reaches the common record by identity, so two results are equal only when
// they wrap the same run.

#include <cstdint>
#include <memory>

#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Models {

struct FinishData final {
  std::uint32_t place = 0;
  bool isWinner = false;
  WREN_RECORD(FinishData, place, isWinner)
};

struct LevelCompletedNormalData final {
  std::shared_ptr<const LevelCompletedCommonData> commonData;
  // The run was the first-time experience of a new player.
  bool firstTimeExperience = false;
  WREN_RECORD(LevelCompletedNormalData, commonData, firstTimeExperience)
};

struct LevelCompletedVoxData final {
  LevelCompletedNormalData levelCompleteData;
  com::quillbeam::WrenLib::Functional::Option<float> coinMultiplier;
  WREN_RECORD(LevelCompletedVoxData, levelCompleteData, coinMultiplier)
};

struct LevelCompletedRcData final {
  LevelCompletedVoxData voxData;
  FinishData finishPlace;
  WREN_RECORD(LevelCompletedRcData, voxData, finishPlace)
};

struct LevelCompletedTumbleData final {
  LevelCompletedRcData rcData;
  std::uint32_t gemsCollected = 0;
  bool levelWasRunner = false;
  WREN_RECORD(LevelCompletedTumbleData, rcData, gemsCollected, levelWasRunner)
};

}  // namespace Assets::Code::Models
