// SlideTickerForwarder: turns a primary-button drag into whole ticks of `tickDistance` screen pixels per
// axis. Each drag step pushes the ticks covered since the anchor (when either is non-zero) and moves the
// anchor by them, keeping the remainder, so a slow drag gives one tick per tickDistance travelled. A
// tickDistance of 0 or less gives no ticks.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Data/Point2D.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class SlideTickerForwarder : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler {
 public:
  float tickDistance = 10.0f;  // screen pixels

  std::shared_ptr<Reactive::IRxObservable<Data::Point2D>> onSlideTick() const { return ticks_; }
  engine::Vector2 anchor() const { return anchor_; }

  void onBeginDrag(engine::PointerEventData& e) override;
  void onDrag(engine::PointerEventData& e) override;
  // The drag step itself, from the pointer's position.
  void dragTo(engine::Vector2 position);

  void fields(engine::FieldVisitor& v) override { v.field("tickDistance", tickDistance); }

 private:
  std::shared_ptr<Reactive::Subject<Data::Point2D>> ticks_ = Reactive::Subject<Data::Point2D>::a();
  engine::Vector2 anchor_;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
