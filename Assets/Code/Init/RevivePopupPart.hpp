#pragma once
// The play screen's revive offer: the edition's revive popup template, cloned under the play screen's revive
// parent, offering its revive through the game's rewarded ads, and hidden until a death. None where the
// edition has no template (its runs never offer a revive) or no rewarded ads.

#include <memory>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Init {

// Throws std::runtime_error when the template is set but does not build or holds no RevivePopupBinding.
com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Screens::PlayUISeam::IRevivePopup>>
createRevivePopup(const GameType::DataForGameType* edition, Screens::PlayScreen& playScreen,
                  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads);

}  // namespace Assets::Code::Init
