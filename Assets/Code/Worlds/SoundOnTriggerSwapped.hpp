#pragma once
// SoundOnTriggerSwapped: a theme swapper for sounds. When created it takes a random sound of its key from
// the level's theme; the first time a car body enters its trigger it plays that sound once.

#include <string>

#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code {

class SoundOnTriggerSwapped final
    : public SwapBaseSimple<WorldBindingLevelPart::SoundInfoArray,
                            engine::Handle<Assets::modules::module_sounds::SoundInfo>> {
 public:
  bool triggered = false;
  engine::Handle<Assets::modules::module_sounds::SoundInfo> soundInfo;

  const std::vector<WorldBindingLevelPart::SoundInfoArray>& extract(
      const WorldBindingLevelPart& t) const override {
    return t.assetSwapSoundInfo;
  }
  void awake(const engine::Handle<Assets::modules::module_sounds::SoundInfo>& sound) override {
    soundInfo = sound;
  }
  using SwapBaseSimple::awake;
  std::string typeName() const override { return "SoundOnTriggerSwapped"; }

  void onTriggerEnter2D(engine::Collider2D& other) override;
};

void registerSoundOnTriggerSwappedTypes();

}  // namespace Assets::Code
