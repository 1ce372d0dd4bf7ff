/*
 * Feeds the decoder a WAV image built in memory, an Ogg file from the test data and input that is
 * no sound at all. Good input is checked for channels, length and sample values, bad input for the
 * one exception type that names its source.
 */
#include "engine/audio/ClipDecoder.hpp"

#include <gtest/gtest.h>

#include "engine/audio/AudioDecodeError.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace {

TEST(ClipDecoder, WavKeepsRateAndChannelsAndScalesToFloat) {
  const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767, 8192, -8192};  // 3 stereo frames
  auto clip = engine::decodeAudio(testsounds::wav16(pcm, 2, 22050), "stereo.wav");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 22050);
  ASSERT_EQ(clip->frames(), 3u);
  // Samples are divided by 32768, so 16384 gives 0.5 and -32768 exactly -1. The top value 32767
  // ends just short of 1, which is why it is compared with a tolerance.
  EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples[2], -1.0f);
  EXPECT_NEAR(clip->samples[3], 1.0f, 1e-4);
}

TEST(ClipDecoder, OggDecodesThroughTheMixerToItsLength) {
  auto clip = engine::decodeAudioFile(testsounds::dataPath("tone_22050_0_25s.ogg"));
  EXPECT_EQ(clip->channels, 2);  // SDL2_mixer hands out its output format
  EXPECT_NEAR(clip->lengthSeconds(), 0.25, 0.01);
  float peak = 0;
  for (float s : clip->samples) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.5f, 0.05f);  // the file is a sine of amplitude 0.5
}

TEST(ClipDecoder, UnreadableInputIsAnErrorNamingTheFile) {
  // The first has proper RIFF and WAVE tags but breaks off right after them, the second has no
  // known tag at all.
  const std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 1, 2, 3};
  const std::vector<std::uint8_t> noise{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const auto& bytes : {junk, noise}) {
    try {
      engine::decodeAudio(bytes, "broken.snd");
      ADD_FAILURE() << "decoded garbage";
    } catch (const engine::AudioDecodeError& e) {
      EXPECT_NE(std::string(e.what()).find("broken.snd"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(engine::decodeAudioFile("/nonexistent/missing.wav"), engine::AudioDecodeError);
}

}  // namespace
