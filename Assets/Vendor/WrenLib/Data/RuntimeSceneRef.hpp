#pragma once

// A scene chosen in the editor, kept at run time as its name and path. The editor fills both when
// the scene asset is picked; code only reads them.

#include <string>

#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/ScenePath.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Data {

/// A shared object (held by std::shared_ptr), set in editor data.
class RuntimeSceneRef {
 public:
  RuntimeSceneRef() = default;
  RuntimeSceneRef(std::string sceneName, std::string scenePath)
      : _sceneName(std::move(sceneName)), _scenePath(std::move(scenePath)) {}
  virtual ~RuntimeSceneRef() = default;

  scenes::SceneName sceneName() const { return scenes::SceneName(_sceneName); }
  scenes::ScenePath scenePath() const { return scenes::ScenePath(_scenePath); }

  /// The editor fields. The scene asset the editor picks them from is not kept at run time.
  void fields(engine::FieldVisitor& v) {
    v.field("_sceneName", _sceneName);
    v.field("_scenePath", _scenePath);
  }

  /// "RuntimeSceneRef(Scenes/Main.scene)".
  virtual std::string toString() const { return "RuntimeSceneRef(" + _scenePath + ")"; }

 protected:
  std::string _sceneName;
  std::string _scenePath;
};

/// A scene reference that names the component type A expected in that scene.
template <class A>
class RuntimeSceneRefWithComponent : public RuntimeSceneRef {
 public:
  using RuntimeSceneRef::RuntimeSceneRef;

  /// "RuntimeSceneRefWithComponent(full::TypeName @ Scenes/Main.scene)".
  std::string toString() const override {
    return "RuntimeSceneRefWithComponent(" + Functional::typeFullName<A>() + " @ " + _scenePath + ")";
  }
};

inline std::string toString(const RuntimeSceneRef& r) {
  return r.toString();
}

}  // namespace com::quillbeam::WrenLib::Data
