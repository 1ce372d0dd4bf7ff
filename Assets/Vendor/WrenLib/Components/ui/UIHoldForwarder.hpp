// UIHoldForwarder: whether a pointer (any button) is held on a UI element, and where. `isHeldDown` is the
// press position of the latest new press, and empty once the last pointer is released; every frame while a
// pointer is held, the current position of the most recently pressed one is pushed on onHoldEveryFrame.
// Disabling the component forgets the pressed pointers and leaves isHeldDown as it was.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class UIHoldForwarder : public PointerDownUp {
 public:
  std::shared_ptr<Reactive::IRxVal<Functional::Option<engine::Vector2>>> isHeldDown() const { return held_; }
  std::shared_ptr<Reactive::IRxObservable<engine::Vector2>> onHoldEveryFrame() const { return everyFrame_; }

  void update() override;

 protected:
  void onPointerDownEvent(engine::PointerEventData& e) override;
  void onPointerUpEvent(engine::PointerEventData& e) override;

 private:
  std::shared_ptr<Reactive::RxRef<Functional::Option<engine::Vector2>>> held_ =
      Reactive::RxRef<Functional::Option<engine::Vector2>>::a(Functional::Option<engine::Vector2>());
  std::shared_ptr<Reactive::Subject<engine::Vector2>> everyFrame_ = Reactive::Subject<engine::Vector2>::a();
};

}  // namespace com::quillbeam::WrenLib::Components::ui
