#pragma once
// UIDownUp: whether at least one pointer (primary button or finger) is held on a UI element. It counts the
// pointers held, so the flag stays on until the last of several fingers is lifted; disabling the element
// clears it.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::UI {

class UIDownUp : public com::quillbeam::WrenLib::Components::ui::PointerDownUp {
 public:
  bool isDown() const { return isDownRx_->value(); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isDownRx() const { return isDownRx_; }
  std::int32_t downs() const { return downs_; }

  void onDisable() override;

 protected:
  void onPointerDownEvent(engine::PointerEventData& e) override;
  void onPointerUpEvent(engine::PointerEventData& e) override;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> isDownRx_ =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  std::int32_t downs_ = 0;
};

}  // namespace Assets::Code::UI
