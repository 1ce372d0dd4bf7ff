#pragma once
// An optional mixer group as callers pass it: none means "the sound's own group" (sound assets) or
// "straight to the output" (the music source).

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

using MixerGroupOpt = com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::AudioMixerGroup>>;

// The group of an option; nullptr for none or a group that no longer exists.
inline engine::AudioMixerGroup* groupOf(const MixerGroupOpt& group) {
  return group.isSome() ? group.get().get() : nullptr;
}

}  // namespace Assets::modules::module_sounds
