#pragma once
// A headless engine with the level types, in-memory stored values, and the runner hero built as the
// level run builds it, standing at x = 0 on flat ground; the runner objects see it as the run's car.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Tumble/GemRewardBinding.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/RenderModule.hpp"
#include "tests/support/FakeLevelRun.hpp"
#include "tests/support/RunnerHero.hpp"
#include "tests/support/TestOut.hpp"

namespace tumble_test {

namespace C = Assets::Code::Cars;
namespace T = Assets::Code::Tumble;
namespace W = com::quillbeam::WrenLib;

class RunnerFixture : public ::testing::Test {
 protected:
  RunnerFixture() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    Assets::Code::registerLevelsTypes();
    C::registerCarTypes();
    Assets::Code::Level::resetForTests();
    W::Concurrent::ASync::resetForTests();
    Assets::Code::Weapons::WeaponModel::resetForTests();
    T::GemRewardBinding::resetForTests();
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 960;
    o.height = 540;
    render = &eng.addModule<engine::RenderModule>(o);
    engine::PhysicsScene2D::of(eng).setGravity({0, -15});
    eng.addModule<engine::DataModule>(wren::sourcePath("Assets").string());
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets").string());
    run.heroHud = true;
    run.install();
  }
  ~RunnerFixture() override {
    Assets::Code::Screens::PlayScreen::resetForTests();
    T::GemRewardBinding::resetForTests();
    Assets::Code::Weapons::WeaponModel::resetForTests();
    Assets::Code::Level::resetForTests();
    W::Concurrent::ASync::resetForTests();
  }

  void buildHero(float x = 0) {
    hero = &test_support::buildRunnerHero(eng, x);
    run.carPtr = hero;
    hero->sceneObject().addComponent<test_support::RunnerHeroDriver>().hero = hero;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.tick(0.02f);
  }
  // Steps until `done` holds; false when it never did within `max` steps.
  bool stepUntil(const std::function<bool()>& done, int max = 1000) {
    for (int i = 0; i < max; ++i) {
      if (done()) return true;
      eng.tick(0.02f);
    }
    return done();
  }
  static std::string testOut() { return test_support::testOut(); }
  float heroX() const { return hero->body()->position().x; }

  engine::LogCapture log;
  engine::Engine eng;
  engine::RenderModule* render = nullptr;
  T::TumbleHeroCar* hero = nullptr;
  // The run the runner objects find: the hero's, under the hero HUD (its deaths counted).
  levelrun_test::FakeLevelRun run;
};

}  // namespace tumble_test
