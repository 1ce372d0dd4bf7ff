#include "engine/data/ObjectChecks.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace engine {

namespace {


std::vector<std::function<std::vector<std::string>(const Component&, bool&)>>& checks() {
  static std::vector<std::function<std::vector<std::string>(const Component&, bool&)>> all;
  return all;
}

void walk(SceneObject& o, const std::string& parentPath, const std::string& file, DataReport& report) {
  const std::string path = parentPath + "/" + o.name();
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Component& c = o.componentAt(i);
    std::string type(TypeRegistry::instance().nameOf(c));
    if (type.empty()) type = "component " + std::to_string(i);
    for (const auto& check : checks()) {
      bool matches = false;
      for (auto& problem : check(c, matches)) report.add({file, path + ":" + type, "", std::move(problem)});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i), path, file, report);
}

}  // namespace

void ObjectChecks::addChecked(Matcher m) {
  checks().push_back(std::move(m));
}

void ObjectChecks::run(SceneObject& root, const std::string& file, DataReport& report) {
  walk(root, "", file, report);
}

std::size_t ObjectChecks::count() {
  return checks().size();
}

void ObjectChecks::clearForTests() {
  checks().clear();
}

}  // namespace engine
