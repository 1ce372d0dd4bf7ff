// LevelCompletedVoxData: the result record of one finished level run (a stand-in until the game state
// records arrive: it carries no fields yet).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Models {

struct LevelCompletedVoxData {
  friend bool operator==(const LevelCompletedVoxData&, const LevelCompletedVoxData&) = default;
  friend std::int32_t hashCode(const LevelCompletedVoxData&) { return 0; }
  friend std::string toString(const LevelCompletedVoxData&) { return "LevelCompletedVoxData()"; }
  friend std::ostream& operator<<(std::ostream& o, const LevelCompletedVoxData& d) {
    return o << toString(d);
  }
};

}  // namespace Assets::Code::Models
