/*
 * Turns two hold buttons into one tilt value: each button's down and up events write its own
 * reactive float, and the sum of the two is read on demand.
 */
#include "Assets/Code/Screens/PlayUI/DualButtonModule.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
// An unset forwarder gives an empty list, leaving the button to its actions alone.
std::vector<engine::SceneObject*> objectOf(const engine::Handle<W::Components::ui::UIDownUpForwarder>& f) {
  if (!f) return {};
  return {&f->sceneObject()};
}
}  // namespace

DualButtonModule::Init::Init(engine::Component& host, DualButtonModule& backing_,
                             PlayUI::PlayUIButton::Actions leftActions,
                             PlayUI::PlayUIButton::Actions rightActions, Fn<bool> isActive)
    : backing(backing_),
      leftValue_(W::Reactive::RxRef<float>::a(0.0f)),
      rightValue_(W::Reactive::RxRef<float>::a(0.0f)) {
  left = PlayUI::PlayUIButton::create(host, objectOf(backing_.leftButton), std::move(leftActions), {},
                                      W::Functional::Option<Fn<bool>>(isActive));
  right = PlayUI::PlayUIButton::create(host, objectOf(backing_.rightButton), std::move(rightActions), {},
                                       W::Functional::Option<Fn<bool>>(isActive));
  // The callbacks share ownership of the values instead of capturing this. Separate values keep
  // overlapping holds right: left then right gives 1 - 1 = 0, and releasing left leaves -1.
  auto lv = leftValue_, rv = rightValue_;
  left->onDown()->subscribe(tracker_, [lv](const Unit&) { lv->setValue(1.0f); });
  left->onUp()->subscribe(tracker_, [lv](const Unit&) { lv->setValue(0.0f); });
  right->onDown()->subscribe(tracker_, [rv](const Unit&) { rv->setValue(-1.0f); });
  right->onUp()->subscribe(tracker_, [rv](const Unit&) { rv->setValue(0.0f); });
}

DualButtonModule::Init::~Init() {
  tracker_.Dispose();
}

// Changes only the visuals; whether presses count is decided by the isActive function given to
// both buttons.
void DualButtonModule::Init::enableButtons(bool enabled) {
  if (!backing) return;
  if (auto* o = backing->leftButtonVisual.get()) o->setActive(enabled);
  if (auto* o = backing->rightButtonVisual.get()) o->setActive(enabled);
}

}  // namespace Assets::Code::Screens
