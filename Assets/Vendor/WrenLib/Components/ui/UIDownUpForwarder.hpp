// UIDownUpForwarder: streams of presses and releases of the primary button on a UI element, while the
// component is active and enabled. `isDown` holds from a press to the next release; disabling the component
// while it holds pushes a release first, so a listener never sees a control stuck down.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class UIDownUpForwarder : public PointerDownUp {
 public:
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onDown() const { return down_; }
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onUp() const { return up_; }
  bool isDown() const { return isDown_; }

  void onDisable() override;

 protected:
  void onPointerDownEvent(engine::PointerEventData& e) override;
  void onPointerUpEvent(engine::PointerEventData& e) override;

 private:
  std::shared_ptr<Reactive::Subject<Functional::Unit>> down_ = Reactive::Subject<Functional::Unit>::a();
  std::shared_ptr<Reactive::Subject<Functional::Unit>> up_ = Reactive::Subject<Functional::Unit>::a();
  bool isDown_ = false;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
