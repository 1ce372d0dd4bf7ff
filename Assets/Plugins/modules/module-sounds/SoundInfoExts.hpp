#pragma once
// Playing a sound asset that may be missing: nothing happens without one.

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds::SoundInfoExts {

// In the active scene, at once.
void playIfSet(const engine::Handle<SoundInfo>& sound, float volume = 1.0f,
               const MixerGroupOpt& mixerGroup = MixerGroupOpt());
// At once.
void playIfSet(const engine::Handle<SoundInfo>& sound, const SoundInfo::PlayIn& playIn, float volume = 1.0f,
               const MixerGroupOpt& mixerGroup = MixerGroupOpt());
// In the active scene at volume 1, at once.
void playIfSet(const com::quillbeam::WrenLib::Functional::Option<engine::Handle<SoundInfo>>& sound);

}  // namespace Assets::modules::module_sounds::SoundInfoExts
