/*
 * Builds message boxes by turning texts, button choices and optional callbacks into one
 * ModalDialog::run call over a shared pool of cloned dialogs. The short info and the question
 * differ in their buttons and in what closing does. The question that returns a future is a layer
 * over the plain question: its two buttons complete a promise, and the dialog object itself is not
 * handed out.
 */
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"

namespace Assets::Code::Screens::Factories {

namespace W = com::quillbeam::WrenLib;
using Dialog::BA_Code;
using Dialog::BA_NoOp;
using Dialog::ButtonActionPtr;
using Dialog::ButtonData;
using Dialog::ButtonType;
using Dialog::ModalDialog;
using W::Functional::Option;

namespace {
std::shared_ptr<Dialog::DialogPool> makePool(engine::Handle<engine::RectTransform> defaultParent,
                                             engine::Handle<DialogBinding> prefab) {
  return Dialog::DialogPool::a(Dialog::DialogPool::Init::withReparenting(
      "Dialog pool",
      [prefab]() -> engine::Handle<DialogBinding> {
        // The pool holds a handle and not the object, so the template is looked up whenever a new
        // dialog has to be cloned. A destroyed template ends in an exception here instead of a
        // null clone.
        auto* p = prefab.get();
        if (!p) throw std::runtime_error("DialogFactory: the dialog template is gone");
        return engine::Handle<DialogBinding>(W::Extensions::ComponentExts::clone(*p));
      },
      [defaultParent](const engine::Handle<DialogBinding>& b) {
        if (auto* d = b.get()) d->sceneObject().transform().setParent(defaultParent.get(), false);
      }));
}
}  // namespace

DialogFactory::DialogFactory(engine::Handle<engine::RectTransform> defaultParent,
                             engine::Handle<DialogBinding> dialogPrefab)
    : pool(makePool(std::move(defaultParent), std::move(dialogPrefab))) {}

std::shared_ptr<ModalDialog> DialogFactory::createShortInfo(const std::string& text,
                                                            const std::string& buttonText,
                                                            ButtonType buttonType, engine::Vector2 size,
                                                            Option<Act<>> action, bool showClose) {
  // Without an action the button gets the shared no-op, so the dialog receives a valid action
  // pointer either way.
  ButtonActionPtr a = action.isSome() ? ButtonActionPtr(std::make_shared<BA_Code>(action.get()))
                                      : ButtonActionPtr(BA_NoOp::instance());
  return ModalDialog::run(text, ModalDialog::Buttons(ButtonData(buttonText, buttonType, a)), pool,
                          BA_NoOp::instance(), showClose, size);
}

std::shared_ptr<ModalDialog> DialogFactory::createQuestion(const std::string& text, const ButtonData& yes,
                                                           const ButtonData& no,
                                                           Option<ButtonActionPtr> closeAction,
                                                           bool yesOnTheRightSide, engine::Vector2 size) {
  // Buttons are given from left to right, so yes on the right means no comes first.
  const auto buttons = yesOnTheRightSide ? ModalDialog::Buttons(no, yes) : ModalDialog::Buttons(yes, no);
  // One option decides two things: the action run on closing, and whether the close button is
  // shown at all. Without it the close action is the no-op.
  return ModalDialog::run(text, buttons, pool, closeAction.isSome() ? closeAction.get() : BA_NoOp::instance(),
                          closeAction.isSome(), size);
}

W::Concurrent::Future<bool> DialogFactory::createQuestion(const std::string& text, const std::string& yesText,
                                                          const std::string& noText,
                                                          Option<ButtonActionPtr> closeAction,
                                                          bool yesOnTheRightSide, engine::Vector2 size) {
  std::shared_ptr<W::Concurrent::Promise<bool>> promise;
  auto future = W::Concurrent::Future<bool>::async(promise);
  // Both lambdas hold the promise by shared pointer, so it lives as long as the dialog's buttons
  // do. tryComplete lets the first answer stand if a second click arrives.
  createQuestion(text, ButtonData(yesText, ButtonType::POSITIVE, std::make_shared<BA_Code>([promise] {
                                    promise->tryComplete(true);
                                  })),
                 ButtonData(noText, ButtonType::NEGATIVE,
                            std::make_shared<BA_Code>([promise] { promise->tryComplete(false); })),
                 std::move(closeAction), yesOnTheRightSide, size);
  return future;
}

}  // namespace Assets::Code::Screens::Factories
