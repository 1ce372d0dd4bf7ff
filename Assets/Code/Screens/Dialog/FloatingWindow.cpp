/*
 * Borrows a dialog binding from the pool, sizes it, and hands it back once on disposal.
 */
#include "Assets/Code/Screens/Dialog/FloatingWindow.hpp"

#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::Dialog {

// `pool` is declared before `binding`, so it is already set when `borrow` is called; the pool must
// not be null.
FloatingWindow::FloatingWindow(std::shared_ptr<DialogPool> pool_, engine::Vector2 size)
    : pool(std::move(pool_)), binding(pool->borrow()) {
  setSize(size);
}

std::shared_ptr<FloatingWindow> FloatingWindow::a(const std::string& text, std::shared_ptr<DialogPool> pool,
                                                  engine::Vector2 size) {
  auto w = std::shared_ptr<FloatingWindow>(new FloatingWindow(std::move(pool), size));
  w->binding->setupForFloatingWindow(text);
  return w;
}

void FloatingWindow::setSize(engine::Vector2 size) {
  // Both sides must be zero to get the default: (0, 200) is applied as given.
  const engine::Vector2 s = size.x == 0 && size.y == 0 ? DEFAULT_SIZE : size;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&sceneObject().transform())) {
    rt->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, s.x);
    rt->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, s.y);
    // Also brings back a reused window that an earlier modal slide left off screen.
    rt->setAnchoredPosition({0, 0});
  }
}

void FloatingWindow::Dispose() {
  if (released_ || !binding) return;
  released_ = true;
  pool->release(binding);
}

}  // namespace Assets::Code::Screens::Dialog
