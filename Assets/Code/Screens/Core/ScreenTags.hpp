// ScreenTags: the navigation tags of each screen type, for going back to (or past) tagged screens.
#pragma once

#include "Assets/Code/Screens/Core/ScreenTag.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreen.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"

namespace Assets::Code::Screens::ScreenTags {

using Tags = com::quillbeam::WrenLib::Collection::ImmutableSortedSet<ScreenTag>;

// Start: both restart tags; LevelSelect: GoBackToWhenRestarting; BuyBox: SkipWhenGoingBackFromLottery;
// SeasonEpisodeSelect: GoBackToWhenRestartingWithSeasonEpisodeSelect; every other type: none.
const Tags& tagsFor(ScreensEnum type);
inline const Tags& tagsFor(const Assets::modules::screen_controller::IScreenT<ScreensEnum>& screen) {
  return tagsFor(screen.screenType());
}

}  // namespace Assets::Code::Screens::ScreenTags
