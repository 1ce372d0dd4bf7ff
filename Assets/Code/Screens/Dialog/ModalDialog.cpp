/*
 * Carries a modal dialog from opening to the chosen action. `run` and `runInput` build it and pass
 * the binding's stream to `setup`, which merges it with `onBack`, subscribes, starts the slide-in
 * and adds the dialog to a static list. The first action to arrive reaches `onAction`, which
 * closes the dialog, takes it off the list and leaves the action's code to the future from
 * `close`. The list holds owning references, so an open dialog lives on even if the caller drops
 * the returned pointer.
 */
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

namespace Assets::Code::Screens::Dialog {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Concurrent::Future;
using W::Concurrent::Promise;

namespace {
constexpr float kOffscreenY = 1000;

// Moves the object's local Y from `fromY` to `toY` over `seconds` of unscaled time, then runs `done`.
std::shared_ptr<FT::TweenManager> slide(engine::SceneObject& o, float fromY, float toY, float seconds,
                                        Act<> done) {
  // Only Y is animated; X and Z keep their current values. The object is put at `from` before the
  // tween plays, so it is not seen at its old place first.
  engine::Vector3 p = o.transform().localPosition();
  const engine::Vector3 from{p.x, fromY, p.z}, to{p.x, toY, p.z};
  o.transform().setLocalPosition(from);
  auto manager = FT::TweenManagerExts::managed(
      FT::Tweener<>::tweenLocalPosition(engine::Handle<engine::Transform>(o.transform()), from, to,
                                        FT::Eases::linear, seconds),
      FT::TweenTime::OnUpdateUnscaled);
  manager->addOnEndCallback([done = std::move(done)](const FT::TweenManager::Event&) {
    if (done) done();
  });
  manager->play();
  return manager;
}
}  // namespace

std::vector<std::shared_ptr<ModalDialog>>& ModalDialog::dialogList() {
  static std::vector<std::shared_ptr<ModalDialog>> list;
  return list;
}

// Drops the list's references without closing the dialogs or running their actions.
void ModalDialog::resetForTests() {
  dialogList().clear();
}

ModalDialog::ModalDialog(std::shared_ptr<DialogPool> pool, ButtonActionPtr closeAction_, engine::Vector2 size)
    : FloatingWindow(std::move(pool), size),
      closeAction(closeAction_ ? std::move(closeAction_) : BA_NoOp::instance()),
      onBack(W::Reactive::Subject<ButtonActionPtr>::a()) {}

ModalDialog::~ModalDialog() {
  if (subscription) subscription->unsubscribe();
  // Only the slide's subscriptions: the tween runner may already be gone at this point.
  if (slideIn_) slideIn_->tracker().Dispose();
}

std::shared_ptr<ModalDialog> ModalDialog::run(const std::string& text, const Buttons& buttons,
                                              std::shared_ptr<DialogPool> pool, ButtonActionPtr closeAction,
                                              bool showClose, engine::Vector2 size) {
  auto dialog = std::shared_ptr<ModalDialog>(new ModalDialog(std::move(pool), std::move(closeAction), size));
  // Passes the member rather than the parameter, which has been moved from; the constructor has
  // already replaced a null action with the no-op.
  auto stream = dialog->binding->setupForModalDialog(text, buttons, showClose, dialog->closeAction);
  setup(dialog, std::move(stream));
  return dialog;
}

std::shared_ptr<ModalInputDialog> ModalInputDialog::runInput(
    const std::string& text, const std::string& placeholder, const Buttons& buttons,
    std::shared_ptr<DialogPool> pool, ButtonActionPtr closeAction, bool showClose, engine::Vector2 size) {
  auto dialog =
      std::shared_ptr<ModalInputDialog>(new ModalInputDialog(std::move(pool), std::move(closeAction), size));
  auto stream =
      dialog->binding->setupForModalInputDialog(text, placeholder, buttons, showClose, dialog->closeAction);
  setup(dialog, std::move(stream));
  return dialog;
}

void ModalDialog::setup(const std::shared_ptr<ModalDialog>& dialog, ActionStream stream) {
  dialog->onButton = stream;
  // The dialog owns the subscription, so a strong pointer in its callback would make a cycle and
  // keep the dialog alive. Once the dialog is gone, the callback does nothing.
  std::weak_ptr<ModalDialog> weak = dialog;
  auto joined = W::Reactive::ObservableOps::join(stream, dialog->onBack);
  dialog->subscription = joined->subscribe(W::Functional::NoOpDisposableTracker::instance(),
                                           [weak](const ButtonActionPtr& action) {
                                             if (auto self = weak.lock()) self->onAction(action);
                                           });
  dialog->startAnimation();
  dialogList().push_back(dialog);
}

void ModalDialog::onAction(const ButtonActionPtr& action) {
  if (closing_) return;  // a second press in the same delivery
  // Erasing the list entry may drop the last outside reference, so `self` keeps the dialog alive
  // until this method ends.
  auto self = shared_from_this();
  auto closed = close();
  auto& list = dialogList();
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  closed.onComplete([action](const Unit&) {
    // Only BA_Code carries something to run. For BA_NoOp or a null action the cast gives null and
    // the dialog just closes.
    if (const auto* code = dynamic_cast<const BA_Code*>(action.get()); code && code->onClick) code->onClick();
  });
}

void ModalDialog::startAnimation() {
  engine::SceneObject& o = sceneObject();
  // The place to slide to is read before `slide` moves the object to its starting height. It
  // relies on the constructor's `setSize` having positioned the window.
  restPosition_ = o.transform().localPosition();
  slideIn_ = slide(o, kOffscreenY, restPosition_.y, binding->animationDuration(), {});
}

Future<ModalDialog::Unit> ModalDialog::close() {
  // A repeated call gets the same future and starts no second slide.
  if (closing_) return closed_;
  closing_ = true;
  if (subscription) subscription->unsubscribe();
  if (auto* overlay = binding->overlay().get()) overlay->setActive(false);
  // The slide-in may still be running, and two tweens would then both write the position. The way
  // out starts from the current height: a dialog stopped at Y 400 moves from 400 to -1000.
  if (slideIn_) slideIn_->stop();
  std::shared_ptr<Promise<Unit>> promise;
  closed_ = Future<Unit>::async(promise);
  auto self = shared_from_this();
  // The end callback holds `self`, so the dialog outlives its removal from the list until the
  // slide is over.
  slide(sceneObject(), sceneObject().transform().localPosition().y, -kOffscreenY,
        binding->animationDuration(), [self, promise] {
          promise->tryComplete(Unit{});
          self->Dispose();
        });
  return closed_;
}

bool ModalDialog::handleBack() {
  auto& list = dialogList();
  if (list.empty()) return false;
  // Copying the pointer matters: the push leads to `onAction`, which erases this entry from the
  // list while the call is still under way.
  auto top = list.back();
  top->onBack->push(top->closeAction);
  return true;
}

}  // namespace Assets::Code::Screens::Dialog
