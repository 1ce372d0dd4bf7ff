// LevelCompletedTumbleData: the result record of one finished level run (a stand-in until the game state
// records arrive: it carries no fields yet).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Models {

struct LevelCompletedTumbleData {
  friend bool operator==(const LevelCompletedTumbleData&, const LevelCompletedTumbleData&) = default;
  friend std::int32_t hashCode(const LevelCompletedTumbleData&) { return 0; }
  friend std::string toString(const LevelCompletedTumbleData&) { return "LevelCompletedTumbleData()"; }
  friend std::ostream& operator<<(std::ostream& o, const LevelCompletedTumbleData& d) {
    return o << toString(d);
  }
};

}  // namespace Assets::Code::Models
