/*
 * Holds the fixed table that pairs each screen type with the function that installs its builder.
 * Nothing is built here: a caller walks the table in order and calls each entry with the context
 * and the slots.
 */
#include "Assets/Code/Init/ScreenBuilders.hpp"

namespace Assets::Code::Init {

using Screens::ScreensEnum;

const std::vector<ScreenBuilderEntry>& screenBuilders() {
  // Filled on the first call and kept until the program ends, so the returned reference stays
  // valid. Row order matters: moving a row changes the installation order, and the Start row comes
  // first.
  static const std::vector<ScreenBuilderEntry> table = {
      {ScreensEnum::Start, &Builders::startScreen},
      {ScreensEnum::WorldSelect, &Builders::worldSelectScreen},
      // Editions with seasons: in place of the world select.
      {ScreensEnum::SeasonEpisodeSelect, &Builders::seasonEpisodeSelectScreen},
      {ScreensEnum::CarSelect, &Builders::carSelectScreen},
      {ScreensEnum::LevelSelect, &Builders::levelSelectScreen},
      {ScreensEnum::LevelFinished, &Builders::levelFinishedScreen},
      {ScreensEnum::WorldUnlock, &Builders::worldUnlockScreen},
      {ScreensEnum::Play, &Builders::playScreen},
      {ScreensEnum::ParentalGate, &Builders::parentalGateScreen},
      {ScreensEnum::Settings, &Builders::settingsScreen},
      {ScreensEnum::About, &Builders::aboutScreen},
      {ScreensEnum::FinishedAllLevels, &Builders::finishedAllLevelsScreen},
      {ScreensEnum::WeaponsUpgrade, &Builders::weaponUpgradeScreen},
      {ScreensEnum::Shop, &Builders::shopScreen},
      // The lottery and its surprise-box offer.
      {ScreensEnum::Lottery, &Builders::lotteryScreens},
      {ScreensEnum::DailyReward, &Builders::dailyRewardsScreen},
      {ScreensEnum::CarCustomization, &Builders::carCustomizationScreen},
  };
  return table;
}

}  // namespace Assets::Code::Init
