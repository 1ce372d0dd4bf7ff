#pragma once
// Turns a sound file (WAV, OGG Vorbis, and whatever else SDL2_mixer reads) into float samples.
// WAV is read by SDL itself at the file's own rate and channel count; the other formats go through
// SDL2_mixer, which needs an open mixer and gives the samples in its output format (see SdlMixerContext).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/ClipData.hpp"

namespace engine {

// Both throw AudioDecodeError naming `name` (the path for files) and the reason.
std::shared_ptr<const ClipData> decodeAudioFile(const std::string& path);
std::shared_ptr<const ClipData> decodeAudio(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace engine
