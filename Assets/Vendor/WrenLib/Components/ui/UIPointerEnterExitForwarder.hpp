// UIPointerEnterExitForwarder: streams of the primary pointer entering and leaving a UI element, while the
// component is active and enabled; `isEntered` holds in between.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class UIPointerEnterExitForwarder : public engine::Component,
                                    public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler {
 public:
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onEnter() const { return enter_; }
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onExit() const { return exit_; }
  bool isEntered() const { return isEntered_; }

  void onPointerEnter(engine::PointerEventData& e) override;
  void onPointerExit(engine::PointerEventData& e) override;

 private:
  std::shared_ptr<Reactive::Subject<Functional::Unit>> enter_ = Reactive::Subject<Functional::Unit>::a();
  std::shared_ptr<Reactive::Subject<Functional::Unit>> exit_ = Reactive::Subject<Functional::Unit>::a();
  bool isEntered_ = false;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
