// ScreenTag: navigation tags of screen types, for going back to or past tagged screens.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Screens {

// A screen type may carry several tags at once, as Start does in tagsFor.
enum class ScreenTag : std::int32_t {
  SkipWhenGoingBackFromLottery = 0,
  GoBackToWhenRestarting = 1,
  GoBackToWhenRestartingWithSeasonEpisodeSelect = 2,
};

inline std::string toString(ScreenTag t) {
  switch (t) {
    case ScreenTag::SkipWhenGoingBackFromLottery:
      return "SkipWhenGoingBackFromLottery";
    case ScreenTag::GoBackToWhenRestarting:
      return "GoBackToWhenRestarting";
    case ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect:
      return "GoBackToWhenRestartingWithSeasonEpisodeSelect";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer: 7 prints as
  // "7". Add a case above for each new tag.
  return std::to_string(static_cast<std::int32_t>(t));
}
inline std::ostream& operator<<(std::ostream& o, ScreenTag t) {
  return o << toString(t);
}

}  // namespace Assets::Code::Screens
