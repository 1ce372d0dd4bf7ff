/*
 * Turns screen types into text, both through a plain function and through a shared Str object that
 * delegates to it, so the two cannot disagree.
 */
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"

namespace Assets::Code::Screens {

std::string toString(ScreensEnum s) {
  switch (s) {
    case ScreensEnum::Start:
      return "Start";
    case ScreensEnum::CarSelect:
      return "CarSelect";
    case ScreensEnum::LevelSelect:
      return "LevelSelect";
    case ScreensEnum::WorldSelect:
      return "WorldSelect";
    case ScreensEnum::WorldUnlock:
      return "WorldUnlock";
    case ScreensEnum::Play:
      return "Play";
    case ScreensEnum::LevelFinished:
      return "LevelFinished";
    case ScreensEnum::Loading:
      return "Loading";
    case ScreensEnum::ParentalGate:
      return "ParentalGate";
    case ScreensEnum::Settings:
      return "Settings";
    case ScreensEnum::Lottery:
      return "Lottery";
    case ScreensEnum::Currency:
      return "Currency";
    case ScreensEnum::BuyBox:
      return "BuyBox";
    case ScreensEnum::Shop:
      return "Shop";
    case ScreensEnum::DailyReward:
      return "DailyReward";
    case ScreensEnum::FinishedAllLevels:
      return "FinishedAllLevels";
    case ScreensEnum::MoreGames:
      return "MoreGames";
    case ScreensEnum::About:
      return "About";
    case ScreensEnum::CarCustomization:
      return "CarCustomization";
    case ScreensEnum::WeaponsUpgrade:
      return "WeaponsUpgrade";
    case ScreensEnum::SeasonEpisodeSelect:
      return "SeasonEpisodeSelect";
  }
  // Reached only by values without an enumerator, since every case above returns. The numbering
  // has a gap at 5, so a ScreensEnum cast from 5 comes out as "5" rather than a name. A newly
  // added screen type also prints as its number until it gets a case.
  return std::to_string(static_cast<std::int32_t>(s));
}

const com::quillbeam::WrenLib::Functional::Str<ScreensEnum>& ScreensEnumExts::str() {
  // Built once on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const com::quillbeam::WrenLib::Functional::LambdaStr<ScreensEnum> instance(
      [](const ScreensEnum& s) { return toString(s); });
  return instance;
}

}  // namespace Assets::Code::Screens
