/*
 * Supplies small types whose handles cover references to a component, to an object and to a data
 * asset. Each type lists its fields by name in one place, and those names are the keys used in the
 * files.
 */
#pragma once
// Component and data asset types the data tests load.

#include <filesystem>
#include <string>
#include <vector>

#include "cmake/SourceDir.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"

namespace datatest {

struct TestWheelData : engine::DataAsset {
  float grip = 1.0f;
  std::vector<std::string> names;
  // A handle to its own type, so one wheel asset can refer to another.
  engine::Handle<TestWheelData> spare;
  void fields(engine::FieldVisitor& v) override {
    v.field("grip", grip);
    v.field("names", names);
    v.field("spare", spare);
  }
};

struct TestChassis : engine::Component {
  float mass = 1.0f;
  void fields(engine::FieldVisitor& v) override { v.field("mass", mass); }
};

struct TestWheel : engine::Component {
  float radius = 0.5f;
  engine::Handle<TestChassis> body;
  engine::Handle<engine::SceneObject> target;
  engine::Handle<TestWheelData> data;
  // What awake saw: fields must be in place before any hook runs.
  float radiusAtAwake = -1.0f;
  bool bodyAtAwake = false;
  void fields(engine::FieldVisitor& v) override {
    v.field("radius", radius);
    v.field("body", body);
    v.field("target", target);
    v.field("data", data);
  }
  // An object that loads inactive has not come here yet and still shows -1 and false.
  void awake() override {
    radiusAtAwake = radius;
    bodyAtAwake = body.alive();
  }
};

// Call this before loading a file that uses these types, since the strings are the type names
// written there.
inline void registerTestTypes() {
  engine::registerComponentType<TestChassis>("TestChassis");
  engine::registerComponentType<TestWheel>("TestWheel");
  engine::registerDataAssetType<TestWheelData>("TestWheelData");
}

inline std::filesystem::path filesDir() {
  return wren::sourcePath("tests/engine/data/files");
}

}  // namespace datatest
