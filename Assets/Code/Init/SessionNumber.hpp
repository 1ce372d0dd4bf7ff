#pragma once

// SessionNumber: the 1-based number of this run of the game on the device.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace Assets::Code::Init {

struct SessionNumber final {
  std::uint32_t no = 1;
  bool isFirst() const { return no == 1; }
  friend bool operator==(const SessionNumber& a, const SessionNumber& b) { return a.no == b.no; }
  friend std::string toString(const SessionNumber& s) {
    return "SessionNumber(no: " + std::to_string(s.no) + ")";
  }
  friend std::ostream& operator<<(std::ostream& o, const SessionNumber& s) { return o << toString(s); }
};

}  // namespace Assets::Code::Init

template <>
struct std::hash<Assets::Code::Init::SessionNumber> {
  std::size_t operator()(const Assets::Code::Init::SessionNumber& s) const noexcept { return s.no; }
};
