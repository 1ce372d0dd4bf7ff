#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect
// stretches from the start to the value, the handle rect sits at the value (both through their anchors, in
// their parents' rects).
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool b);
  float value() const;
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float v);

  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void onEnable() override;
  void onRectTransformDimensionsChange() override { updateVisuals(); }
  void fields(FieldVisitor& v) override;

  void updateVisuals();

 private:
  int axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  }
  bool reverse() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateDrag(PointerEventData& e);

  Direction direction_ = Direction::LeftToRight;
  float min_ = 0, max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Vector2 offset_;
};

}  // namespace engine
