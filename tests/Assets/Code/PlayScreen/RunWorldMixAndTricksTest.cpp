// What a run takes from its world's shared settings beyond the camera: leaving the run puts the mixer back
// to the world's default mix, whatever the level moved it to; the world's trick text style reaches the HUD.
#include "tests/Assets/Code/PlayScreen/LevelRunFixture.hpp"

#include "engine/audio/AudioMixer.hpp"

namespace level_run_test {
namespace {

// The run left, the demo level loaded again for the next.
class WorldSettingsRun : public LevelRun {
 protected:
  void again() {
    run.reset();
    eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
    frame(0.02f);
  }
};

TEST_F(WorldSettingsRun, LeavingTheRunReturnsToTheWorldsDefaultMix) {
  engine::AudioMixer mixer("Game Mixer");
  auto& music = mixer.addGroup("Music");
  music.setVolume(0.8f);
  mixer.addSnapshot("Calm").setVolume(music, 0.5f);
  mixer.addSnapshot("Cave").setVolume(music, 0.2f);
  struct Case {
    const char* defaultMix;  // "" when the world names none
    const char* expectedAfter;
    float musicAfter;
  };
  const Case cases[] = {
      {"Calm", "Calm", 0.5f},
      {"", "Cave", 0.2f},         // no default: the mix stays where the level left it
      {"Missing", "Cave", 0.2f},  // a name the mixer lacks is no default
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defaultMix);
    worldParams._optionalDefaultAMSnapshot = {engine::Handle<engine::AudioMixer>(&mixer), c.defaultMix};
    start();
    frames(3, 0.02f);
    // The level's own mix, at once and while a slow blend is still under way.
    mixer.transitionTo(*mixer.findSnapshot("Cave"), 0.0f);
    mixer.transitionTo(*mixer.findSnapshot("Cave"), 5.0f);
    run->Dispose();
    ASSERT_NE(mixer.currentSnapshot(), nullptr);
    EXPECT_EQ(mixer.currentSnapshot()->name(), c.expectedAfter);
    // Over no time where the world has a default; else the level's slow blend runs on.
    EXPECT_EQ(mixer.transitioning(), std::string(c.expectedAfter) != c.defaultMix);
    EXPECT_FLOAT_EQ(music.volume(), c.musicAfter);
    again();
  }
}

TEST_F(WorldSettingsRun, TheWorldsTrickStyleReachesTheHud) {
  using Style = com::quillbeam::WrenLib::Utilities::GraphicStyle;
  F::Option<engine::Handle<Style>> seen;
  bool built = false;
  Seam::PlayUIBuilders::of(Seam::PlayUIKind::Standard) = [&](const Seam::StandardPlayUIParameters& p) {
    seen = p.tricksGraphicStyleOpt;
    built = true;
    auto h = std::make_unique<TestPlayUI>();
    hud = h.get();
    return h;
  };
  auto style = std::make_shared<Style>();
  for (const bool withStyle : {true, false}) {
    SCOPED_TRACE(withStyle);
    built = false;
    worldParams._tricksGraphicStyleOpt =
        withStyle ? engine::Handle<Style>(style.get()) : engine::Handle<Style>();
    start();
    ASSERT_TRUE(built);
    ASSERT_EQ(seen.isSome(), withStyle);
    if (withStyle) {
      EXPECT_EQ(seen.get().get(), style.get());
    }
    run->Dispose();
    again();
  }
}

}  // namespace
}  // namespace level_run_test
