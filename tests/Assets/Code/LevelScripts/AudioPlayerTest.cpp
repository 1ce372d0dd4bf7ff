// The shared one-shot player: one pooled binding per sound playing at once, bindings back in the pool
// after their clips, nothing while sounds are off, and fades on the loudness curve.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "LevelScriptsFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Template.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;

// Plays sounds through the static AudioPlayer calls while holding the same player by pointer, so
// that each test can read its pool counts. The fixture builds one binding with its source and
// hands it over as the pattern for pooled ones, then installs a new player per test. Frames of
// 0.02 s move the clock past clip ends and fades. The fade test goes round the pool and drives a
// copied binding with a release callback of its own.
class AudioPlayerTest : public LevelScriptsFixture {
 protected:
  AudioPlayerTest() : LevelScriptsFixture(wren_test::HeadlessOptions().withScene("Main").withAudio()) {
    auto& o = object("Audio Binding");
    auto& binding = o.addComponent<AudioBinding>();
    // Linked before the player receives the binding, since copies need a source of their own to
    // play on.
    binding.audioSource = engine::Handle<engine::AudioSource>(&o.addComponent<engine::AudioSource>());
    player = std::make_shared<AudioPlayer>(engine::Handle<AudioBinding>(&binding));
    AudioPlayer::init(player);
  }
  // Mono at 8000 samples a second, so 0.5 s makes 4000 samples. The caller owns the clip and must
  // keep it while it plays.
  static std::unique_ptr<engine::AudioClip> clip(float seconds) {
    return engine::AudioClip::create(
        "coin", std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f), 1, 8000);
  }
  std::shared_ptr<AudioPlayer> player;
};

TEST_F(AudioPlayerTest, SoundsAtOnceTakeOneBindingEachAndComeBackAfterTheirClips) {
  auto coin = clip(0.5f);
  for (int i = 0; i < 3; ++i) AudioPlayer::play(coin.get(), 0.7f);
  EXPECT_EQ(player->createdCount(), 3u);
  EXPECT_EQ(player->freeCount(), 0u);
  frames(28, 0.02f);  // 0.56 s: the clips are over, the 0.1 s of grace not yet
  EXPECT_EQ(player->freeCount(), 0u);
  // Now 0.66 s, beyond the clip's 0.5 s plus the 0.1 s of grace.
  frames(5, 0.02f);
  EXPECT_EQ(player->freeCount(), 3u);
  // Takes one of the three free bindings, so the created count stays at 3.
  AudioPlayer::play(coin.get(), 0.7f);
  EXPECT_EQ(player->createdCount(), 3u);
  EXPECT_EQ(player->freeCount(), 2u);
  AudioPlayer::play(nullptr, 1);  // no clip: nothing borrowed
  EXPECT_EQ(player->freeCount(), 2u);
}

TEST_F(AudioPlayerTest, NothingPlaysWhileSoundsAreOff) {
  Assets::modules::module_sounds::AudioSettings::soundsEnabled()->setValue(false);
  auto coin = clip(0.5f);
  AudioPlayer::play(coin.get(), 1);
  EXPECT_EQ(player->createdCount(), 0u);
}

TEST_F(AudioPlayerTest, FadingPlayRisesHoldsFallsAndIsReleasedAfterItsDuration) {
  auto music = clip(8);
  auto& original = *eng().scenes().findObject("Audio Binding")->getComponent<AudioBinding>();
  auto* binding = engine::instantiate(original);
  int released = 0;
  // Stands in for the pool's return path: it counts the calls, and its reset clears the clip that
  // is checked at the end.
  binding->release = [&](AudioBinding& b) {
    b.reset();
    ++released;
  };
  ASSERT_NE(binding->audioSource.get(), original.audioSource.get()) << "the copy plays on its own source";
  AudioWithFade fade;
  fade.clip = engine::Handle<engine::AudioClip>(music.get());
  fade.volume = 0.8f;
  fade.fadeInDuration = 1;
  fade.fadeOutDuration = 1;
  const float start = eng().time().unscaledTime();
  binding->play(fade, 5);
  auto volumeAt = [&](float t) {
    while (eng().time().unscaledTime() - start < t - 1e-4f) frame(0.02f);
    return binding->audioSource->volume();
  };
  // The fade fraction scales the volume of 0.8 first, and the exponent is applied to the product,
  // so half a fade is not half the source volume.
  auto curve = [](float a) { return std::pow(a * 0.8f, AudioBinding::setExponent); };
  EXPECT_NEAR(volumeAt(0.5f), curve(0.5f), 0.03f);
  const float heldAfterFadeIn = volumeAt(2.5f);
  EXPECT_NEAR(heldAfterFadeIn, curve(1.0f - 0.02f), 0.03f);  // the last faded value, not the full level
  // Fading out begins at 5 - 1 = 4 s, so 4.5 s is halfway down.
  EXPECT_NEAR(volumeAt(4.5f), curve(0.5f), 0.03f);
  EXPECT_TRUE(binding->audioSource->isPlaying());
  // Release comes 0.1 s after the 5 s duration, between these two checks. The clip lasts 8 s, so
  // the duration ends the sound.
  volumeAt(5.06f);
  EXPECT_EQ(released, 0);
  volumeAt(5.14f);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(binding->audioSource->clip(), nullptr);
}

}  // namespace
}  // namespace level_scripts_test
