#pragma once

// How a level run ended.

#include <cstdint>
#include <string>

namespace Assets::Code::Models {

enum class LevelCompleteState : std::int32_t {
  Failed = 0,        // the run ended without reaching the finish
  FinishedLost = 1,  // reached the finish, not as the winner of a race
  FinishedWon = 2,   // reached the finish as winner, or a level without places
};

inline std::string toString(LevelCompleteState s) {
  switch (s) {
    case LevelCompleteState::Failed:
      return "Failed";
    case LevelCompleteState::FinishedLost:
      return "FinishedLost";
    case LevelCompleteState::FinishedWon:
      return "FinishedWon";
  }
  return std::to_string(static_cast<std::int32_t>(s));
}

namespace LevelCompleteStateExts {
inline bool isFinished(LevelCompleteState s) {
  return s == LevelCompleteState::FinishedLost || s == LevelCompleteState::FinishedWon;
}
inline bool isWon(LevelCompleteState s) {
  return s == LevelCompleteState::FinishedWon;
}
}  // namespace LevelCompleteStateExts

}  // namespace Assets::Code::Models
