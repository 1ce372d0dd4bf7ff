/*
 * Runs the mixer by itself, with no engine or device ticking it. Group volumes are set by hand, a
 * snapshot starts a blend, and the static updateAll moves blends on by the seconds it is given,
 * after which the volumes are read back.
 */
#include "engine/audio/AudioMixer.hpp"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace {

using engine::AudioMixer;

TEST(AudioMixer, SnapshotBlendReachesItsTargetOverItsTime) {
  AudioMixer mixer("Main");
  auto& music = mixer.addGroup("Music");
  auto& sfx = mixer.addGroup("Sfx");
  auto& quiet = mixer.addSnapshot("Paused");
  quiet.setVolume(music, 0.2f);
  music.setVolume(1.0f);
  sfx.setVolume(0.7f);

  quiet.transitionTo(1.0f);
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
  AudioMixer::updateAll(0.5f);
  // The blend is linear from 1.0 to 0.2: halfway it is 1.0 - 0.5 * 0.8 = 0.6, and after 0.75
  // seconds 0.4.
  EXPECT_NEAR(music.volume(), 0.6f, 1e-6);
  AudioMixer::updateAll(0.25f);
  EXPECT_NEAR(music.volume(), 0.4f, 1e-6);
  // Far more time than is left, which must land on the target and not run past it.
  AudioMixer::updateAll(10.0f);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f);
  EXPECT_FALSE(mixer.transitioning());
  EXPECT_FLOAT_EQ(sfx.volume(), 0.7f);  // not named by the snapshot
  EXPECT_EQ(mixer.currentSnapshot(), &quiet);

  // A new blend starts from where the groups are now, and a zero time applies at once.
  auto& loud = mixer.addSnapshot("Loud");
  loud.setVolume(music, 0.9f);
  loud.transitionTo(0.0f);
  EXPECT_FLOAT_EQ(music.volume(), 0.9f);
}

TEST(AudioMixer, GroupsMultiplyUpTheTreeAndMuteSilences) {
  AudioMixer mixer;
  auto& cars = mixer.addGroup("Cars");
  auto& engines = mixer.addGroup("Engines", &cars);
  mixer.master().setVolume(0.5f);
  cars.setVolume(0.5f);
  engines.setVolume(0.8f);
  // 0.8 of its own, times 0.5 for Cars, times 0.5 for the master.
  EXPECT_FLOAT_EQ(engines.effectiveVolume(), 0.2f);
  cars.setMute(true);
  EXPECT_EQ(engines.effectiveVolume(), 0.0f);
  EXPECT_EQ(mixer.findGroup("Engines"), &engines);
  EXPECT_EQ(mixer.findGroup("Nope"), nullptr);
}

}  // namespace
