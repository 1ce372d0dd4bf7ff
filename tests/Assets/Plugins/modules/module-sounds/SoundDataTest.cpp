/*
 * Checks that sound assets and sound components are read correctly from JSON. The fixture builds a
 * small data folder on disk with two generated WAV files and a mixer, and registers the types and
 * loaders. Each asset test then writes its own JSON and loads it by name through the shared
 * Resources. The component test needs no folder and reads straight from a parsed string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectGroupPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Plugins/modules/module-sounds/SoundsFixture.hpp"

namespace sounds_test {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono PCM WAV of `frames` frames at a constant level.
void writeWav(const fs::path& file, int frames, std::int16_t level) {
  std::vector<std::uint8_t> out;
  // Bytes are written lowest first, as WAV requires, by shifting; the result does not depend on
  // the byte order of the machine.
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto bytes = static_cast<std::uint32_t>(frames * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // This size covers what follows the field: 36 bytes of remaining header plus the samples.
  put32(36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);
  put16(1);
  put32(kRate);
  // Bytes per second: one channel of two bytes per sample.
  put32(kRate * 2);
  put16(2);
  put16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(bytes);
  for (int i = 0; i < frames; ++i) put16(static_cast<std::uint16_t>(level));
  // Binary mode keeps bytes that look like line ends unchanged. The temporary stream closes at the
  // end of the statement, so the file is complete when the function returns.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

void writeText(const fs::path& file, const std::string& text) {
  // The set-up creates just the Audio folder, so a file under Resources/Sounds needs its folder
  // made here.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class SoundDataTest : public SoundsFixture {
 protected:
  void SetUp() override {
    SoundsFixture::SetUp();
    const char* out = std::getenv("WREN_TEST_OUT");
    // One folder per test: ctest runs the tests of this file in parallel processes.
    root_ = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "module-sounds-data" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run that did not reach TearDown() would otherwise be found by the
    // loader.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Resources/Audio");
    // A tenth of a second of sound, the 0.1 that the test of the horn expects as its longest clip.
    writeWav(root_ / "Resources/Audio/horn.wav", kRate / 10, 8192);
    writeWav(root_ / "Resources/Audio/loop.wav", kRate / 2, 8192);
    writeText(root_ / "Resources/Audio/Main Mixer.json",
              R"({"kind": "asset", "type": "AudioMixer", "groups": [{"name": "Sfx", "parent": "Master"}]})");
    ms::registerSoundTypes();
    // Resources is shared by the whole process, so it is emptied before the loaders and the folder
    // of this test are added, and again in TearDown().
    engine::Resources::instance().clear();
    engine::registerAudioLoaders(engine::Resources::instance());
    eng().addModule<engine::DataModule>(root_);
  }
  void TearDown() override {
    engine::Resources::instance().clear();
    SoundsFixture::TearDown();
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(SoundDataTest, SoundAssetsLoadByNameWithTheirClipsGroupsAndRanges) {
  writeText(root_ / "Resources/Sounds/Horn.json", R"({
    "kind": "asset", "type": "SoundInfo", "_type": "Music",
    "group": {"mixer": {"asset": "Resources/Audio/Main Mixer.json"}, "group": "Sfx"},
    "clips": [{"asset": "Resources/Audio/horn.wav"}],
    "pitchRange": {"from": 0.9, "to": 1.1}, "maxSimultaneousSounds": 2, "delayBetweenSounds": 0.5})");
  // The curve keys are deliberately in reverse order of time, and _type and the lead-in are left
  // out to show their defaults.
  writeText(root_ / "Resources/Sounds/Engine.json", R"({
    "kind": "asset", "type": "ContinuousSoundInfo",
    "loop": {"asset": "Resources/Audio/loop.wav"}, "maxDistance": 80,
    "curve": {"keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]}})");

  // The name is relative to the Resources folder and has no file extension.
  auto* horn = engine::Resources::instance().load<ms::SoundInfo>("Sounds/Horn");
  ASSERT_NE(horn, nullptr) << log_.records().size();
  EXPECT_EQ(horn->type(), ms::AudioType::Music);
  ASSERT_EQ(horn->clips.size(), 1u);
  EXPECT_FLOAT_EQ(horn->maxAudioClipLength(), 0.1f);
  EXPECT_EQ(horn->pitchRange, com::quillbeam::WrenLib::Data::FRange(0.9f, 1.1f));
  EXPECT_EQ(horn->volumeRange, com::quillbeam::WrenLib::Data::FRange(1.0f, 1.0f));  // default kept
  EXPECT_EQ(horn->maxSimultaneousSounds, 2);
  EXPECT_FLOAT_EQ(horn->delayBetweenSounds, 0.5f);
  const auto ops = horn->play(1.0f, 0.0f);
  ASSERT_TRUE(ops.isPlaying());
  // The group from the JSON must reach the source that plays the sound, not just the asset.
  ASSERT_NE(ops.pooledSound.get()->audioSource().outputAudioMixerGroup(), nullptr);
  EXPECT_EQ(ops.pooledSound.get()->audioSource().outputAudioMixerGroup()->name(), "Sfx");

  auto* noise = engine::Resources::instance().load<ms::ContinuousSoundInfo>("Sounds/Engine");
  ASSERT_NE(noise, nullptr);
  EXPECT_EQ(noise->type(), ms::AudioType::Sound);
  EXPECT_FALSE(noise->optionalPreloop.alive());
  EXPECT_FLOAT_EQ(noise->maxDistance, 80.0f);
  EXPECT_FLOAT_EQ(noise->curve.evaluate(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(noise->curve.keys.front().time, 0.0f);  // keys sorted by time
  // No camera exists, so the distance is measured from the origin and is 0, where the curve gives
  // 1.
  EXPECT_FLOAT_EQ(noise->calculateVolume({0, 0, 0}), 1.0f);
}

TEST_F(SoundDataTest, AnUnknownTypeNameIsReportedWithItsField) {
  expectLogProblems();
  writeText(root_ / "Resources/Sounds/Bad.json",
            R"({"kind": "asset", "type": "SoundInfo", "_type": "Noise", "clips": []})");
  // A bad value in one field makes the whole load fail; the asset does not come back with a
  // default type.
  EXPECT_EQ(engine::Resources::instance().load<ms::SoundInfo>("Sounds/Bad"), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "_type"));
}

TEST(SoundComponentData, GroupEntriesReadTheirDelayInMilliseconds) {
  // The second entry is empty on purpose: it must still count as a sound, with a delay of 0.
  const auto json = nlohmann::json::parse(R"({"playOnEnable": true, "sounds": [{"_delay": 250}, {}]})");
  engine::DataReport report;
  ms::SoundEffectGroupPlayer group;
  engine::JsonFieldReader(json, report, "test", "/Fanfare").read(group);
  // Stops here with the text of the report if reading failed, before the entries are accessed.
  ASSERT_TRUE(report.ok()) << report.text();
  EXPECT_TRUE(group.playOnEnable);
  ASSERT_EQ(group.sounds.size(), 2u);
  EXPECT_EQ(group.sounds[0].delay().millis(), 250);
  EXPECT_EQ(group.sounds[1].delay().millis(), 0);
}

}  // namespace
}  // namespace sounds_test
