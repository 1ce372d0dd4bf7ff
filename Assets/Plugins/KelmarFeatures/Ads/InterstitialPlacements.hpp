// The game's interstitial placements. The names are wire values: they reach the publisher SDK unchanged.
#pragma once

#include <array>

#include "Assets/Plugins/KelmarFeatures/Ads/Placement.hpp"

namespace Assets::Code::Ads {

struct InterstitialPlacements {
  using InterstitialPlacement = com::quillbeam::WrenGame::AdNetworks::InterstitialPlacement;

  static inline const InterstitialPlacement GAME_EXIT{"Game_Exit"};  // not used
  // The result screen after a finished level or episode.
  static inline const InterstitialPlacement LEVEL_FINISH{"Result_Screen"};
  static inline const InterstitialPlacement STORE_EXIT{"Store_Exit"};  // not used

  // Every placement, in field order.
  static const std::array<const InterstitialPlacement*, 3>& all() {
    static const std::array<const InterstitialPlacement*, 3> placements{&GAME_EXIT, &LEVEL_FINISH,
                                                                        &STORE_EXIT};
    return placements;
  }
};

}  // namespace Assets::Code::Ads
