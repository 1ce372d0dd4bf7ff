#pragma once
// CameraShake: asks the current run's camera for one shake of `duration` seconds and `strength`; with no
// run it does nothing.

#include "engine/core/Component.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::LevelScripts {

class CameraShake final : public engine::Component {
 public:
  float duration = 0.5f;  // seconds
  float strength = 0.2f;  // radius of the camera's random offset (world units)

  void shake();

  void fields(engine::FieldVisitor& v) override {
    v.field("duration", duration);
    v.field("strength", strength);
  }
  static void editorMethods(engine::EditorMethodTable<CameraShake>& m) {
    m.method("shake", &CameraShake::shake);
  }
};

}  // namespace Assets::Code::LevelScripts
