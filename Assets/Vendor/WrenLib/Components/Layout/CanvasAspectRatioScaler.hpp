// CanvasAspectRatioScaler: fits a design size into this element's rect. The target takes the largest
// uniform scale at which `originalWidth` x `originalHeight` fits inside the rect, and, by `stretchMode`,
// its width or height is widened so that the scaled target still spans the rect along that axis.
// Applied when the component starts and whenever its own rect changes size.
//
// CanvasAspectRatioScalerDown shrinks a target that came out below scale 1 a further step
// (`scaleGradientStrength`), leaving targets at scale 1 or more as they are.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"

namespace com::quillbeam::WrenLib::Components {

class CanvasAspectRatioScaler : public engine::Component {
 public:
  enum class StretchMode : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2 };

  engine::Handle<engine::RectTransform> target;
  // The design size that must fit, in canvas units.
  float originalWidth = 0;
  float originalHeight = 0;
  StretchMode stretchMode = StretchMode::None;

  // 1 / max(originalWidth / W, originalHeight / H) for a rect of W x H.
  float calculatedScale() const;

  void awake() override;
  void start() override { apply(); }
  void onRectTransformDimensionsChange() override;
  void fields(engine::FieldVisitor& v) override;

 protected:
  virtual void apply();
  engine::Handle<engine::RectTransform> _transform;

 private:
  // A target that is this element itself changes the rect it is fitted into; one pass per change.
  bool applying_ = false;
};

std::span<const engine::EnumEntry> enumEntries(CanvasAspectRatioScaler::StretchMode);

class CanvasAspectRatioScalerDown : public CanvasAspectRatioScaler {
 public:
  float scaleGradientStrength = 0.9f;
  void fields(engine::FieldVisitor& v) override;

 protected:
  void apply() override;
};

}  // namespace com::quillbeam::WrenLib::Components
