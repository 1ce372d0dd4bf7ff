#pragma once

// The name of a scene, as the engine knows it.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Data::scenes {

struct SceneName final {
  std::string name;

  SceneName() = default;
  explicit SceneName(std::string name) : name(std::move(name)) {}

  operator const std::string&() const { return name; }
  /// "SceneName(Main)", the same as toString.
  std::string asString() const;

  friend bool operator==(const SceneName&, const SceneName&) = default;
  std::int32_t hashCode() const { return Functional::defaultHash(name); }
};

inline std::string toString(const SceneName& s) {
  return s.asString();
}
std::ostream& operator<<(std::ostream& os, const SceneName& s);

}  // namespace com::quillbeam::WrenLib::Data::scenes
