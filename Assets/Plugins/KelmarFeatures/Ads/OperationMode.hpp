// OperationMode: which kinds of ads may run. Stored in one byte.
//   AllAds 0: interstitials and rewarded ads; OnlyRewardedAds 1: rewarded ads only; NoAds 2: none.
// Read a mode only through OperationModeExts.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenGame::AdNetworks {

enum class OperationMode : std::uint8_t { AllAds = 0, OnlyRewardedAds = 1, NoAds = 2 };

// In declaration order.
inline constexpr std::array<OperationMode, 3> kOperationModes{
    OperationMode::AllAds, OperationMode::OnlyRewardedAds, OperationMode::NoAds};

// The enumerator's name; a value outside the enumeration as its number.
inline std::string toString(OperationMode m) {
  switch (m) {
    case OperationMode::AllAds:
      return "AllAds";
    case OperationMode::OnlyRewardedAds:
      return "OnlyRewardedAds";
    case OperationMode::NoAds:
      return "NoAds";
  }
  return std::to_string(static_cast<int>(m));
}
inline std::ostream& operator<<(std::ostream& o, OperationMode m) {
  return o << toString(m);
}

}  // namespace com::quillbeam::WrenGame::AdNetworks
