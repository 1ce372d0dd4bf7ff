// Operator: a comparison operator chosen in editor data (stored as one byte).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Functional {

// Names five ordering tests and gives their text for strings and streams. The values are explicit
// because stored data holds them: renumbering would change what saved bytes mean.
enum class Operator : std::uint8_t { Less = 0, LessOrEqual = 1, Equals = 2, GreaterOrEqual = 3, Greater = 4 };

inline std::string toString(Operator op) {
  switch (op) {
    case Operator::Less:
      return "Less";
    case Operator::LessOrEqual:
      return "LessOrEqual";
    case Operator::Equals:
      return "Equals";
    case Operator::GreaterOrEqual:
      return "GreaterOrEqual";
    case Operator::Greater:
      return "Greater";
  }
  // Reached by a byte outside 0 to 4, which prints as its number: 7 gives "7".
  return std::to_string(static_cast<int>(op));
}
inline std::ostream& operator<<(std::ostream& o, Operator op) {
  return o << toString(op);
}

}  // namespace com::quillbeam::WrenLib::Functional
