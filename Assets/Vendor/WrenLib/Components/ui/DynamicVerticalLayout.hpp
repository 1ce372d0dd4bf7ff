// DynamicVerticalLayout: the places of a virtualised vertical list in a UI tree: the rect that clips the
// list (its mask) and the container the visible rows are put in (pivot at its top-left corner). The list
// logic that fills it lives with the list's owner.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class DynamicVerticalLayout : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> _scrollRect;
  engine::Handle<engine::RectTransform> _container;
  engine::Handle<engine::RectTransform> _maskRect;

  engine::RectTransform* maskRect() const { return _maskRect.get(); }
  engine::RectTransform* container() const { return _container.get(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_scrollRect", _scrollRect);
    v.field("_container", _container);
    v.field("_maskRect", _maskRect);
  }
};

}  // namespace com::quillbeam::WrenLib::Components::ui
