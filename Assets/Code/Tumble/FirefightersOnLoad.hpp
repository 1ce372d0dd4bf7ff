#pragma once

// FirefightersOnLoad: on a world, gives every fire of a loaded level that has no extinguishing sound of
// its own the world's one.

#include "Assets/Code/Models/IOnLevelLoad.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Tumble {

class FirefightersOnLoad final : public engine::Component, public Models::IOnLevelLoad {
 public:
  engine::Handle<modules::module_sounds::SoundInfo> extinguishedSound;

  void run() override;
  void fields(engine::FieldVisitor& v) override { v.field("extinguishedSound", extinguishedSound); }
};

}  // namespace Assets::Code::Tumble
