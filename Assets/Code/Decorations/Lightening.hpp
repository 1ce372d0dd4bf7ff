#pragma once
// Lightening: a sprite flash for scene events. The sprite starts invisible; `DoLightening` raises its alpha
// by lighteningStartTime / 1000 per frame up to 1, then lowers it by lighteningEndTime / 1000 per frame down
// to 0, and the flash ends. The steps are per frame, not per second.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code {

class Lightening : public engine::Component {
 public:
  float lighteningStartTime = 0.0f;
  float lighteningEndTime = 0.0f;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Color tempColor;
  bool allowToDoLightening = false;
  bool finishedStart = false;
  float savedStartTime = 0.0f;
  float savedEndTime = 0.0f;

  void DoLightening();
  void ResetLightening();
  void EditLighteningStartTime(float t) { lighteningStartTime = t; }
  void EditLighteningEndTime(float t) { lighteningEndTime = t; }
  void ResetLighteningTime();
  void ResetLighteningStart() { lighteningStartTime = savedStartTime; }
  void ResetLighteningEnd() { lighteningEndTime = savedEndTime; }

  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<Lightening>& t);
};

}  // namespace Assets::Code
