#pragma once
// TutorialVeil: the darkening over the customisation screen while its tutorial runs, with see-through holes.
// The veil fills its rect in its colour except where an active hole's rect lies, so the car and the button
// the hand points at stay bright. The canvas has no inverted masks, so the veil is drawn as the rectangles
// around the holes: the rect is cut into a grid along the holes' edges and every cell outside all holes is
// filled.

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

  // The cells of `outer` outside every one of `holes`, as rectangles (merged along each row).
  static std::vector<engine::Rect> piecesAround(const engine::Rect& outer,
                                                const std::vector<engine::Rect>& holes);

 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override;

 private:
  std::vector<engine::Handle<engine::RectTransform>> holes_;
};

}  // namespace Assets::Code::Screens::CarCustomization
