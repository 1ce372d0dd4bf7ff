#pragma once
// Plays one sound asset in the active scene and keeps the handle of its last play, so `stop` ends it.

#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class SoundEffectPlayer : public SoundEffectPlayerBase {
 public:
  // May be unset: then nothing plays.
  engine::Handle<SoundInfo> soundInfo;
  com::quillbeam::WrenLib::Functional::Option<SoundInfo::AudioOperations> audioOperationOpt;

  void playWithVolume(float volume) override;
  void stop() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
