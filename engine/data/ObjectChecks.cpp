/*
 * Keeps one process-wide list of type checks and runs all of it over each component of an object
 * tree, or over a single asset. The wrapper built by add() does the dynamic_cast and returns no
 * problems for an object of another type, so the loops here call every entry without filtering.
 */
#include "engine/data/ObjectChecks.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <utility>

namespace engine {

namespace {

using Matcher = std::function<std::vector<std::string>(const Object&, bool&)>;

// A static inside the function is built on first use, so registering from another file's static
// initialiser works in whatever order those run.
std::vector<std::pair<std::type_index, Matcher>>& entries() {
  static std::vector<std::pair<std::type_index, Matcher>> all;
  return all;
}

void walk(SceneObject& o, const std::string& parentPath, const std::string& file, DataReport& report) {
  const std::string path = parentPath + "/" + o.name();
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Component& c = o.componentAt(i);
    std::string type(TypeRegistry::instance().nameOf(c));
    // A component whose type has no registered name is told apart by its index, as in
    // "/Root:component 2".
    if (type.empty()) type = "component " + std::to_string(i);
    for (const auto& [t, check] : entries()) {
      bool matches = false;
      for (auto& problem : check(c, matches)) report.add({file, path + ":" + type, "", std::move(problem)});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i), path, file, report);
}

}  // namespace

void ObjectChecks::addChecked(std::type_index type, Matcher m) {
  for (auto& [t, check] : entries()) {
    if (t == type) {
      // Replaced in place, so the type keeps its position in the run order.
      check = std::move(m);
      return;
    }
  }
  entries().emplace_back(type, std::move(m));
}

void ObjectChecks::run(SceneObject& root, const std::string& file, DataReport& report) {
  walk(root, "", file, report);
}

void ObjectChecks::runOnAsset(const Object& asset, const std::string& file, DataReport& report) {
  for (const auto& [t, check] : entries()) {
    bool matches = false;
    for (auto& problem : check(asset, matches)) report.add({file, "", "", std::move(problem)});
  }
}

std::size_t ObjectChecks::count() {
  return entries().size();
}

void ObjectChecks::clearForTests() {
  entries().clear();
}

}  // namespace engine
