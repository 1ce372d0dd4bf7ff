#include "Assets/Vendor/WrenLib/Components/Diagnostics/InfoWindow.hpp"

namespace com::quillbeam::WrenLib::Components {

void InfoWindow::onGUI() {
  if (!style_) {
    style_ = engine::GUI::skin().label;
    style_->textColor = {1, 1, 1, 1};
    style_->alignment = engine::TextAnchor::MiddleCenter;
  }
  engine::GUI::setColor(updateColorFn());
  startRect = engine::GUI::window(
      0, startRect,
      [this](int) {
        engine::GUI::label({0, 0, startRect.width, startRect.height}, text(), *style_);
        // Any point of the window starts a drag: the area is the whole screen in window coordinates.
        if (dragAllowed()) {
          constexpr float kAll = 1.0e6f;
          engine::GUI::dragWindow({-kAll, -kAll, 2 * kAll, 2 * kAll});
        }
      },
      "");
}

}  // namespace com::quillbeam::WrenLib::Components
