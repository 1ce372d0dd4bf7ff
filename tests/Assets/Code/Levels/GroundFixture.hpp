#pragma once
// A headless engine for the level-ground components: the game's gravity, water boxes on the "Water" layer,
// float points on bodies, and terrain paths.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Level/Registration/GroundTypes.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/terrain/TerrainPath.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace ground_test {

inline const int kWater = stage_setting_handles::Layers::Water.index;
inline constexpr float kStep = 0.02f;

class GroundFixture : public wren_test::HeadlessEngineTest {
 protected:
  explicit GroundFixture(wren_test::HeadlessOptions o = wren_test::HeadlessOptions().withScene("Level"))
      : HeadlessEngineTest(std::move(o)) {
    setUpWorld();
  }

  void setUpWorld() {
    Assets::Code::registerGroundTypes();
    engine::registerRenderComponents();
    engine::PhysicsScene2D::of(eng()).setGravity({0.0f, -15.0f});
  }

  // A fresh engine (for tables of cases).
  void fresh() {
    restart();
    setUpWorld();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(kStep);
  }

  // A water trigger box on the "Water" layer, centred at `centre`.
  engine::BoxCollider2D& water(engine::Vector2 centre, engine::Vector2 size,
                               const std::string& tag = "water") {
    engine::SceneObject& o = eng().createObject("Water");
    o.setLayer(kWater);
    o.setTag(tag);
    o.transform().setPosition({centre.x, centre.y, 0});
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(true);
    return box;
  }

  // A body of `mass` with a solid unit box and, on a child at its origin, a trigger float point.
  template <class Float>
  Float& floater(engine::Vector2 at, float mass, float radius = 0.5f, bool circle = true) {
    engine::SceneObject& o = eng().createObject("Floater");
    o.transform().setPosition({at.x, at.y, 0});
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setMass(mass);
    o.addComponent<engine::BoxCollider2D>().setSize({1, 1});
    engine::SceneObject& point = eng().createObject("Float point");
    point.transform().setParent(&o.transform(), false);
    if (circle) {
      auto& c = point.addComponent<engine::CircleCollider2D>();
      c.setRadius(radius);
      c.setIsTrigger(true);
    } else {
      auto& b = point.addComponent<engine::BoxCollider2D>();
      b.setSize({2 * radius, 2 * radius});
      b.setIsTrigger(true);
    }
    return point.addComponent<Float>();
  }

  // A template of one object with a particle system (the splash and smoke particles).
  std::shared_ptr<engine::Template> particleTemplate(const std::string& name) {
    nlohmann::json root = {{"name", name},
                           {"components", nlohmann::json::array({{{"type", "ParticleSystem"}}})}};
    auto t = std::make_shared<engine::Template>(name, name + ".json", root);
    templates_.push_back(t);
    return t;
  }

  engine::TerrainPath& path(const std::string& name, engine::Vector3 at,
                            std::vector<engine::Vector2> points) {
    engine::SceneObject& o = eng().createObject(name);
    o.transform().setPosition(at);
    auto& p = o.addComponent<engine::TerrainPath>();
    p.setPoints(std::move(points));
    return p;
  }

  std::vector<std::shared_ptr<engine::Template>> templates_;
};

}  // namespace ground_test
