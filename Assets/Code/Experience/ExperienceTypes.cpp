/*
 * Ties three module types to their asset names in one explicit call; LevelUpModule and
 * CoinRewardsLevelUpModule also register under the same names during static initialisation in
 * their own files.
 */
#include "Assets/Code/Experience/ExperienceTypes.hpp"

#include "Assets/Code/Experience/CoinRewardsLevelUpModule.hpp"
#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::Experience {

void registerLevelUpModuleTypes() {
  engine::registerDataAssetType<LevelUpModule>("LevelUpModule");
  engine::registerDataAssetType<CoinRewardsLevelUpModule>("CoinRewardsLevelUpModule");
  engine::registerDataAssetType<TumbleLevelUpModule>("TumbleLevelUpModule");
}

}  // namespace Assets::Code::Experience
