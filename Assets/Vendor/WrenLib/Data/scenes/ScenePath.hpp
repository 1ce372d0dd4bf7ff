/*
 * Wraps an asset path as a type compared, ordered and hashed by its exact, case-sensitive text.
 * The relational operators go through compareTo(), while equality compares the strings directly;
 * both agree on when two paths are equal.
 */
#pragma once

// The path of a scene asset, as the engine knows it.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Data::scenes {

struct ScenePath final {
  std::string path;

  ScenePath() = default;
  explicit ScenePath(std::string path) : path(std::move(path)) {}

  operator const std::string&() const { return path; }

  /// Ordinal comparison of the texts.
  int compareTo(const ScenePath& other) const {
    // The standard promises only the sign of compare(), so the result is narrowed to -1, 0 or 1.
    const int c = path.compare(other.path);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  // Needed beside the operator below, since a hand-written <=> does not supply ==.
  friend bool operator==(const ScenePath&, const ScenePath&) = default;
  friend std::strong_ordering operator<=>(const ScenePath& a, const ScenePath& b) {
    return a.compareTo(b) <=> 0;
  }
  std::int32_t hashCode() const { return Functional::defaultHash(path); }

  /// Equality and hash of the path texts, for hashed containers.
  struct PathEqualityComparer {
    bool Equals(const ScenePath& a, const ScenePath& b) const { return a.path == b.path; }
    std::int32_t GetHashCode(const ScenePath& p) const { return p.hashCode(); }
    // The two call operators differ in argument count, so one type can serve a hashed container as
    // both its equality and its hash.
    bool operator()(const ScenePath& a, const ScenePath& b) const { return Equals(a, b); }
    // Going through 32 unsigned bits avoids sign extension: a hash of -1 becomes 0xFFFFFFFF.
    std::size_t operator()(const ScenePath& p) const { return static_cast<std::uint32_t>(GetHashCode(p)); }
  };
  static constexpr PathEqualityComparer pathComparer{};
};

/// "ScenePath(path: Scenes/Main)".
inline std::string toString(const ScenePath& p) {
  return "ScenePath(path: " + p.path + ")";
}
inline std::ostream& operator<<(std::ostream& os, const ScenePath& p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data::scenes
