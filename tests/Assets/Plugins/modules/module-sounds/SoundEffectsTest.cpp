/*
 * Plays sound assets through a real headless engine and checks the handles they return, the pooled
 * audio sources behind those handles and, where timing matters, the levels the null device
 * recorded. A play takes a source from a shared pool and yields an Ops handle, and frames() then
 * moves the clocks on until the sound ends and its source goes back. Start limits and the scene a
 * play is tied to are checked on the asset itself, and the player, group player and sequence are
 * checked as layers over the same handles. Since each clip holds one constant level, a run of
 * equal samples names the clip and gives its length. The on/off settings and the
 * position-to-volume function are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "Assets/Plugins/modules/module-sounds/SoundEffectGroupPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundSequence.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "tests/Assets/Plugins/modules/module-sounds/SoundsFixture.hpp"

namespace sounds_test {
namespace {

using ms::AudioSettings;
using ms::AudioType;
using ms::SoundInfo;
using Ops = SoundInfo::AudioOperations;

class SoundEffectsTest : public SoundsFixture {
 protected:
  // Dereferences the pooled source unchecked, so pass only the handle of a play that really
  // started, not Ops::empty().
  engine::AudioSource& sourceOf(const Ops& ops) { return ops.pooledSound.get()->audioSource(); }
};

// Each row sets the two switches to opposite values, so reading the wrong one gives the wrong
// volume. SoundOff has sounds off and music on: a Sound asset must start at 0, not at 0.5.
struct SettingCase {
  const char* name;
  AudioType type;
  bool soundsOn;
  bool musicOn;
  float expectedVolume;
};

class SoundSettingAtStartTest : public SoundEffectsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SoundSettingAtStartTest, ASoundOfASwitchedOffTypeStillStartsAtVolumeZero) {
  const SettingCase& c = GetParam();
  AudioSettings::soundsEnabled()->setValue(c.soundsOn);
  AudioSettings::musicEnabled()->setValue(c.musicOn);
  auto& s = sound({&clip(1.0)}, c.type);
  const Ops ops = s.play(0.5f, 0.0f);
  ASSERT_TRUE(ops.isValid());
  EXPECT_TRUE(ops.isPlaying());
  EXPECT_FLOAT_EQ(sourceOf(ops).volume(), c.expectedVolume);
  // A muted play still uses up one of the asset's starts.
  EXPECT_EQ(SoundInfo::activeSounds().at(s.instanceId()), 1);  // counted against the limit all the same

  // A one-shot reads the setting only when it starts.
  AudioSettings::soundsEnabled()->setValue(!c.soundsOn);
  // Both switches are now the reverse of what they were at the start. In the SoundOff row sounds
  // are on again, yet the running play must stay at 0.
  AudioSettings::musicEnabled()->setValue(!c.musicOn);
  frames(2);
  EXPECT_TRUE(ops.isPlaying());
  EXPECT_FLOAT_EQ(sourceOf(ops).volume(), c.expectedVolume);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundSettingAtStartTest,
                         ::testing::Values(SettingCase{"SoundOn", AudioType::Sound, true, false, 0.5f},
                                           SettingCase{"SoundOff", AudioType::Sound, false, true, 0.0f},
                                           SettingCase{"MusicOn", AudioType::Music, false, true, 0.5f},
                                           SettingCase{"MusicOff", AudioType::Music, true, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  float timeScale;
};

class SoundStartLimitTest : public SoundEffectsTest, public ::testing::WithParamInterface<LimitCase> {};

// The time scale is 0 in the Paused row, so a limit measured in scaled time would never open again
// there. frames() still moves unscaled time on by dt.
TEST_P(SoundStartLimitTest, AtMostFourStartsPerWindowOfUnscaledTime) {
  eng().time().setTimeScale(GetParam().timeScale);
  auto& s = sound({&clip(2.0)});
  auto& other = sound({&clip(2.0)});
  std::vector<Ops> started;
  // No frame passes between these five calls, so they all fall into one window. The first four
  // start and the fifth gets the empty handle.
  for (int i = 0; i < 5; ++i) started.push_back(s.play(1.0f, 0.0f));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(started[static_cast<std::size_t>(i)].isPlaying()) << i;
  EXPECT_EQ(started[4], Ops::empty());
  EXPECT_FALSE(started[4].isValid());
  EXPECT_TRUE(other.play(1.0f, 0.0f).isValid());  // assets never limit each other

  frames(1, 0.1f);
  EXPECT_EQ(s.play(1.0f, 0.0f), Ops::empty());  // still inside the window
  // 0.1 s + 0.15 s puts this play 0.25 s after the first four, past the window, while the call at
  // 0.1 s was still refused.
  frames(1, 0.15f);
  EXPECT_TRUE(s.play(1.0f, 0.0f).isValid());
  // The four early plays are still sounding: the limit counts starts, not sounds.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(started[static_cast<std::size_t>(i)].isPlaying()) << i;
}

INSTANTIATE_TEST_SUITE_P(Clocks, SoundStartLimitTest,
                         ::testing::Values(LimitCase{"Running", 1.0f}, LimitCase{"Paused", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundEffectsTest, PlayPicksClipPitchAndVolumeFromTheAsset) {
  auto& a = clip(0.5, 0.2f);
  auto& b = clip(0.5, 0.4f);
  auto& s = sound({&a, &b});
  // A range with equal ends leaves no room for variation, so the results can be compared exactly:
  // the volume is 0.8 asked for times 0.5 from the asset, which is 0.4.
  s.pitchRange = {1.5f, 1.5f};
  s.volumeRange = {0.5f, 0.5f};
  // The loop starts 40 sounds without a frame between them, which the default limit of four would
  // refuse. sourceOf would then be handed an empty handle.
  s.maxSimultaneousSounds = 100;
  bool sawA = false, sawB = false;
  // Forty tries make it practically certain that both clips turn up if the pick is an even one:
  // missing either has a chance of about 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    const Ops ops = s.play(0.8f, 0.0f);
    auto& src = sourceOf(ops);
    EXPECT_FLOAT_EQ(src.pitch(), 1.5f);
    EXPECT_FLOAT_EQ(src.volume(), 0.4f);
    EXPECT_FALSE(src.loop());
    sawA |= src.clip() == &a;
    sawB |= src.clip() == &b;
  }
  EXPECT_TRUE(sawA && sawB);
  EXPECT_FLOAT_EQ(s.maxAudioClipLength(), 0.5f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(SoundEffectsTest, DelayedPlayStartsOnTheAudioClockThroughTheGivenGroup) {
  engine::AudioMixer mixer("Main");
  auto& own = mixer.addGroup("Sfx");
  auto& engines = mixer.addGroup("Engines");
  auto& s = sound({&clip(0.1, 0.5f)});
  s.setGroup(&own);
  s.volumeRange = {1.0f, 1.0f};
  // Moves the audio clock off zero, so that the expected start depends on the clock as well as on
  // the delay. With the clock at 0.02 s the sound is due at frame 960 + 24000 = 24960.
  frames(1);
  const auto startFrame = static_cast<long>(dspTime() * kRate + 0.5 * kRate);
  const Ops ops = s.play(engines, 0.5f);  // volume 1, the caller's group
  auto& src = sourceOf(ops);
  EXPECT_EQ(src.outputAudioMixerGroup(), &engines);
  EXPECT_FLOAT_EQ(src.volume(), 1.0f);
  EXPECT_TRUE(src.isScheduled());
  // Forty frames are 0.8 s, enough for the 0.5 s wait and the 0.1 s clip with silence left over to
  // close the second run.
  frames(40);  // waiting counts as playing: the item stays in use until the sound has played
  const auto rs = runs();
  ASSERT_GE(rs.size(), 2u);
  EXPECT_EQ(rs[0].first, 0.0f);
  // Recording begins in SetUp, so the leading silence is exactly as long as the absolute start
  // frame.
  EXPECT_EQ(rs[0].second, startFrame);
  EXPECT_FLOAT_EQ(rs[1].first, 0.5f);
  EXPECT_EQ(rs[1].second, kRate / 10);

  const Ops plain = s.play(1.0f, 0.0f);  // no group of the caller's: the asset's own
  EXPECT_EQ(sourceOf(plain).outputAudioMixerGroup(), &own);
}

TEST_F(SoundEffectsTest, HandlesStopTheirOwnPlayOnly) {
  auto& s = sound({&clip(2.0)});
  s.maxSimultaneousSounds = 10;
  // The count ends one higher than it began because the first play had to make a new source, which
  // stop() then hands to the pool.
  const std::size_t freeAtStart = SoundInfo::pool()->freeCount();
  const Ops first = s.play(1.0f, 0.0f);
  first.stop();
  EXPECT_FALSE(first.isValid() && first.isPlaying());
  EXPECT_EQ(SoundInfo::pool()->freeCount(), freeAtStart + 1);  // back in the pool

  const Ops second = s.play(1.0f, 0.0f);  // reuses the same source
  EXPECT_EQ(second.pooledSound, first.pooledSound);
  // Both handles point at one source, and only the id tells them apart. Each reuse raises it by
  // one, which makes the older handle invalid and turns its stop() into a no-op instead of cutting
  // off the newer sound.
  EXPECT_EQ(second.id, first.id + 1);
  EXPECT_FALSE(first.isValid());
  first.stop();
  EXPECT_TRUE(second.isPlaying());
  Ops::empty().stop();  // harmless
  second.stop();
  EXPECT_FALSE(second.isPlaying());
}

TEST_F(SoundEffectsTest, FinishedPlayReturnsItsSourceToThePool) {
  auto& s = sound({&clip(0.05)});
  const Ops ops = s.play(1.0f, 0.0f);
  // Taken after the play has its source, so the later + 1 is that very source coming back.
  const std::size_t freeNow = SoundInfo::pool()->freeCount();
  // Two frames are 0.04 s, short of the 0.05 s clip. Two more make 0.08 s, so it has ended by
  // then.
  frames(2);
  EXPECT_TRUE(ops.isPlaying());
  frames(2);
  EXPECT_FALSE(ops.isPlaying());
  EXPECT_EQ(SoundInfo::pool()->freeCount(), freeNow + 1);
  EXPECT_FALSE(ops.pooledSound.get()->sceneObject().activeSelf());
  EXPECT_EQ(ops.pooledSound.get()->sceneObject().name(), "Pooled Audio Source");
}

TEST_F(SoundEffectsTest, SceneUnloadCutsOffPlaysTiedToIt) {
  auto& s = sound({&clip(5.0)});
  auto& levelScene = eng().scenes().createScene("Level");
  eng().scenes().setActiveScene(levelScene);
  // Without a PlayIn the sound is tied to the scene that is active when it starts, here Level.
  // Creating Other later does not change that.
  const Ops inActive = s.play(1.0f, 0.0f);
  const Ops everywhere = s.play(SoundInfo::PlayIn::allScenes(), 1.0f, 0.0f, ms::MixerGroupOpt());
  auto& other = eng().scenes().createScene("Other");
  const Ops inOther = s.play(SoundInfo::PlayIn::given(other), 1.0f, 0.0f, ms::MixerGroupOpt());
  frames(2);
  EXPECT_TRUE(inActive.isPlaying());

  eng().scenes().unloadScene(levelScene);
  // The clip lasts 5 s and the whole test runs for 0.1 s, so a play found stopped was cut off by
  // the unload and did not simply run out.
  frames(2);
  EXPECT_FALSE(inActive.isPlaying());
  EXPECT_TRUE(everywhere.isPlaying());
  EXPECT_TRUE(inOther.isPlaying());
  eng().scenes().unloadScene(other);
  frames(1);
  EXPECT_FALSE(inOther.isPlaying());
  EXPECT_TRUE(everywhere.isPlaying());
}

TEST_F(SoundEffectsTest, AssetWithoutClipsIsReportedAndPlaysNothing) {
  // Without this call TearDown would fail the test for the error that is checked below.
  expectLogProblems();
  auto& s = sound({});
  EXPECT_EQ(s.play(1.0f, 0.0f), Ops::empty());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "has no clips"));
}

TEST_F(SoundEffectsTest, PlayerUsesThePositionVolumeAndStopsOnDisable) {
  ms::SoundEffectPlayerBase::volumeFromPosition() = [](const engine::Vector3& p) { return p.x / 10.0f; };
  auto& s = sound({&clip(2.0)});
  auto& obj = eng().createObject("Horn");
  // The object is inactive while the component is added and filled in, so enabling it below finds
  // the asset and both flags already set.
  obj.setActive(false);
  obj.transform().setPosition({4.0f, 0.0f, 0.0f});
  auto& player = obj.addComponent<ms::SoundEffectPlayer>();
  player.soundInfo = engine::Handle<SoundInfo>(s);
  player.playOnEnable = true;
  player.stopOnDisable = true;

  obj.setActive(true);
  ASSERT_TRUE(player.audioOperationOpt.isSome());
  const Ops ops = player.audioOperationOpt.get();
  EXPECT_TRUE(ops.isPlaying());
  EXPECT_FLOAT_EQ(sourceOf(ops).volume(), 0.4f);

  // Replaces the kept handle with that of a second play at x = 7, hence 0.7. The first play goes
  // on, but the player no longer knows of it.
  player.playAtPosition({7.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(sourceOf(player.audioOperationOpt.get()).volume(), 0.7f);

  obj.setActive(false);
  EXPECT_FALSE(player.audioOperationOpt.isSome());
  EXPECT_TRUE(ops.isPlaying());  // only the last play is kept and stopped
  // Still two although one was just stopped: stopping does not take a start back from the count.
  EXPECT_EQ(SoundInfo::activeSounds().at(s.instanceId()), 2);

  auto& silent = eng().createObject("Nothing").addComponent<ms::SoundEffectPlayer>();
  silent.play();  // no asset set
  EXPECT_FALSE(silent.audioOperationOpt.isSome());
}

TEST_F(SoundEffectsTest, GroupPlayerStartsEveryEntryAfterItsDelay) {
  auto& a = sound({&clip(0.05, 0.2f)});
  auto& b = sound({&clip(0.05, 0.4f)});
  auto& group = eng().createObject("Fanfare").addComponent<ms::SoundEffectGroupPlayer>();
  // Delays are in milliseconds, so 300 is 0.3 s. The third entry has no asset.
  group.sounds = {{engine::Handle<SoundInfo>(a), com::quillbeam::WrenLib::Data::Duration(0)},
                  {engine::Handle<SoundInfo>(b), com::quillbeam::WrenLib::Data::Duration(300)},
                  {engine::Handle<SoundInfo>(), com::quillbeam::WrenLib::Data::Duration(0)}};
  group.playWithVolume(1.0f);
  // An entry without an asset keeps its place as an empty handle, so operations and sounds share
  // their indexes.
  ASSERT_EQ(group.audioOperations.size(), 3u);
  EXPECT_FALSE(sourceOf(group.audioOperations[0]).isScheduled());
  EXPECT_TRUE(sourceOf(group.audioOperations[1]).isScheduled());
  EXPECT_EQ(group.audioOperations[2], Ops::empty());
  frames(30);
  const auto rs = runs();
  ASSERT_GE(rs.size(), 4u);
  EXPECT_FLOAT_EQ(rs[0].first, 0.2f);
  EXPECT_EQ(rs[0].second, kRate / 20);
  // The clip of a is 2400 frames and the gap after it 12000, together 14400, which is 0.3 s at
  // 48000. The delay counts from the common start, not from the end of a.
  EXPECT_EQ(rs[0].second + rs[1].second, 3 * kRate / 10);  // b starts 0.3 s after a
  EXPECT_FLOAT_EQ(rs[2].first, 0.4f);

  group.playWithVolume(1.0f);
  // A copy, because stop() empties the player's own list. It also holds b, which is still waiting
  // for its delay and must be cancelled too.
  const auto kept = group.audioOperations;
  group.stop();
  EXPECT_TRUE(group.audioOperations.empty());
  for (const Ops& ops : kept) EXPECT_FALSE(ops.isPlaying());
}

TEST_F(SoundEffectsTest, SequencePlaysQueuedSoundsOneAfterAnother) {
  auto& a = sound({&clip(0.05, 0.1f)});
  auto& b = sound({&clip(0.07, 0.2f)});
  auto& c = sound({&clip(0.03, 0.3f)});
  ms::SoundSequence seq;
  // Nothing is playing yet, so a starts at once and never enters the queue. That leaves b and c as
  // the two waiting.
  seq.play(a);
  seq.play(b);
  seq.play(c);
  ASSERT_TRUE(seq.current().isSome());
  EXPECT_EQ(seq.queue().size(), 2u);
  // After 0.06 s the 0.05 s of a are over, but b has not left the queue yet. The queue is then b,
  // c and the new a, three entries.
  frames(3);
  seq.play(a);  // waits behind the others
  EXPECT_EQ(seq.queue().size(), 3u);
  frames(30);
  EXPECT_TRUE(seq.current().isNone());
  EXPECT_TRUE(seq.queue().empty());

  // Silent runs are the gaps between sounds and are dropped. The two plays of a stay separate
  // entries because b and c sound between them.
  std::vector<float> order;
  for (const auto& [lvl, n] : runs())
    if (lvl != 0.0f) order.push_back(lvl);
  EXPECT_EQ(order, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f}));
}

TEST_F(SoundEffectsTest, PlayIfSetSkipsMissingSounds) {
  auto& s = sound({&clip(1.0)});
  // An empty handle and an empty Option must both be skipped without touching the start counts.
  ms::SoundInfoExts::playIfSet(engine::Handle<SoundInfo>());
  ms::SoundInfoExts::playIfSet(com::quillbeam::WrenLib::Functional::Option<engine::Handle<SoundInfo>>());
  EXPECT_TRUE(SoundInfo::activeSounds().empty());
  ms::SoundInfoExts::playIfSet(
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<SoundInfo>>(engine::Handle<SoundInfo>(s)));
  ms::SoundInfoExts::playIfSet(engine::Handle<SoundInfo>(s), SoundInfo::PlayIn::allScenes(), 0.5f);
  EXPECT_EQ(SoundInfo::activeSounds().at(s.instanceId()), 2);
}

}  // namespace
}  // namespace sounds_test
