// LevelButton: the plain level button: the world's button image, the number while the level can be played
// and the lock while it cannot; a playable button pulses (out of phase with its neighbours) and shrinks when
// pressed, a locked one is half transparent.
#pragma once

#include "Assets/Code/Screens/LevelSelect/LevelButtonBase.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::LevelSelect {

class LevelButton : public LevelButtonBase {
 public:
  engine::Handle<engine::Image> lockImage;
  engine::Handle<engine::Image> background;

  // The background's alpha on a locked button.
  static constexpr float lockedAlpha = 0.5859375f;
  // The idle pulse's time shift of the button at level index i.
  static float pulseTimeShift(int levelIndex);

  void setWorld(const Models::WorldModel& world, Models::LevelId id) override;
  void fields(engine::FieldVisitor& v) override {
    LevelButtonBase::fields(v);
    v.field("lockImage", lockImage);
    v.field("background", background);
  }
};

}  // namespace Assets::Code::Screens::LevelSelect
