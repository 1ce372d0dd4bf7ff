// What a run takes from its HUD, its world theme and the controller besides driving: the car a bonus level
// is driven with, the theme's mud splatter on the run's car, and the controller's back button.

#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "engine/data/Template.hpp"
#include "engine/input/SimulatedInput.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "tests/Assets/Code/PlayScreen/LevelRunFixture.hpp"

namespace {

using namespace level_run_test;
using LevelIdEither = Assets::Code::LevelRun::LevelToPlay::Level;

// The first row meets all three conditions for the HUD's car: brand HUD, bonus level, car named.
// Each later row drops exactly one of them and must fall back to DemoJeep.
TEST_F(LevelRun, ABonusLevelUnderAHudThatNamesACarIsDrivenWithThatCar) {
  struct Case {
    const char* what;
    Seam::PlayUIKind kind;
    bool bonusLevel;
    bool heroNamed;
    bool heroDrives;
  } cases[] = {
      {"brand HUD, bonus level", Seam::PlayUIKind::Tumble, true, true, true},
      {"brand HUD, normal level", Seam::PlayUIKind::Tumble, false, true, false},
      {"brand HUD naming no car, bonus level", Seam::PlayUIKind::Tumble, true, false, false},
      {"standard HUD, bonus level", Seam::PlayUIKind::Standard, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From the second row on, the earlier run is disposed before its scene is replaced, then two
    // frames pass so the reloaded level is in place for start().
    if (run) {
      run->Dispose();
      run.reset();
      eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
      frames(2, 0.02f);
    }
    hudTemplate = hudOfKind(c.kind, c.heroNamed ? "Resources/Cars/RunnerHero.json" : "");
    // Left makes a bonus level and Right a normal one; this and hudTemplate must be set before
    // start().
    levelId =
        F::Option<LevelIdEither>(c.bonusLevel ? LevelIdEither::Left(Assets::Code::Models::ExtraLevelId())
                                              : LevelIdEither::Right(Assets::Code::Models::LevelId{0}));
    start();
    ASSERT_NE(run->car(), nullptr);
    const std::string expected = c.heroDrives ? "RunnerHero" : "DemoJeep";
    // rfind with position 0 can match only at index 0, so this is a prefix test: the object's name
    // may carry a suffix after the expected name.
    EXPECT_EQ(run->car()->sceneObject().name().rfind(expected, 0), 0u) << run->car()->sceneObject().name();
  }
}

TEST_F(LevelRun, MudSplashesOfTheRunsCarSpatterTheScreen) {
  // One dirt overlay template; the theme of the level carries it.
  engine::SceneObject& original = eng().createObject("Dirt");
  // The tree is written out before the original is destroyed. The original must then go, because
  // dirtShown counts root objects by the name "Dirt" and would otherwise start at 1.
  auto dirtTemplate =
      std::make_shared<engine::Template>("Dirt", "Dirt.json", engine::writeObjectTree(original));
  original.destroyImmediate();
  Assets::Code::ScreenDirtData dirt;
  // The handle is built from a raw pointer, so dirtTemplate has to stay in scope while the run can
  // still create overlays from it.
  dirt.dirtPrefabs = {engine::Handle<engine::Template>(dirtTemplate.get())};
  auto* level = eng().scenes().findObject("/Level")->getComponent<Assets::Code::Level>();
  ASSERT_NE(level->worldBindingLp(), nullptr);
  level->worldBindingLp()->_screenDirtOpt = engine::Handle<Assets::Code::ScreenDirtData>(&dirt);
  auto& mud = eng().createObject("Mud");
  mud.setTag("mud");
  auto& mudCollider = mud.addComponent<engine::BoxCollider2D>();
  auto& water = eng().createObject("Water");
  auto& waterCollider = water.addComponent<engine::BoxCollider2D>();
  auto dirtShown = [&] {
    int n = 0;
    for (engine::SceneObject* o : eng().scenes().activeScene()->rootObjects()) n += o->name() == "Dirt";
    return n;
  };

  carPath = "Cars/DemoBoat";
  start();
  auto floats = run->car()->sceneObject().getComponentsInChildren<Assets::Code::WaterFloatSimple>(true);
  ASSERT_FALSE(floats.empty());
  // Colliders are pushed straight into the splash streams, so no physics contact is needed. With a
  // single float, front and back are the same object and the test still holds.
  floats.front()->splash()->push(&waterCollider);
  EXPECT_EQ(dirtShown(), 0) << "clean water leaves the screen clean";
  floats.back()->splash()->push(&mudCollider);
  EXPECT_EQ(dirtShown(), 1);
  // The theme's handle points at the local dirt, so it is cleared before that local goes out of
  // scope.
  level->worldBindingLp()->_screenDirtOpt = {};
  run->Dispose();
}

TEST_F(LevelRun, TheControllersBackButtonIsTheRunsBack) {
  start();
  frame(0.02f);
  EXPECT_FALSE(run->backWasPressed());
  const int pad = sim().attachGamepad();
  // The pad gets one frame attached but unpressed, so the press on the next frame is a change from
  // up to down.
  frame(0.02f);
  sim().setControl(pad, engine::InputControlType::Back, 1);
  frame(0.02f);
  EXPECT_TRUE(run->backWasPressed());
  sim().setControl(pad, engine::InputControlType::Back, 0);
  frame(0.02f);
  frame(0.02f);
  EXPECT_FALSE(run->backWasPressed()) << "only in the frame it was pressed";
}

TEST_F(LevelRun, LeavingTheRunEndsALevelEventsCameraTurn) {
  start();
  frame(0.02f);
  auto current = S::PlayScreen::instance();
  ASSERT_TRUE(current.isSome());
  current.get()->camera().turnTo({0, 0, 30}, 1.0f, com::quillbeam::WrenLib::Tween::fun_tween::Eases::linear);
  // Ten frames are 0.2 s of a 1 s linear turn, about 6 of its 30 degrees.
  frames(10, 0.02f);
  ASSERT_NE(mainCamera()->transform().localRotation(), engine::Quaternion::identity()) << "the turn runs";
  run->onLeave();
  // Only 0.8 s have passed in total by the end of these frames. A turn left running would stand
  // near 24 degrees, so identity means that leaving ended it, not that it ran out.
  frames(30, 0.02f);
  EXPECT_EQ(mainCamera()->transform().localRotation(), engine::Quaternion::identity());
}

}  // namespace
