/*
 * Gives close reasons their text and defines the shared ready-made results, one per reason.
 */
#include "Assets/Plugins/KelmarFeatures/Ads/AdCloseResult.hpp"

namespace com::quillbeam::WrenGame::kelmar {

std::string toString(AdCloseReason r) {
  switch (r) {
    case AdCloseReason::Finished:
      return "Finished";
    case AdCloseReason::Closed:
      return "Closed";
    case AdCloseReason::Skipped:
      return "Skipped";
    case AdCloseReason::PlaybackError:
      return "PlaybackError";
    case AdCloseReason::CallbackTimeout:
      return "CallbackTimeout";
  }
  // Reached only by a number cast from outside the enumeration, such as 9, which prints as "9".
  return std::to_string(static_cast<int>(r));
}

// Each carries the default network, so a result with the same reason but another network does not
// compare equal.
const AdCloseResult AdCloseResult::finished{AdCloseReason::Finished};
const AdCloseResult AdCloseResult::skipped{AdCloseReason::Skipped};
const AdCloseResult AdCloseResult::closed{AdCloseReason::Closed};
const AdCloseResult AdCloseResult::playbackError{AdCloseReason::PlaybackError};
const AdCloseResult AdCloseResult::errorShowing{AdCloseReason::CallbackTimeout};

}  // namespace com::quillbeam::WrenGame::kelmar
