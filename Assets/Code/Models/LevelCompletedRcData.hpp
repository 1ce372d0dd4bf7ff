// LevelCompletedRcData: the result record of one finished level run (a stand-in until the game state
// records arrive: it carries no fields yet).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Models {

struct LevelCompletedRcData {
  friend bool operator==(const LevelCompletedRcData&, const LevelCompletedRcData&) = default;
  friend std::int32_t hashCode(const LevelCompletedRcData&) { return 0; }
  friend std::string toString(const LevelCompletedRcData&) { return "LevelCompletedRcData()"; }
  friend std::ostream& operator<<(std::ostream& o, const LevelCompletedRcData& d) { return o << toString(d); }
};

}  // namespace Assets::Code::Models
