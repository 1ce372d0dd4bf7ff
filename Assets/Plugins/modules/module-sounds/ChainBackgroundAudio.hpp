#pragma once
// A list of clips played one after another without gaps, round and round (ChainBackgroundPlayer).
//   {"kind": "asset", "type": "ChainBackgroundAudio", "chain": [{"asset": "Audio/a.ogg"}, ...]}

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::modules::module_sounds {

class ChainBackgroundAudio : public engine::DataAsset {
 public:
  // At least one clip.
  std::vector<engine::Handle<engine::AudioClip>> chain;

  void fields(engine::FieldVisitor& v) override { v.field("chain", chain); }
};

}  // namespace Assets::modules::module_sounds
