#pragma once

// Where a configuration value sits: the keys from the reader's root map down to it, and, for a
// nested reader, the path text of the reader it was made from.

#include <ostream>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Configuration {

struct ConfigPath final {
  Collection::ImmutableList<std::string> path;
  Functional::Option<std::string> basedFrom;

  ConfigPath() = default;
  ConfigPath(Collection::ImmutableList<std::string> path_, Functional::Option<std::string> basedFrom_)
      : path(std::move(path_)), basedFrom(std::move(basedFrom_)) {}
  explicit ConfigPath(Collection::ImmutableList<std::string> path_) : path(std::move(path_)) {}

  // The empty path with no base.
  static const ConfigPath& root();

  // The keys joined with ".".
  std::string pathStr() const;
  // "(base)." then pathStr when there is a base, else pathStr.
  std::string pathStrWithBase() const;
  // This path with its base set to basePath's text.
  ConfigPath baseOn(const ConfigPath& basePath) const;

  // The path with `key` split at every "." appended part by part (empty parts kept); the base stays.
  friend ConfigPath operator/(const ConfigPath& p, std::string_view key);

  friend bool operator==(const ConfigPath& a, const ConfigPath& b) {
    return a.path.asVector() == b.path.asVector() && a.basedFrom == b.basedFrom;
  }
  // "ConfigPath[{pathStrWithBase}]".
  friend std::string toString(const ConfigPath& p) { return "ConfigPath[" + p.pathStrWithBase() + "]"; }
  friend std::ostream& operator<<(std::ostream& o, const ConfigPath& p) { return o << toString(p); }
};

}  // namespace com::quillbeam::WrenLib::Configuration
