#pragma once
// A view that moves its `content` rect inside the `viewport` rect (its own rect when none) by dragging and
// by the scroll wheel.
//
// Movement types: Unrestricted (anywhere), Elastic (may be pulled past the edges with growing resistance,
// and springs back over about `elasticity` seconds), Clamped (never past the edges). With `inertia` the
// content keeps the speed of the drag after release, slowing by the factor `decelerationRate` per second.
// The wheel moves it by scrollSensitivity per unit (up is positive); a view that scrolls on one axis only
// turns the other axis's scroll into its own. normalizedPosition is 0 at the left/bottom and 1 at the
// right/top. onValueChanged tells each frame the content moved (or the bounds changed).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class RectTransform;

// An axis-aligned box in the view's local space.
struct ScrollBounds {
  Vector2 center;
  Vector2 size;
  Vector2 min() const { return center - size * 0.5f; }
  Vector2 max() const { return center + size * 0.5f; }
  bool operator==(const ScrollBounds& o) const { return center == o.center && size == o.size; }
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  UIEvent<Vector2> onValueChanged;

  // Canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }

  RectTransform& viewRect() const;
  bool dragging() const { return dragging_; }
  // The content and view boxes as the last bounds update computed them (view-local space).
  const ScrollBounds& contentBounds() const { return contentBounds_; }
  const ScrollBounds& viewBounds() const { return viewBounds_; }

  void onInitializePotentialDrag(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;
  void onScroll(PointerEventData& e) override;

  void lateUpdate() override;
  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;

 protected:
  // Recomputes the content and view bounds; subclasses may extend it (it runs before every move).
  virtual void updateBounds();
  // Moves the content to an anchored position (only on the axes that scroll).
  virtual void setContentAnchoredPosition(Vector2 position);
  // How far the content, moved by `delta`, would be out of bounds (zero for Unrestricted).
  Vector2 calculateOffset(Vector2 delta) const;
  void setNormalizedPosition(float value, int axis);

 private:
  ScrollBounds computeContentBounds() const;
  void updatePrevData();

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  ScrollBounds contentBounds_, viewBounds_;
  ScrollBounds prevContentBounds_, prevViewBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
