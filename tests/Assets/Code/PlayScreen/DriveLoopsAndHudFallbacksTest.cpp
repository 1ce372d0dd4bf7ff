// The run's drive loop follows the ground under the wheels; a HUD whose needs the run cannot meet falls back
// to the standard HUD, and a template that is no HUD at all stops the run from being built.

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/Assets/Code/PlayScreen/LevelRunFixture.hpp"

namespace {

using namespace level_run_test;
using Wheels = Assets::Code::Cars::BaseCarWithWheels;

// Gives null when the scene has no "/Level" object, when that object has no Level component, or
// when the level has no binding, so callers check the result before use.
Assets::Code::WorldBindingLevelPart* meadowTheme() {
  auto* o = engine::Engine::current()->scenes().findObject("/Level");
  auto* level = o ? o->getComponent<Assets::Code::Level>() : nullptr;
  return level ? level->worldBindingLp() : nullptr;
}

// Sets the touched sprite by hand instead of driving, so each change of ground is seen at once and
// without physics.
TEST_F(LevelRun, TheDriveLoopFollowsTheGroundUnderTheWheels) {
  auto* theme = meadowTheme();
  ASSERT_NE(theme, nullptr);
  ASSERT_EQ(theme->driveSoundData.size(), 1u);
  const auto planks = theme->driveSoundData[0].sprite;
  const auto grass =
      std::make_shared<engine::Sprite>(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 1, 1});
  theme->driveSoundData.push_back({});  // an entry left unset in the editor
  // The capture starts before the run because the unset entry is reported while the run is being
  // built.
  engine::LogCapture log;
  start();
  theme->driveSoundData.pop_back();
  EXPECT_TRUE(
      log.contains(engine::LogKind::Error, "Drive Sound Data element is not set in [" + theme->name() + "]"));
  auto* wheels = dynamic_cast<Wheels*>(run->car());
  ASSERT_NE(wheels, nullptr);
  ASSERT_NE(run->runSounds(), nullptr);

  // The order is part of the test: planks come back after grass to show that the same player is
  // used again, and the last row has no sprite at all, as when no wheel touches the ground.
  const struct {
    const char* ground;
    std::shared_ptr<engine::Sprite> sprite;
    bool planksLoop;
  } rows[] = {{"planks", planks, true},
              {"grass", grass, false},
              {"planks again", planks, true},
              {"nothing (in the air)", nullptr, false}};
  Assets::modules::module_sounds::ContinuousSoundPlayer* planksPlayer = nullptr;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ground);
    wheels->wheelTouch()->setValue(r.sprite ? Wheels::SpriteOpt(engine::Handle<engine::Sprite>(*r.sprite))
                                            : Wheels::SpriteOpt());
    auto* playing = run->runSounds()->playingDriveSound();
    EXPECT_EQ(playing != nullptr, r.planksLoop);
    if (playing != nullptr) {
      // Remembers the player of the first planks row. The third row must give the same one, and
      // the rows without a loop use it to see that it was stopped, which shows as a null helper.
      if (planksPlayer == nullptr) planksPlayer = playing;
      EXPECT_EQ(playing, planksPlayer) << "one loop per ground, reused";
      EXPECT_EQ(&playing->sceneObject(), &run->car()->body()->sceneObject()) << "on the car's main body";
      EXPECT_NE(playing->helper(), nullptr) << "started";
    } else if (planksPlayer != nullptr) {
      EXPECT_EQ(planksPlayer->helper(), nullptr) << "the planks loop was stopped";
    }
  }
}

TEST_F(LevelRun, ABrandHudWithoutWeaponsOrRunnerIsTheStandardHudAndANonHudTemplateStopsTheRun) {
  {
    engine::LogCapture log;
    hudTemplate = hudOfKind(Seam::PlayUIKind::Tumble);
    // Cleared so that a HUD found after start() must have been built by this run.
    hud = nullptr;
    start();
    EXPECT_TRUE(log.contains(engine::LogKind::Error, "Init is none."));
    EXPECT_NE(hud, nullptr) << "the standard HUD runs the level";
    // The first run is disposed and destroyed and the level scene loaded again, so the second
    // start finds a fresh level and no car or HUD from before.
    run->Dispose();
    run.reset();
    eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
    frames(2, 0.02f);
  }
  // The template has no components, so nothing in it can say which kind of HUD it is. This is an
  // error that ends the start, unlike the missing needs above, which only change the HUD.
  hudTemplate = std::make_shared<engine::Template>(
      "Not a HUD", "test", nlohmann::json::parse(R"({"id": 1, "name": "Not a HUD", "components": []})"));
  try {
    start();
    FAIL() << "built";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Unhandled PlayUI initialization: Not a HUD");
  }
  // The exception leaves the constructor half way, so no run object exists to clean up later. The
  // screen instance, the HUD copy and the car must already be gone when the error arrives.
  EXPECT_TRUE(S::PlayScreen::instance().isNone());
  EXPECT_EQ(eng().scenes().findObject("Not a HUD"), nullptr) << "its copy is not left behind";
  EXPECT_EQ(eng().scenes().findObject("DemoJeep"), nullptr) << "nor the car";
}

}  // namespace
