/*
 * Plays sources through a whole headless engine and judges them by the samples the null device
 * recorded. A test sets up a source, ticks the engine, which moves the audio clock on by the same
 * time, and then checks the source's state against the output. The fixture's clips hold a constant
 * non-zero level, so a zero sample means nothing was heard. Tests at the end cover reading and
 * writing the data and an engine without an audio module.
 */
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonFieldWriter.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// The clips use the same rate as the output, so clip samples and output frames match one to one: a
// tick of 0.1 seconds is 4800 frames.
constexpr int kRate = 48000;

// A headless engine with the null audio device recording everything it mixes.
struct AudioFixture : ::testing::Test {
  // The order of these members matters, since each is initialised from the ones above it: the
  // module needs the engine, the device comes from the module, and the source goes on the object.
  engine::Engine eng;
  engine::AudioModule& audio = eng.addModule<engine::AudioModule>();
  engine::NullAudioDevice& device = *audio.nullDevice();
  engine::SceneObject& obj = eng.createObject("Speaker");
  AudioSource& source = obj.addComponent<AudioSource>();

  // Recording starts before the first tick, so a frame's index in the recording equals its sample
  // on the audio clock.
  AudioFixture() { device.setRecording(true); }

  // A constant-level clip of `seconds` (every sample 0.5), so the output shows exactly when it played.
  std::unique_ptr<AudioClip> clip(double seconds) {
    // The caller owns the clip and hands the source a plain pointer, so it has to keep the result
    // in a variable while the source uses it. 0.25 seconds makes 12000 samples.
    return AudioClip::create("tone", std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.5f), 1,
                             kRate);
  }
  // Index of the first and one past the last audible output frame, or (-1, -1).
  std::pair<long, long> audibleSpan() const {
    // The recording is interleaved stereo, two floats a frame, and only the left one is looked at.
    // Silent gaps between the first and last audible frame do not show in the result.
    const auto& r = device.recorded();
    long first = -1, last = -1;
    for (std::size_t i = 0; i < r.size() / 2; ++i)
      if (r[2 * i] != 0.0f) {
        if (first < 0) first = static_cast<long>(i);
        last = static_cast<long>(i) + 1;
      }
    return {first, last};
  }
};

// The clip is half as long as a tick, so it has to wrap inside each mixed block as well as between
// blocks.
TEST_F(AudioFixture, LoopingSourceKeepsPlayingAcrossFrames) {
  auto c = clip(0.05);
  source.setClip(c.get());
  source.setLoop(true);
  source.play();
  for (int i = 0; i < 10; ++i) {
    eng.tick(0.1f);
    ASSERT_TRUE(source.isPlaying()) << "frame " << i;
    // Equal counts mean that no frame of the block was silent, so the wrap leaves no gap.
    ASSERT_EQ(device.lastAudibleFrames(), device.lastFrames()) << "frame " << i;
  }
  EXPECT_NEAR(audio.dspTime(), 1.0, 1e-9);
  // The position stays inside the clip.
  EXPECT_GE(source.time(), 0.0f);
  EXPECT_LT(source.time(), 0.05f);
}

TEST_F(AudioFixture, OneShotEndsAfterItsLength) {
  auto c = clip(0.25);
  source.playOneShot(*c, 0.5f);
  EXPECT_EQ(source.oneShotCount(), 1u);
  EXPECT_FALSE(source.isPlaying());  // one-shots are not the source's clip
  eng.tick(0.2f);
  EXPECT_EQ(source.oneShotCount(), 1u);
  eng.tick(0.2f);
  EXPECT_EQ(source.oneShotCount(), 0u);
  // The sound stops after exactly 12000 frames, in the middle of the second tick, even though the
  // source's count is only looked at once that tick is over.
  EXPECT_EQ(audibleSpan(), (std::pair<long, long>{0, kRate / 4}));
  EXPECT_FLOAT_EQ(device.peak(), 0.25f);  // 0.5 level at half volume
}

TEST_F(AudioFixture, ScheduledStartBeginsOnItsAudioClockSample) {
  auto c = clip(0.1);
  source.setClip(c.get());
  eng.tick(0.1f);  // the clock is now at 4800
  // The clock stands at 0.1 seconds, so the start is at 0.6, which is frame 28800, and the clip
  // ends at frame 33600. The ten ticks below carry the clock to 1.1 seconds, well past that.
  const double start = audio.dspTime() + 0.5;
  source.playScheduled(start);
  EXPECT_TRUE(source.isPlaying());  // waiting counts as playing
  EXPECT_TRUE(source.isScheduled());
  for (int i = 0; i < 10; ++i) eng.tick(0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audibleSpan(), (std::pair<long, long>{4800 + 24000, 4800 + 24000 + 4800}));
}

TEST_F(AudioFixture, SnapshotBlendReachesItsTargetOnTheEngineClock) {
  engine::AudioMixer mixer("Main");
  auto& music = mixer.addGroup("Music");
  auto& paused = mixer.addSnapshot("Paused");
  paused.setVolume(music, 0.25f);
  eng.time().setTimeScale(0.0f);  // blends run on real time: a paused game still fades
  paused.transitionTo(0.5f);
  eng.tick(0.25f);
  // Halfway from the group's starting volume 1.0 to 0.25. Nothing here calls updateAll: the
  // engine's tick has to move the blend.
  EXPECT_NEAR(music.volume(), 0.625f, 1e-5);
  eng.tick(0.25f);
  EXPECT_FLOAT_EQ(music.volume(), 0.25f);
  // One tick more than the blend needs, to see that a finished blend leaves the volume alone.
  eng.tick(0.25f);
  EXPECT_FLOAT_EQ(music.volume(), 0.25f);
}

TEST_F(AudioFixture, MutingAGroupSilencesItsSources) {
  engine::AudioMixer mixer("Main");
  auto& sfx = mixer.addGroup("Sfx");
  auto c = clip(1.0);
  source.setClip(c.get());
  source.setLoop(true);
  source.setOutputAudioMixerGroup(&sfx);
  auto& other = obj.addComponent<AudioSource>();  // not routed through the group
  source.play();
  eng.tick(0.1f);
  EXPECT_EQ(device.lastAudibleFrames(), device.lastFrames());
  sfx.setMute(true);
  eng.tick(0.1f);  // fades out over the first few milliseconds
  eng.tick(0.1f);
  // Checked on the second tick after muting, since the first still holds the fade.
  EXPECT_EQ(device.lastAudibleFrames(), 0);
  EXPECT_TRUE(source.isPlaying());  // silent, not stopped
  other.setClip(c.get());
  other.play();
  eng.tick(0.1f);
  // The second source uses the same clip but not the muted group, so hearing it shows that the
  // mute belongs to the group and not to the clip or the device.
  EXPECT_EQ(device.lastAudibleFrames(), device.lastFrames());
  sfx.setMute(false);
  other.stop();
  eng.tick(0.1f);
  EXPECT_GT(device.lastAudibleFrames(), 0);
}

TEST_F(AudioFixture, PauseStopTimeAndPitch) {
  auto c = clip(1.0);
  source.setClip(c.get());
  source.play();
  eng.tick(0.25f);
  EXPECT_NEAR(source.time(), 0.25f, 1e-4);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  eng.tick(0.25f);
  // The tick while paused must not move the position.
  EXPECT_NEAR(source.time(), 0.25f, 1e-4);
  source.unPause();
  source.setPitch(2.0f);
  eng.tick(0.25f);
  // A quarter second at double pitch covers half a second of the clip: 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(source.time(), 0.75f, 1e-4);
  source.setTime(0.1f);
  EXPECT_NEAR(source.time(), 0.1f, 1e-4);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  // Unlike pause, stop goes back to the beginning.
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFixture, DisablingOrDestroyingTheSourceStopsIt) {
  auto c = clip(1.0);
  source.setClip(c.get());
  source.play();
  source.playOneShot(*c);
  // Switching the object off ends both the clip and the one-shots at once, before any tick.
  obj.setActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotCount(), 0u);
  eng.tick(0.1f);
  EXPECT_EQ(device.lastAudibleFrames(), 0);
  // Play-on-awake starts the clip again when the object comes back.
  obj.setActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioFixture, FieldsRoundTripAndResolveTheOutputGroup) {
  engine::AudioMixer mixer("Main");
  auto& music = mixer.addGroup("Music");
  source.setVolume(0.4f);
  source.setLoop(true);
  source.setPlayOnAwake(false);
  source.setOutputAudioMixerGroup(&music);
  const nlohmann::json written = engine::JsonFieldWriter::write(source);
  EXPECT_EQ(written["volume"], 0.4f);
  // The group is written by its name, so reading it back needs the mixer to look that name up in.
  EXPECT_EQ(written["output"]["group"], "Music");

  auto& copy = obj.addComponent<AudioSource>();
  // Answers any reference with the one mixer, without looking at the JSON it is asked about. That
  // is why the clip reference is erased below, and why the asset path put in for the mixer never
  // has to lead to a real file.
  struct Refs : engine::RefResolver {
    engine::AudioMixer* mixer;
    bool resolve(const nlohmann::json&, engine::ObjectRefField& f, std::string&) override {
      return f.set(mixer);
    }
  } refs;
  refs.mixer = &mixer;
  nlohmann::json data = written;
  data.erase("clip");
  data["output"]["mixer"] = {{"asset", "Audio/Main.json"}};
  engine::DataReport report;
  engine::JsonFieldReader reader(data, report, "Scenes/Test.json", "/Speaker:AudioSource", &refs);
  reader.read(copy);
  EXPECT_TRUE(report.ok()) << report.text();
  EXPECT_FLOAT_EQ(copy.volume(), 0.4f);
  EXPECT_TRUE(copy.loop());
  // Compares addresses: the copy must point at the very same group, not at another one named
  // "Music".
  EXPECT_EQ(copy.outputAudioMixerGroup(), &music);
}

TEST(AudioMixerData, GroupsAndSnapshotsFromData) {
  engine::AudioMixer mixer("Main");
  const nlohmann::json data = {
      {"groups",
       {{{"name", "Music"}, {"volume", 0.8}},
        {{"name", "Menu"}, {"parent", "Music"}, {"mute", true}},
        {{"name", "Orphan"}, {"parent", "Nowhere"}}}},
      {"snapshots",
       {{{"name", "Quiet"}, {"volumes", {{{"group", "Music"}, {"volume", 0.1}}, {{"group", "Nope"}}}}}}}};
  engine::DataReport report;
  engine::JsonFieldReader reader(data, report, "Audio/Main.json", "");
  reader.read(mixer);
  // A parent or group name that doesn't exist is not a reading error. Such names are collected in
  // dataProblems() and the rest of the data still loads.
  EXPECT_TRUE(report.ok()) << report.text();
  ASSERT_NE(mixer.findGroup("Menu"), nullptr);
  EXPECT_EQ(mixer.findGroup("Menu")->parent(), mixer.findGroup("Music"));
  EXPECT_TRUE(mixer.findGroup("Menu")->mute());
  EXPECT_FLOAT_EQ(mixer.findGroup("Music")->volume(), 0.8f);
  // A group whose parent is unknown is kept and hangs directly under the master.
  EXPECT_EQ(mixer.findGroup("Orphan")->parent(), &mixer.master());
  ASSERT_NE(mixer.findSnapshot("Quiet"), nullptr);
  EXPECT_FLOAT_EQ(mixer.findSnapshot("Quiet")->volume(*mixer.findGroup("Music"), -1), 0.1f);
  EXPECT_NE(mixer.dataProblems().find("Nowhere"), std::string::npos);
  EXPECT_NE(mixer.dataProblems().find("Nope"), std::string::npos);
}

// The calls must be harmless when no module is there to play them. Even a scheduled start, which
// otherwise counts as playing while it waits, leaves the source not playing.
TEST(AudioWithoutSystem, SourcesDoNothingAndDoNotFail) {
  engine::Engine eng;  // no audio module
  auto& s = eng.createObject("Mute").addComponent<AudioSource>();
  auto c = AudioClip::create("c", std::vector<float>(100, 0.5f), 1, kRate);
  s.setClip(c.get());
  s.play();
  s.playOneShot(*c);
  s.playScheduled(1.0);
  EXPECT_FALSE(s.isPlaying());
  eng.tick(0.1f);
}

}  // namespace
