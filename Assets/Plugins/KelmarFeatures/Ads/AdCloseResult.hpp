// How a shown ad ended. The publisher bridge (KelmarApi) names these KelmarApi::AdCloseReason and
// KelmarApi::AdCloseResult.
//
// AdCloseResult text: "AdCloseResult(reason: Finished, adNetwork: Admob mediation, errorInBetween: None)";
// equality field by field; the hash starts from the reason's number.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenGame::kelmar {

enum class AdCloseReason : std::int32_t {
  Finished = 0,
  Closed = 1,
  Skipped = 2,
  PlaybackError = 3,
  CallbackTimeout = 4
};

std::string toString(AdCloseReason r);
inline std::ostream& operator<<(std::ostream& o, AdCloseReason r) {
  return o << toString(r);
}

struct AdCloseResult {
  static constexpr const char* kDefaultNetwork = "Admob mediation";

  AdCloseReason reason;
  std::string adNetwork;
  // An error met on the way; always empty in this game.
  WrenLib::Functional::Option<std::string> errorInBetween;

  explicit AdCloseResult(AdCloseReason reason) : reason(reason), adNetwork(kDefaultNetwork) {}
  AdCloseResult(AdCloseReason reason, std::string adNetwork,
                WrenLib::Functional::Option<std::string> errorInBetween)
      : reason(reason), adNetwork(std::move(adNetwork)), errorInBetween(std::move(errorInBetween)) {}

  static const AdCloseResult finished;
  static const AdCloseResult skipped;
  static const AdCloseResult closed;
  static const AdCloseResult playbackError;
  // The show never reported how it ended.
  static const AdCloseResult errorShowing;

  WREN_RECORD(AdCloseResult, reason, adNetwork, errorInBetween)
};

}  // namespace com::quillbeam::WrenGame::kelmar
