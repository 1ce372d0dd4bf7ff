#pragma once
// The placement of a UI element: a rectangle within its parent's rectangle.
//
// Anchors (normalised points of the parent's rect) mark where the element hangs: equal anchors pin it to a
// point, separate ones stretch it with the parent. The pivot (normalised point of the element's own rect)
// is the point that anchoredPosition places, measured from the anchor reference point (the anchors lerped
// by the pivot). sizeDelta is the size beyond the anchors' span:
//   rect size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect (local)   = (-pivot * size, size)
//   localPosition  = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// A parent that is not a rect transform has a rect of size zero at its origin.
//
// anchoredPosition is kept across changes of the parent's rect: when a rect's size or pivot changes, its
// children's local positions move to keep their anchored positions. A local position written through the
// plain Transform calls (setLocalPosition, setParent keeping the world position) is adopted: the anchored
// position becomes whatever places the element there.
//
// In data: {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
// "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}; "position" sets only z.
#include <array>

#include "engine/core/Rect.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 v);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 v);

  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 v);

  // The rectangle in the element's local space (its origin is the pivot).
  Rect rect() const;
  // The rect of the parent (zero-sized at its origin when the parent is not a rect transform or is absent).
  Rect parentRect() const;

  // Makes the rect `size` wide or tall with the anchors as they are (sizeDelta absorbs the difference).
  void setSizeWithCurrentAnchors(Axis axis, float size);
  // Hangs the element from one edge of its parent: `inset` from that edge, `size` along the axis; the
  // anchors of that axis move to the edge.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in local space, then world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onTransformParentChanged() override;
  void fields(FieldVisitor& v) override;

 private:
  // Takes a local position written from outside as the new anchored position.
  void sync() const;
  // Writes the local position from the anchored position.
  void apply();
  Vector2 anchorReference() const;
  // Runs a change that may move or resize the rect, then moves the children to keep their anchored
  // positions and tells the objects whose rect size changed.
  template <class F>
  void reshape(F&& change);
  void syncTree() const;
  void refreshChildren(Vector2 oldSize, Vector2 oldPivot);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchored_{};
  mutable Vector2 written_{};      // the local x, y this rect last wrote
  mutable bool placed_ = false;    // written_ holds a value
  mutable bool fromData_ = false;  // anchored_ came from data and wins over the local position
};

// The size of a rect changed: its object and its parent (for layouts) are told.
void notifyRectSizeChanged(RectTransform& rt);

}  // namespace engine
