// The game's rewarded-ad placements. The names are wire values: they reach the publisher SDK unchanged.
#pragma once

#include <array>

#include "Assets/Plugins/KelmarFeatures/Ads/Placement.hpp"

namespace Assets::Code::Ads {

struct RewardedPlacements {
  using RewardedPlacement = com::quillbeam::WrenGame::AdNetworks::RewardedPlacement;

  static inline const RewardedPlacement GET_FREE_COINS_HOME{"Free_Coins_Home"};    // start screen free coins
  static inline const RewardedPlacement GET_FREE_COINS_STORE{"Free_Coins_Store"};  // shop's buy-coins dialog
  static inline const RewardedPlacement REVIVE{"Revive"};                          // revive popup of a run
  static inline const RewardedPlacement DOUBLE_LEVEL_FINISH_REWARD{
      "Reward_Double"};                                                              // result screen coins x2
  static inline const RewardedPlacement DOUBLE_DAILY_REWARD{"Daily_Reward_Double"};  // daily reward x2
  static inline const RewardedPlacement UNLOCK_CAR_PART{"Unlock_Car_Part"};          // customisation part
  static inline const RewardedPlacement WORLD_UNLOCK{"Unlock_World"};                // world unlock screen
  static inline const RewardedPlacement REFILL_FUEL{"Refill_Fuel"};                  // not used
  static inline const RewardedPlacement UNLOCK_CAR_FROM_CAR_SELECT_SCREEN{"Unlock_Car_Car_Select"};
  static inline const RewardedPlacement UNLOCK_CAR_FROM_LEVEL_WINNINGS{"Unlock_Car_Level_Winnings"};
  static inline const RewardedPlacement GET_FREE_GEM{"Free_Gem"};  // brand edition's gem offer
  static inline const RewardedPlacement UNLOCK_PREMIUM_EPISODE{"Unlock_Premium_Episode"};
  // After level 3 of an episode, in place of the interstitial when available.
  static inline const RewardedPlacement FALLBACK_REWARD{"Fallback_Reward"};

  // Every placement, in field order.
  static const std::array<const RewardedPlacement*, 13>& all() {
    static const std::array<const RewardedPlacement*, 13> placements{&GET_FREE_COINS_HOME,
                                                                     &GET_FREE_COINS_STORE,
                                                                     &REVIVE,
                                                                     &DOUBLE_LEVEL_FINISH_REWARD,
                                                                     &DOUBLE_DAILY_REWARD,
                                                                     &UNLOCK_CAR_PART,
                                                                     &WORLD_UNLOCK,
                                                                     &REFILL_FUEL,
                                                                     &UNLOCK_CAR_FROM_CAR_SELECT_SCREEN,
                                                                     &UNLOCK_CAR_FROM_LEVEL_WINNINGS,
                                                                     &GET_FREE_GEM,
                                                                     &UNLOCK_PREMIUM_EPISODE,
                                                                     &FALLBACK_REWARD};
    return placements;
  }
};

}  // namespace Assets::Code::Ads
