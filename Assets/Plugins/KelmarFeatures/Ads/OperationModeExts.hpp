// OperationModeExts: the only two questions the game asks of an ads mode.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Ads/OperationMode.hpp"

namespace com::quillbeam::WrenGame::AdNetworks::OperationModeExts {

inline bool showInterstitial(OperationMode mode) {
  return mode == OperationMode::AllAds;
}
inline bool showRewarded(OperationMode mode) {
  return mode != OperationMode::NoAds;
}

}  // namespace com::quillbeam::WrenGame::AdNetworks::OperationModeExts
