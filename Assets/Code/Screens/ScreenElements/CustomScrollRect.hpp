// CustomScrollRect: the engine's scroll view that also says whether its content is wider (taller) than its
// view by more than 0.01 canvas units, as reactive flags kept up to date with every bounds update.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Assets::Code::Screens::ScreenElements {

class CustomScrollRect : public engine::ScrollRect {
 public:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> contentFitsHorizontal() const {
    return contentFitsHorizontal_;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> contentFitsVertical() const {
    return contentFitsVertical_;
  }
  // Recomputes the bounds now (also done before every move and each late update).
  void refreshBounds() { updateBounds(); }

  void onEnable() override;

 protected:
  void updateBounds() override;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> contentFitsHorizontal_ =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> contentFitsVertical_ =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
};

}  // namespace Assets::Code::Screens::ScreenElements
