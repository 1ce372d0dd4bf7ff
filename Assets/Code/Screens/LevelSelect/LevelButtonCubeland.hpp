// LevelButtonCubeland: a level button whose image takes the "current" material on the next level to play
// and the "unlocked" one on the other playable levels; a locked button keeps its material.
#pragma once

#include <memory>

#include "Assets/Code/Screens/LevelSelect/LevelButtonBase.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::LevelSelect {

class LevelButtonCubeland : public LevelButtonBase {
 public:
  engine::Handle<engine::Image> buttonImage;
  std::shared_ptr<engine::Material> unlocked;
  std::shared_ptr<engine::Material> current;
  // The press effect, on exactly while the level can be played.
  engine::Handle<com::quillbeam::WrenLib::Components::UIDownScale> downScaleWithSound;

  void setWorld(const Models::WorldModel& world, Models::LevelId id) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Screens::LevelSelect
