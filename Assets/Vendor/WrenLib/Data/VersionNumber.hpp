#pragma once

// A version "major.minor[.bugfix]" with its separator character.
//
// The order compares only the numbers, while equality includes the separator: 1.2.3 and 1-2-3
// compare as 0 yet are not equal. So there is no operator<=> here; use compareTo.

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Data {

struct VersionNumber final {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t bugfix = 0;
  /// A 16-bit character.
  char16_t separator = u'.';

  constexpr VersionNumber() = default;
  constexpr VersionNumber(std::uint32_t major, std::uint32_t minor, std::uint32_t bugfix, char16_t separator)
      : major{major}, minor{minor}, bugfix{bugfix}, separator{separator} {}

  /// −1, 0 or 1 at the first difference of major, minor, bugfix; the separator takes no part.
  constexpr int compareTo(const VersionNumber& other) const {
    if (major != other.major) return major < other.major ? -1 : 1;
    if (minor != other.minor) return minor < other.minor ? -1 : 1;
    if (bugfix != other.bugfix) return bugfix < other.bugfix ? -1 : 1;
    return 0;
  }

  friend constexpr bool operator==(const VersionNumber&, const VersionNumber&) = default;
  constexpr std::int32_t hashCode() const {
    const std::uint32_t sep = static_cast<std::uint32_t>(separator);
    std::uint32_t h = major;
    h = h * 397u ^ minor;
    h = h * 397u ^ bugfix;
    h = h * 397u ^ (sep | sep << 16);
    return static_cast<std::int32_t>(h);
  }

  /// "1.2" for 1.2.0, "1.2.3" otherwise.
  std::string asString() const;
};

/// "VersionNumber[1.2]"; when minor and bugfix are both 0, "VersionNumber[3.0,sep=.]".
std::string toString(const VersionNumber& v);
std::ostream& operator<<(std::ostream& os, const VersionNumber& v);

}  // namespace com::quillbeam::WrenLib::Data
