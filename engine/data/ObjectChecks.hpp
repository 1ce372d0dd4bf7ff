#pragma once
// The editor's own checks of authored objects: a type names what is wrong with one of its objects (a
// missing reference, a value out of its range, parts that do not fit together), and the data check runs
// them over every scene, template and data asset. Checks are found by the dynamic type (a base type's check
// serves derived ones) and run for each component of a tree, or for a data asset.
//
//   engine::ObjectChecks::add<CarBinding>([](const CarBinding& c) { return c.onObjectValidate(); });

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

class SceneObject;

class ObjectChecks {
 public:
  template <class T>
  static void add(std::function<std::vector<std::string>(const T&)> check) {
    addChecked(std::type_index(typeid(T)),
               [check = std::move(check)](const Object& c, bool& matches) -> std::vector<std::string> {
                 const T* t = dynamic_cast<const T*>(&c);
                 matches = t != nullptr;
                 return matches ? check(*t) : std::vector<std::string>{};
               });
  }

  // Every problem of every component under `root` (itself included), each an issue naming `file`, the
  // object's path and its component ("/Root/Child:CarBinding").
  static void run(SceneObject& root, const std::string& file, DataReport& report);
  // The problems of a data asset, each an issue naming `file`.
  static void runOnAsset(const Object& asset, const std::string& file, DataReport& report);
  static std::size_t count();
  static void clearForTests();

 private:
  using Matcher = std::function<std::vector<std::string>(const Object&, bool& matches)>;
  // One check a type: registering again replaces it.
  static void addChecked(std::type_index type, Matcher m);
};

}  // namespace engine
