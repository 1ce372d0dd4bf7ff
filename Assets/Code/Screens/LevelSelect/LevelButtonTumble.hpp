// LevelButtonTumble: three alternative looks (locked, playable, next to play) with the number written on
// both the playable label and the locked look's own text.
#pragma once

#include "Assets/Code/Screens/LevelSelect/LevelButtonBase.hpp"

namespace Assets::Code::Screens::LevelSelect {

class LevelButtonTumble : public LevelButtonBase {
 public:
  engine::Handle<engine::SceneObject> inactive;
  engine::Handle<engine::SceneObject> unlocked;
  engine::Handle<engine::SceneObject> current;
  engine::Handle<engine::Text> inactiveText;

  void setWorld(const Models::WorldModel& world, Models::LevelId id) override;
  // Also writes the number into the locked look's text.
  void setLevelId(Models::LevelId id) override;
  void fields(engine::FieldVisitor& v) override {
    LevelButtonBase::fields(v);
    v.field("inactive", inactive);
    v.field("unlocked", unlocked);
    v.field("current", current);
    v.field("inactiveText", inactiveText);
  }
};

}  // namespace Assets::Code::Screens::LevelSelect
