/*
 * Turns pointer events and polled gamepad presses into one set of down, up and click streams.
 * `create` gathers the forwarders of the touch objects, the constructor joins their streams with
 * two subjects for the gamepad, and `poll` pushes into those subjects when the pressed state
 * changes. `isControllerDown_` keeps the result of the last poll, which both the change test and
 * `isDown` read. `isActive` gates touch downs, touch clicks and the gamepad path, but not touch
 * releases.
 */
#include "Assets/Code/Screens/PlayUI/PlayUIButton.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using W::Components::UIDownScale;
using W::Components::ui::UIClickForwarder;
using W::Components::ui::UIDownUpForwarder;

std::shared_ptr<PlayUI::PlayUIButton> PlayUI::PlayUIButton::create(
    engine::Component& host, const std::vector<engine::SceneObject*>& objects, Actions actions,
    W::Functional::Option<std::vector<Fn<bool>>> extraHeld, W::Functional::Option<Fn<bool>> isActive) {
  std::vector<engine::Handle<UIDownScale>> scales;
  std::vector<engine::Handle<UIDownUpForwarder>> forwarders;
  std::vector<engine::Handle<UIClickForwarder>> clicks;
  for (engine::SceneObject* o : objects) {
    forwarders.emplace_back(W::Extensions::SceneObjectExts::EnsureComponent<UIDownUpForwarder>(*o));
    // An object without a `UIDownScale` leaves an empty handle here, which `simulateUITouch`
    // skips.
    scales.emplace_back(o->getComponent<UIDownScale>());
    clicks.emplace_back(W::Extensions::SceneObjectExts::EnsureComponent<UIClickForwarder>(*o));
  }
  Fn<bool> active = isActive.isSome() ? isActive.get() : Fn<bool>([] { return true; });
  std::shared_ptr<PlayUIButton> button(
      new PlayUIButton(std::move(scales), std::move(forwarders), std::move(clicks), std::move(active),
                       std::move(actions), extraHeld.isSome() ? extraHeld.get() : std::vector<Fn<bool>>{}));
  // The polling callback holds the button weakly so that it doesn't keep it alive: once the last
  // owner lets go, the lock fails and returning false ends the polling.
  std::weak_ptr<PlayUIButton> weak = button;
  button->polling_ = W::Concurrent::ASync::EveryFrame(host, [weak] {
    auto self = weak.lock();
    if (!self) return false;
    self->poll();
    return true;
  });
  return button;
}

PlayUI::PlayUIButton::PlayUIButton(std::vector<engine::Handle<UIDownScale>> scales,
                                   std::vector<engine::Handle<UIDownUpForwarder>> forwarders,
                                   std::vector<engine::Handle<UIClickForwarder>> clicks, Fn<bool> isActive_,
                                   Actions actions_, std::vector<Fn<bool>> extraHeld)
    : uiDownScales(std::move(scales)),
      downUpForwarders(std::move(forwarders)),
      isActive(std::move(isActive_)),
      actions(std::move(actions_)),
      extraHeld_(std::move(extraHeld)),
      controllerDown_(W::Reactive::Subject<Unit>::a()),
      controllerUp_(W::Reactive::Subject<Unit>::a()) {
  const Fn<bool> active = isActive;
  const auto onlyActive = [active](const Unit&) { return active(); };
  std::vector<Stream> downs, ups, clickStreams;
  for (const auto& f : downUpForwarders) {
    // Downs are filtered but ups are not: if the control turns inactive between a touch down and
    // its release, listeners still get the up and don't stay stuck in the pressed state.
    downs.push_back(Ops::filter(f->onDown(), onlyActive));
    ups.push_back(f->onUp());
  }
  for (const auto& c : clicks) clickStreams.push_back(Ops::filter(c->onClick(), onlyActive));
  downs.push_back(controllerDown_);
  ups.push_back(controllerUp_);
  clickStreams.push_back(controllerUp_);
  onDown_ = Ops::joinAll<Unit>(std::move(downs));
  onUp_ = Ops::joinAll<Unit>(std::move(ups));
  onClick_ = Ops::joinAll<Unit>(std::move(clickStreams));
}

PlayUI::PlayUIButton::~PlayUIButton() {
  if (polling_) polling_->Dispose();
}

// An inactive control counts as not pressed, so turning inactive during a held gamepad press
// produces the release on the next poll. A press held over three polls gives one down on the
// first, nothing on the next two, and the up on the fourth if it was let go by then.
void PlayUI::PlayUIButton::poll() {
  bool pressed = false;
  if (isActive()) {
    for (const engine::PlayerAction* a : actions)
      if (a != nullptr && a->isPressed()) {
        pressed = true;
        break;
      }
    if (!pressed)
      for (const auto& held : extraHeld_)
        if (held()) {
          pressed = true;
          break;
        }
  }
  if (pressed && !isControllerDown_) {
    controllerDown_->push(Unit{});
    isControllerDown_ = true;
    simulateUITouch(true);
  } else if (!pressed && isControllerDown_) {
    controllerUp_->push(Unit{});
    isControllerDown_ = false;
    simulateUITouch(false);
  }
}

bool PlayUI::PlayUIButton::isDown() const {
  if (!isActive()) return false;
  if (isControllerDown_) return true;
  for (const auto& f : downUpForwarders)
    if (f && f->isDown()) return true;
  return false;
}

void PlayUI::PlayUIButton::simulateUITouch(bool down) {
  for (const auto& s : uiDownScales) {
    if (!s || !s->isActiveAndEnabled()) continue;
    if (down)
      s->pointerDown();
    else
      s->pointerUp();
  }
}

}  // namespace Assets::Code::Screens
