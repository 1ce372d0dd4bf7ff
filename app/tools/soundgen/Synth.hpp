#pragma once
// Renders a sound description to 16-bit PCM and writes it as a WAV file. Everything is plain arithmetic on
// the description (noise comes from its seed), so the same description gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "SoundDescription.hpp"

namespace soundgen {

// Interleaved samples, `channels` per frame.
struct Pcm {
  std::vector<std::int16_t> samples;
  int channels = 1;
  int rate = 44100;
};

// A loop's frames run from its start to its end with no seam: it is rendered twice over and the second
// pass kept, with every steady tone and tremolo held to a whole number of cycles per loop and its noise
// repeating with the loop, so that what plays after the last frame is what the first frame continues.
Pcm render(const SoundDescription& sound);

// The bytes of a canonical WAV file (RIFF, "fmt " of PCM, "data").
std::vector<std::uint8_t> wavBytes(const Pcm& pcm);

}  // namespace soundgen
