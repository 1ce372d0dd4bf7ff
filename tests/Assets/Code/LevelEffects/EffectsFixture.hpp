#pragma once
// A headless level world for the level-effect components: the ground fixture's physics at the game's
// gravity, the effect types registered, a terrain floor, small templates, and a level-run double.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "Assets/Code/LevelEffects/LevelEffectsTypes.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "tests/Assets/Code/Levels/GroundFixture.hpp"
#include "tests/support/FakeLevelRun.hpp"

namespace effects_test {

using ground_test::kStep;
namespace LE = Assets::Code::LevelEffects;
using PlayState = Assets::Code::Screens::PlayScreen::PlayState;

inline const int kTerrain = stage_setting_handles::Layers::Terrain.index;

// The run as the effects see it: a state, a car and a HUD flag set by the test.
using FakeRun = levelrun_test::FakeLevelRun;
inline void noRun() {
  Assets::Code::Screens::PlayScreen::setInstance(nullptr);
}

class EffectsFixture : public ground_test::GroundFixture {
 protected:
  explicit EffectsFixture(wren_test::HeadlessOptions o = wren_test::HeadlessOptions().withScene("Level"))
      : GroundFixture(std::move(o)) {
    LE::registerLevelEffectsTypes();
  }
  ~EffectsFixture() override { com::quillbeam::WrenLib::Components::TimeScaleMultiplier::resetAll(); }

  // A static floor on the "Terrain" layer whose top is at y = 0.
  engine::SceneObject& floor(float width = 40) {
    engine::SceneObject& o = eng().createObject("Floor");
    o.setLayer(kTerrain);
    o.transform().setPosition({0, -0.5f, 0});
    o.addComponent<engine::BoxCollider2D>().setSize({width, 1});
    return o;
  }

  // A dynamic unit box with its bottom at `bottom`.
  engine::SceneObject& crate(float x, float bottom, const std::string& name = "Crate") {
    engine::SceneObject& o = eng().createObject(name);
    o.transform().setPosition({x, bottom + 0.5f, 0});
    o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::BoxCollider2D>().setSize({1, 1});
    return o;
  }

  // A template of one object called `name` with the given components (tree-form JSON).
  engine::Template& objectTemplate(const std::string& name,
                                   nlohmann::json components = nlohmann::json::array()) {
    nlohmann::json root = {{"name", name}, {"components", std::move(components)}};
    auto t = std::make_shared<engine::Template>(name, name + ".json", root);
    templates_.push_back(t);
    return *t;
  }

  int rootsNamed(const std::string& name) const {
    int n = 0;
    for (engine::SceneObject* o : engine_->scenes().activeScene()->rootObjects())
      if (o->name() == name && !o->pendingDestroy()) ++n;
    return n;
  }

  void installRun(FakeRun& run) { run.install(); }
};

}  // namespace effects_test
