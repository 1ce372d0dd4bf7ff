#pragma once

// A file path whose separators are normalised to the platform's on construction.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Filesystem {

class PathStr final {
 public:
  /// The platform's directory separator.
  static constexpr char directorySeparator = '/';

  PathStr() = default;
  /// Replaces every occurrence of the other separator by the platform's.
  explicit PathStr(std::string_view path);
  static PathStr a(std::string_view path) { return PathStr(path); }

  const std::string& path() const { return _path; }
  const std::string& asString() const { return _path; }
  operator const std::string&() const { return _path; }

  /// The path with '/' as its separator, as the engine's resource paths are written.
  std::string stagePath() const;

  /// Joins like the platform's path join: a rooted part replaces the path, a separator goes
  /// between unless the path already ends with one, an empty side gives the other.
  friend PathStr operator/(const PathStr& path, std::string_view part);

  /// Ordinal comparison of the texts.
  int compareTo(const PathStr& other) const;
  friend bool operator==(const PathStr&, const PathStr&) = default;
  friend std::strong_ordering operator<=>(const PathStr& a, const PathStr& b) { return a.compareTo(b) <=> 0; }
  std::int32_t hashCode() const { return Functional::defaultHash(_path); }

  /// The ordinal comparer of paths, for sorted containers.
  struct PathRelationalComparer {
    int Compare(const PathStr& a, const PathStr& b) const { return a.compareTo(b); }
    bool operator()(const PathStr& a, const PathStr& b) const { return a.compareTo(b) < 0; }
  };
  static constexpr PathRelationalComparer pathComparer{};

 private:
  std::string _path;
};

/// The stored text.
inline const std::string& toString(const PathStr& p) {
  return p.path();
}
std::ostream& operator<<(std::ostream& os, const PathStr& p);

}  // namespace com::quillbeam::WrenLib::Filesystem
