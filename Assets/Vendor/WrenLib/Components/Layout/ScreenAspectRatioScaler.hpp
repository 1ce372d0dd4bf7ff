// ScreenAspectRatioScaler: shrinks its object on screens narrower than a design aspect ratio. Each frame
// in which the screen size differs from the last one seen, the local scale becomes (k, k, k) with
// k = min(1, (width / height) / (originalAspectRatio.x / originalAspectRatio.y)).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Components {

class ScreenAspectRatioScaler : public engine::Component {
 public:
  engine::Vector2 originalAspectRatio{16, 9};
  engine::Vector2 lastKnownScreenSize{0, 0};

  void update() override;
  void fields(engine::FieldVisitor& v) override { v.field("originalAspectRatio", originalAspectRatio); }
};

// The screen size in pixels as the UI sees it: the render device's, else the input's.
engine::Vector2 currentScreenSize(const engine::Engine& engine);

}  // namespace com::quillbeam::WrenLib::Components
