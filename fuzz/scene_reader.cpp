// The scene and template reader: any text is read as a scene file or a template into a live scene, which
// then runs a few frames (hooks and physics steps) and is torn down. Bad data must give a report, never a
// crash, an assertion of the physics engine or a leak.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataFiles.hpp"
#include "engine/data/ObjectTreeReader.hpp"
#include "engine/data/Template.hpp"
#include "engine/json/JsonText.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  engine::registerPhysics2DTypes();
  std::string error;
  auto root = engine::JsonText::parse(text, error);
  if (!root) return 0;
  engine::Engine eng;
  engine::PhysicsScene2D::of(eng).setGravity({0.0f, -10.0f});
  engine::Scene& scene = eng.scenes().createScene("Fuzz");
  engine::DataReport report;
  bool built = false;
  const auto kind = root->is_object() ? root->find("kind") : root->end();
  if (kind != root->end() && *kind == "template") {
    auto r = root->find("root");
    if (r == root->end()) return 0;
    engine::Template tmpl("Fuzz", "fuzz.json", *r);
    built = tmpl.instantiate(scene, nullptr, report) != nullptr;
  } else if (engine::DataFiles::expectKind(*root, "scene", "fuzz.json", report)) {
    auto objects = root->find("objects");
    if (objects == root->end() || !objects->is_array()) return 0;
    engine::ObjectTreeReader reader(report, "fuzz.json");
    for (const auto& o : *objects) reader.build(o, scene, nullptr, false);
    reader.fillFields();
    if (report.ok()) {
      reader.activate();
      built = true;
    } else {
      reader.destroyBuilt();
    }
  }
  if (built) {
    for (int i = 0; i < 5; ++i) eng.tick(0.02f);
  }
  return 0;
}
