// CompareResult: the three-way comparison result (LT, EQ, GT), with its integer conversions.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Functional {

enum class CompareResult : std::int8_t { LT = -1, EQ = 0, GT = 1 };

namespace CompareResultExts {
constexpr int asInt(CompareResult r) noexcept {
  return static_cast<int>(r);
}
// LT for any negative value, EQ for 0, GT for any positive value.
constexpr CompareResult asCmpRes(int i) noexcept {
  return i < 0 ? CompareResult::LT : (i > 0 ? CompareResult::GT : CompareResult::EQ);
}
}  // namespace CompareResultExts

inline std::string toString(CompareResult r) {
  switch (r) {
    case CompareResult::LT:
      return "LT";
    case CompareResult::EQ:
      return "EQ";
    case CompareResult::GT:
      return "GT";
  }
  return std::to_string(static_cast<int>(r));
}
inline std::ostream& operator<<(std::ostream& o, CompareResult r) {
  return o << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Functional
