/*
 * Drives the voice mixer directly, block by block, with no device or engine around it. A voice is
 * started on a clip of constant level, mixLeft pulls the next frames, and the test compares them
 * and the voice's state with what the clip length, pitch and gains call for. Mixing is what moves
 * the clock and the voices, so the size and order of the mixLeft calls are part of each test.
 */
#include "engine/audio/VoiceMixer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/audio/TestSounds.hpp"

namespace {

using engine::VoiceMixer;
using engine::VoiceParams;
using engine::VoiceState;

VoiceParams params(float volume, float pitch, bool loop) {
  VoiceParams p;
  p.volume = volume;
  p.pitch = pitch;
  p.loop = loop;
  return p;
}

// Mixes `frames` frames and returns the left channel.
std::vector<float> mixLeft(VoiceMixer& m, std::size_t frames) {
  // The mixer writes interleaved stereo, hence two floats a frame. Each call continues where the
  // last one ended, so even a call whose result is dropped moves time on.
  std::vector<float> buf(frames * 2);
  m.mix(buf.data(), frames);
  std::vector<float> left(frames);
  for (std::size_t i = 0; i < frames; ++i) left[i] = buf[2 * i];
  return left;
}

TEST(VoiceMixer, ScheduledStartBeginsOnItsSampleAndEndsAfterItsLength) {
  VoiceMixer m(48000);
  // The last argument is the clock sample to start on. The 100 frames fill 250 to 349, so start
  // and end both fall inside one block of 512.
  auto id = m.start(testsounds::constant(100), {}, 250);
  EXPECT_EQ(m.state(id), VoiceState::Scheduled);
  const auto out = mixLeft(m, 512);
  for (std::size_t i = 0; i < 512; ++i) {
    const bool inside = i >= 250 && i < 350;
    EXPECT_FLOAT_EQ(out[i], inside ? 0.5f : 0.0f) << "frame " << i;
  }
  EXPECT_EQ(m.state(id), VoiceState::Stopped);
  EXPECT_EQ(m.clockSamples(), 512);
}

TEST(VoiceMixer, LoopWrapsAndKeepsPlaying) {
  VoiceMixer m(48000);
  auto id = m.startNow(testsounds::constant(10), params(1, 1, true));
  const auto out = mixLeft(m, 1000);
  for (float s : out) ASSERT_FLOAT_EQ(s, 0.5f);
  EXPECT_EQ(m.state(id), VoiceState::Playing);
  EXPECT_NEAR(m.position(id), 0.0, 1e-9);  // 1000 frames = 100 loops of 10
}

TEST(VoiceMixer, PitchResamplesAndClipRateIsHonoured) {
  struct Case {
    int clipRate;
    float pitch;
    std::size_t clipFrames;
    std::size_t expectedOutputFrames;
  };
  // Output frames are clip frames * 48000 / clip rate / pitch: 480 frames at pitch 2 last 240, and
  // 240 frames at rate 24000 or at pitch 0.5 last 480.
  for (const Case& c : {Case{48000, 1.0f, 480, 480}, Case{48000, 2.0f, 480, 240}, Case{24000, 1.0f, 240, 480},
                        Case{48000, 0.5f, 240, 480}}) {
    VoiceMixer m(48000);
    m.startNow(testsounds::constant(c.clipFrames, c.clipRate), params(1, c.pitch, false));
    const auto out = mixLeft(m, 2000);
    std::size_t audible = 0;
    for (float s : out) audible += s > 0.0f ? 1 : 0;
    EXPECT_EQ(audible, c.expectedOutputFrames) << "rate " << c.clipRate << " pitch " << c.pitch;
  }
}

TEST(VoiceMixer, VolumeGroupAndMasterMultiply) {
  VoiceMixer m(48000);
  auto parent = std::make_shared<engine::GroupGain>();
  auto child = std::make_shared<engine::GroupGain>();
  child->parent = parent;
  parent->volume = 0.5f;
  child->volume = 0.5f;
  m.setMasterVolume(0.5f);
  m.startNow(testsounds::constant(1000, 48000, 1.0f), [&] {
    auto p = params(0.8f, 1, true);
    p.group = child;
    return p;
  }());
  // 0.8 for the voice, then 0.5 each for child, parent and master, makes 0.1. The voice names only
  // the child group, so the parent's share has to come through the link between them.
  EXPECT_FLOAT_EQ(mixLeft(m, 64).back(), 0.8f * 0.5f * 0.5f * 0.5f);
  parent->muted = true;
  mixLeft(m, 256);  // the gain ramps down within this block
  for (float s : mixLeft(m, 256)) ASSERT_EQ(s, 0.0f);
}

TEST(VoiceMixer, StaleIdsDoNothing) {
  VoiceMixer m(48000);
  auto first = m.startNow(testsounds::constant(10), {});
  m.stop(first);
  auto second = m.startNow(testsounds::constant(10), params(1, 1, true));
  // An id therefore has to hold more than the slot, or the two could not be told apart.
  EXPECT_EQ(first.slot, second.slot);  // the slot is reused...
  m.stop(first);                       // ...so the old id must not reach the new voice
  EXPECT_EQ(m.state(second), VoiceState::Playing);
  EXPECT_EQ(m.state(first), VoiceState::Stopped);
}

TEST(VoiceMixer, PausedVoiceHoldsItsPositionAndMasterPauseKeepsTheClock) {
  VoiceMixer m(48000);
  auto id = m.startNow(testsounds::constant(48000), {});
  mixLeft(m, 4800);
  m.setPaused(id, true);
  for (float s : mixLeft(m, 4800)) ASSERT_EQ(s, 0.0f);
  // Positions are in seconds: 4800 frames at 48000 make 0.1, and the paused block adds nothing.
  EXPECT_NEAR(m.position(id), 0.1, 1e-9);
  m.setPaused(id, false);
  m.setMasterPaused(true);
  mixLeft(m, 4800);
  EXPECT_NEAR(m.position(id), 0.1, 1e-9);
  // All three blocks count, including the one mixed while the master was paused, so start times
  // given on this clock stay valid through a pause.
  EXPECT_EQ(m.clockSamples(), 3 * 4800);
}

TEST(VoiceMixer, BadParametersAreClampedNotPropagated) {
  VoiceMixer m(48000);
  // An id that stands for no voice converts to false.
  EXPECT_FALSE(m.startNow(std::make_shared<engine::ClipData>(), {}));  // empty clip: no voice
  auto id = m.startNow(testsounds::constant(100, 48000, 1.0f),
                       params(std::numeric_limits<float>::quiet_NaN(), -3.0f, false));
  for (float s : mixLeft(m, 64)) ASSERT_EQ(s, 0.0f);  // NaN volume counts as silence
  EXPECT_EQ(m.state(id), VoiceState::Playing);        // negative pitch holds still
  // Far beyond the end of the clip. The voice is seen to stop once the next block is mixed, and a
  // single frame is enough for that.
  m.setPosition(id, 1e9);
  mixLeft(m, 1);
  EXPECT_EQ(m.state(id), VoiceState::Stopped);
}

}  // namespace
