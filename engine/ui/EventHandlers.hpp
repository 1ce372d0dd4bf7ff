#pragma once
// The pointer events a component can take, one small interface each. The event system sends an event to
// the object under the pointer and, when none of its active components takes it, up the parent chain to the
// first object that does.
#include "engine/ui/PointerEventData.hpp"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& e) = 0;
};
// At the press, to the object that would take a drag.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};
// The release of a drag, to the object under the pointer.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void onDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void onScroll(PointerEventData& e) = 0;
};

}  // namespace engine
