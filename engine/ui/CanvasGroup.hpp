#pragma once
// Settings shared by a subtree: its alpha multiplies the alpha of every graphic below; `interactable` false
// makes the selectables below non-interactable; `blocksRaycasts` false lets pointers pass through the
// graphics below. Values combine with the groups above unless `ignoreParentGroups` is set.
#include "engine/core/Component.hpp"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void fields(FieldVisitor& v) override;
};

// What the enabled groups on `object` and above it allow.
struct CanvasGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
class SceneObject;
CanvasGroupState canvasGroupStateOf(const SceneObject& object);

}  // namespace engine
