// UIClickForwarder: the click stream of a UI element. A click (pointer down and up on the element) with the
// primary button (which touches also report) pushes one Unit while the component is active and enabled;
// other buttons push nothing.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class UIClickForwarder : public engine::Component, public engine::IPointerClickHandler {
 public:
  UIClickForwarder() : subject_(Reactive::Subject<Functional::Unit>::a()) {}

  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onClick() const { return subject_; }
  // A fresh, empty stream; subscribers of the old one hear no further clicks.
  void reset() { subject_ = Reactive::Subject<Functional::Unit>::a(); }

  void onPointerClick(engine::PointerEventData& e) override;

 private:
  std::shared_ptr<Reactive::Subject<Functional::Unit>> subject_;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
