#pragma once
// TutorialVeil: the darkening over the customisation screen while its tutorial runs, with see-through holes.
// The veil fills its rect in its colour except where an active hole's rect lies, so the car and the button
// the hand points at stay bright (drawn as the rectangles around the holes, UI/HolePieces.hpp).

#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::CarCustomization {

class TutorialVeil final : public engine::Graphic {
 public:
  void setHoles(std::vector<engine::Handle<engine::RectTransform>> holes) { holes_ = std::move(holes); }
  // The holes' rects in the veil's local space: the active ones only, scale and position included.
  std::vector<engine::Rect> holeRects() const;
  // Holes follow their tweens: the mesh is rebuilt each frame while any hole is set.
  void lateUpdate() override;

 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override;

 private:
  std::vector<engine::Handle<engine::RectTransform>> holes_;
};

}  // namespace Assets::Code::Screens::CarCustomization
