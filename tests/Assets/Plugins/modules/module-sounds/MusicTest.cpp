/*
 * Checks the sound and music settings, the player that drives one background source, and the
 * player that runs a chain of clips. The settings are stored flags that the background player
 * listens to, so a change stops or starts the source at once, without a frame in between. Tests of
 * what is heard advance frames and then look at the output device or at the recorded runs of equal
 * level.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/BackgroundMusicPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/ChainBackgroundPlayer.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Plugins/modules/module-sounds/SoundsFixture.hpp"

namespace sounds_test {
namespace {

using ms::AudioSettings;
using ms::AudioType;

using SoundSettingsTest = SoundsFixture;

// The keys exist in the store once the flags have been read. audioEnabled() must return the very
// same flag objects as the two accessors, since pointers are compared here, not values.
TEST_F(SoundSettingsTest, FlagsDefaultOnPersistUnderTheirKeysAndMapFromTheType) {
  EXPECT_TRUE(AudioSettings::soundsEnabled()->value());
  EXPECT_TRUE(AudioSettings::musicEnabled()->value());
  EXPECT_TRUE(engine::PlayerPrefs::shared().hasKey("sounds-enabled"));
  EXPECT_TRUE(engine::PlayerPrefs::shared().hasKey("music-enabled"));
  EXPECT_EQ(AudioSettings::audioEnabled(AudioType::Sound), AudioSettings::soundsEnabled());
  EXPECT_EQ(AudioSettings::audioEnabled(AudioType::Music), AudioSettings::musicEnabled());

  AudioSettings::musicEnabled()->setValue(false);
  AudioSettings::resetForTests();  // read back from the store, as at the next start
  EXPECT_FALSE(AudioSettings::musicEnabled()->value());
  EXPECT_TRUE(AudioSettings::soundsEnabled()->value());
}

TEST_F(SoundSettingsTest, AnUnknownTypeThrowsWithAnEmptyName) {
  try {
    // No named type has the value 7, so the message ends right after the colon and the space.
    AudioSettings::audioEnabled(static_cast<AudioType>(7));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown enum type: ");
  }
}

// The main scene's looping background source and two music clips.
class BackgroundMusicTest : public SoundsFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because eng() and clip() belong to the fixture it prepares.
    SoundsFixture::SetUp();
    source_ = &eng().createObject("Main").addComponent<engine::AudioSource>();
    source_->setLoop(true);
    menu_ = &clip(2.0, 0.5f);
    level_ = &clip(2.0, 0.25f);
  }
  // Plain pointers to things the engine and the fixture keep; a test must not delete them.
  engine::AudioSource* source_ = nullptr;
  engine::AudioClip* menu_ = nullptr;
  engine::AudioClip* level_ = nullptr;
};

TEST_F(BackgroundMusicTest, PlaysTheDefaultClipAtOnceAndRestartsOnlyForANewClip) {
  // The constructor already starts the clip; no frame or further call is needed.
  ms::BackgroundMusicPlayer player(menu_, 0.8f, *source_);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(source_->clip(), menu_);
  EXPECT_FLOAT_EQ(source_->volume(), 0.8f);
  EXPECT_TRUE(source_->loop());  // the scene's settings stay
  frames(10);
  const float before = source_->time();
  EXPECT_GT(before, 0.1f);

  // Ten frames have moved the position to about 0.2 s. An unchanged position shows that passing
  // the same clip again does not restart it.
  player.changeClip(menu_);  // the clip already held
  EXPECT_FLOAT_EQ(source_->time(), before);

  player.changeClip(level_);
  EXPECT_EQ(source_->clip(), level_);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
  frames(1);
  // The peak is the level of the clip times the volume of the player, 0.25 * 0.8 = 0.2, so the
  // volume given at the start also applies to the new clip.
  EXPECT_FLOAT_EQ(device().lastPeak(), 0.25f * 0.8f);
}

TEST_F(BackgroundMusicTest, FollowsTheMusicSetting) {
  AudioSettings::musicEnabled()->setValue(false);
  ms::BackgroundMusicPlayer player(menu_, 0.6f, *source_);
  // Off at start: clip and volume in place, nothing playing.
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->clip(), menu_);
  EXPECT_FLOAT_EQ(source_->volume(), 0.6f);
  frames(3);
  EXPECT_EQ(device().audibleFrames(), 0);

  // Turning the setting on starts the clip that was put in place while it was off, from position
  // 0.
  AudioSettings::musicEnabled()->setValue(true);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
  frames(5);
  // In the last block sent to the device the audible frames equal the total, so the music fills it
  // without a gap.
  EXPECT_EQ(device().lastAudibleFrames(), device().lastFrames());

  AudioSettings::musicEnabled()->setValue(false);
  EXPECT_FALSE(source_->isPlaying());
  // The clip is exchanged even though nothing plays, so the next time the setting is turned on the
  // new clip starts and not the old one.
  player.changeClip(level_);  // a new clip while off stays stopped
  EXPECT_EQ(source_->clip(), level_);
  EXPECT_FALSE(source_->isPlaying());

  AudioSettings::musicEnabled()->setValue(true);  // on again: from the beginning
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);

  // Sound effects are another setting.
  AudioSettings::soundsEnabled()->setValue(false);
  EXPECT_TRUE(source_->isPlaying());
}

TEST_F(BackgroundMusicTest, MixerGroupChangesRouteAndReapplyTheVolume) {
  engine::AudioMixer mixer("Main");
  auto& forest = mixer.addGroup("Forest");
  auto& desert = mixer.addGroup("Desert");
  ms::BackgroundMusicPlayer player(menu_, 0.7f, *source_);
  source_->setVolume(0.1f);  // until the first group change, nothing re-applies the volume
  EXPECT_EQ(source_->outputAudioMixerGroup(), nullptr);

  player.changeMixerGroup(ms::MixerGroupOpt(engine::Handle<engine::AudioMixerGroup>(forest)));
  EXPECT_EQ(source_->outputAudioMixerGroup(), &forest);
  EXPECT_FLOAT_EQ(source_->volume(), 0.7f);

  // The volume is disturbed once more so that the second group change, too, has something to
  // restore.
  source_->setVolume(0.1f);
  player.changeMixerGroup(ms::MixerGroupOpt(engine::Handle<engine::AudioMixerGroup>(desert)));
  EXPECT_EQ(source_->outputAudioMixerGroup(), &desert);
  EXPECT_FLOAT_EQ(source_->volume(), 0.7f);

  // An empty option clears the routing instead of keeping the previous group.
  player.changeMixerGroup(ms::MixerGroupOpt());  // a world without a group of its own
  EXPECT_EQ(source_->outputAudioMixerGroup(), nullptr);
  EXPECT_TRUE(source_->isPlaying());  // routing does not restart the music
}

TEST_F(BackgroundMusicTest, DisposedPlayerLeavesTheSourceAlone) {
  ms::BackgroundMusicPlayer player(menu_, 0.5f, *source_);
  // After Dispose() the player no longer reacts to the setting and ignores new clips, so the
  // source goes on with what it was playing.
  player.Dispose();
  AudioSettings::musicEnabled()->setValue(false);
  EXPECT_TRUE(source_->isPlaying());
  player.changeClip(level_);
  EXPECT_EQ(source_->clip(), menu_);
}

// The clips of one chain in playing order. Their levels differ within a chain, which lets a run in
// the output be matched to its clip.
struct ChainCase {
  const char* name;
  std::vector<std::pair<double, float>> clips;  // seconds, level
};

class ChainBackgroundTest : public SoundsFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainBackgroundTest, PlaysTheChainRoundAndRoundWithoutGaps) {
  const ChainCase& c = GetParam();
  auto& chain = asset<ms::ChainBackgroundAudio>("chain");
  double cycle = 0;
  for (const auto& [seconds, lvl] : c.clips) {
    chain.chain.emplace_back(&clip(seconds, lvl));
    cycle += seconds;
  }
  auto& player = eng().createObject("Chain").addComponent<ms::ChainBackgroundPlayer>();
  player.init(chain);
  // Two and a half cycles are played so that the two cycles compared below are complete; a last
  // run cut off by the end of the test lies beyond them. Three clips make a cycle of 0.12 s, or
  // about 15 frames plus one.
  frames(static_cast<int>(2.5 * cycle / 0.02) + 1);

  // Two full cycles, clip after clip, each for exactly its length, with nothing silent in between.
  const auto rs = runs();
  // Repeats of a single clip have the same level and merge, so its length is checked as a minimum:
  // two cycles of 0.05 s are 0.1 s of sound.
  if (c.clips.size() == 1) {  // one unbroken run of the clip's level
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_NEAR(rs[0].first, c.clips[0].second, 1e-6);
    EXPECT_GE(rs[0].second, static_cast<long>(2 * cycle * kRate));
    return;
  }
  ASSERT_GE(rs.size(), 2 * c.clips.size());
  for (std::size_t i = 0; i < 2 * c.clips.size(); ++i) {
    // The index wraps round, so with three clips run 3 must be the first clip again.
    const auto& [seconds, lvl] = c.clips[i % c.clips.size()];
    EXPECT_NEAR(rs[i].first, lvl, 1e-6) << "run " << i;
    // Lengths are compared to the sample. A clip of 0.03 s ends in the middle of a 0.02 s frame,
    // so a change made only at frame boundaries would give a wrong count.
    EXPECT_EQ(rs[i].second, static_cast<long>(seconds * kRate)) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainBackgroundTest,
                         ::testing::Values(ChainCase{"OneClip", {{0.05, 0.3f}}},
                                           ChainCase{"ThreeClips",
                                                     {{0.03, 0.1f}, {0.05, 0.2f}, {0.04, 0.3f}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundsFixture, ChainBackgroundWithoutClipsIsReportedAndPlaysNothing) {
  expectLogProblems();
  auto& chain = asset<ms::ChainBackgroundAudio>("empty chain");
  auto& player = eng().createObject("Chain").addComponent<ms::ChainBackgroundPlayer>();
  player.init(chain);
  frames(3);
  // The message carries the name of the asset, which tells which chain is empty.
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "'empty chain' has no clips"));
  EXPECT_EQ(device().audibleFrames(), 0);
}

}  // namespace
}  // namespace sounds_test
