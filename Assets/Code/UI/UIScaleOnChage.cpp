/*
 * Derives a uniform local scale from the element's rect when its dimensions change, looking up the
 * RectTransform on first need and again if the handle is no longer alive.
 */
#include "Assets/Code/UI/UIScaleOnChage.hpp"

#include <array>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::UI {

float UIScaleOnChage::currentSide() {
  if (!rt_.alive())
    rt_ = engine::Handle<engine::RectTransform>(sceneObject().getComponent<engine::RectTransform>());
  engine::RectTransform* rt = rt_.get();
  if (rt == nullptr) return 0;
  return constraintType == Type::ON_HEIGHT ? rt->rect().height : rt->rect().width;
}

void UIScaleOnChage::calculateTarget() {
  target = currentSide();
}

void UIScaleOnChage::onRectTransformDimensionsChange() {
  // Zero would be the divisor below. With a target of 200 and a side of 300 the scale is 1.5;
  // without a RectTransform the side counts as 0, and so does the scale.
  if (target == 0) return;
  const float s = currentSide() / target;
  transform().setLocalScale({s, s, s});
}

void UIScaleOnChage::fields(engine::FieldVisitor& v) {
  static constexpr std::array<engine::EnumEntry, 2> types{{{"ON_WIDTH", 0}, {"ON_HEIGHT", 1}}};
  v.field("constraintType", constraintType, types);
  v.field("target", target);
}

}  // namespace Assets::Code::UI
