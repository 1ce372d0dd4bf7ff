/*
 * Maps a screen type to its fixed set of navigation tags, with an empty set for types that have
 * none.
 */
#include "Assets/Code/Screens/Core/ScreenTags.hpp"

namespace Assets::Code::Screens::ScreenTags {

const Tags& tagsFor(ScreensEnum type) {
  // The sets are static because the function returns a reference: they are built on the first call
  // and outlive it.
  static const Tags none;
  static const Tags start{ScreenTag::GoBackToWhenRestarting,
                          ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect};
  static const Tags levelSelect{ScreenTag::GoBackToWhenRestarting};
  static const Tags buyBox{ScreenTag::SkipWhenGoingBackFromLottery};
  static const Tags seasons{ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect};
  switch (type) {
    case ScreensEnum::Start:
      return start;
    case ScreensEnum::LevelSelect:
      return levelSelect;
    case ScreensEnum::BuyBox:
      return buyBox;
    case ScreensEnum::SeasonEpisodeSelect:
      return seasons;
    default:
      return none;
  }
}

}  // namespace Assets::Code::Screens::ScreenTags
