#pragma once
// UIScaleOnChage: scales a UI element with its own width (or height), so that it is at scale 1 when that
// side is `target` canvas units long and grows or shrinks with it.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class RectTransform;
}

namespace Assets::Code::UI {

class UIScaleOnChage : public engine::Component {
 public:
  enum class Type : std::int32_t { ON_WIDTH = 0, ON_HEIGHT = 1 };

  Type constraintType = Type::ON_WIDTH;
  // The side's length at scale 1; must not be 0 (a 0 leaves the scale as it is).
  float target = 1.0f;

  // Takes the element's current side as `target` (for editing the element; the game never calls it).
  void calculateTarget();

  void onRectTransformDimensionsChange() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  float currentSide();
  engine::Handle<engine::RectTransform> rt_;
};

}  // namespace Assets::Code::UI
