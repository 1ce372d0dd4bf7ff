// ScreensEnum: the game's screen types. The text of a value is its name ("CarSelect").
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Str.hpp"

namespace Assets::Code::Screens {

enum class ScreensEnum : std::int32_t {
  Start = 0,
  CarSelect = 1,
  LevelSelect = 2,
  WorldSelect = 3,
  WorldUnlock = 4,
  Play = 6,
  LevelFinished = 7,
  Loading = 8,
  ParentalGate = 9,
  Settings = 10,
  Lottery = 11,
  Currency = 12,
  BuyBox = 13,
  Shop = 14,
  DailyReward = 15,
  FinishedAllLevels = 16,
  MoreGames = 17,
  About = 18,
  CarCustomization = 19,
  WeaponsUpgrade = 20,
  SeasonEpisodeSelect = 21,
};

// The name; a value outside the enumeration prints as its number.
std::string toString(ScreensEnum s);
inline std::ostream& operator<<(std::ostream& o, ScreensEnum s) {
  return o << toString(s);
}

// The display text of screen types as an object, for code that takes a Str (the analytics of the
// active screen names it by this).
namespace ScreensEnumExts {
const com::quillbeam::WrenLib::Functional::Str<ScreensEnum>& str();
}  // namespace ScreensEnumExts

}  // namespace Assets::Code::Screens
