/*
 * Joins the parts of a path into text and splits dotted keys into parts; a base is kept as
 * finished text, not as a path.
 */
#include "Assets/Vendor/WrenLib/Configuration/ConfigPath.hpp"

#include <vector>

namespace com::quillbeam::WrenLib::Configuration {

const ConfigPath& ConfigPath::root() {
  static const ConfigPath r;
  return r;
}

std::string ConfigPath::pathStr() const {
  std::string out;
  bool first = true;
  for (const auto& part : path) {
    // The test is a flag, not out.empty(), because an empty first part still needs its dot: "" and
    // "a" give ".a".
    if (!first) out += '.';
    first = false;
    out += part;
  }
  return out;
}

std::string ConfigPath::pathStrWithBase() const {
  if (basedFrom.isNone()) return pathStr();
  return "(" + basedFrom.get() + ")." + pathStr();
}

// Bases nest: path b based on a path that reads "(x).a" gives "((x).a).b".
ConfigPath ConfigPath::baseOn(const ConfigPath& basePath) const {
  return ConfigPath(path, Functional::Option<std::string>(basePath.pathStrWithBase()));
}

ConfigPath operator/(const ConfigPath& p, std::string_view key) {
  std::vector<std::string> parts(p.path.begin(), p.path.end());
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = key.find('.', start);
    // An empty key still adds one empty part, so root() / "" is unequal to root() though both
    // texts are empty.
    parts.emplace_back(
        key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return ConfigPath(Collection::ImmutableList<std::string>(std::move(parts)), p.basedFrom);
}

}  // namespace com::quillbeam::WrenLib::Configuration
