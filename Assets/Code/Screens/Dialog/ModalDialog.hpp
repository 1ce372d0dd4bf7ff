// ModalDialog: a floating window with one or two buttons and an optional close button. It slides in
// (local Y from 1000 to its place), darkens what is behind it with the overlay, and waits for the first
// action: a button, the close button or the back key. It then stops listening, leaves the list of open
// dialogs, slides out (to local Y -1000) and only then runs the chosen button's code. Both slides take
// the binding's animation duration of unscaled time, so dialogs work while the game is paused.
//
// The open dialogs are kept in opening order; the back key closes the newest one as its close button
// would (`handleBack`, given to the screen controller so that an open dialog takes the back key).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Dialog/DialogButtons.hpp"
#include "Assets/Code/Screens/Dialog/FloatingWindow.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/These.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"

namespace Assets::Code::Screens::Dialog {

class ModalDialog : public FloatingWindow, public std::enable_shared_from_this<ModalDialog> {
 public:
  using ButtonType = Dialog::ButtonType;
  using ButtonAction = Dialog::ButtonAction;
  using BA_NoOp = Dialog::BA_NoOp;
  using BA_Code = Dialog::BA_Code;
  using ButtonCommonData = Dialog::ButtonCommonData;
  using ButtonData = Dialog::ButtonData;
  using Buttons = com::quillbeam::WrenLib::Functional::These<ButtonData, ButtonData>;
  using ActionStream = DialogBinding::ActionStream;
  using Unit = com::quillbeam::WrenLib::Functional::Unit;

  static std::shared_ptr<ModalDialog> run(const std::string& text, const Buttons& buttons,
                                          std::shared_ptr<DialogPool> pool, ButtonActionPtr closeAction,
                                          bool showClose = false, engine::Vector2 size = {0, 0});

  // Listens to the stream and the back key, slides in and joins the open dialogs.
  static void setup(const std::shared_ptr<ModalDialog>& dialog, ActionStream onButton);
  void startAnimation();
  // Stops listening, slides out; completed when the dialog is gone (its binding back in the pool).
  com::quillbeam::WrenLib::Concurrent::Future<Unit> close();

  // False when no modal dialog is open; else the newest one closes as by its close button.
  static bool handleBack();
  // The open modal dialogs in opening order.
  static std::vector<std::shared_ptr<ModalDialog>>& dialogList();
  static void resetForTests();

  const ButtonActionPtr closeAction;

  // A dialog still open when it goes (the game quitting over it) ends what it listens to.
  ~ModalDialog() override;

 protected:
  ModalDialog(std::shared_ptr<DialogPool> pool, ButtonActionPtr closeAction, engine::Vector2 size);

 private:
  void onAction(const ButtonActionPtr& action);

  ActionStream onButton;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> subscription;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<ButtonActionPtr>> onBack;
  engine::Vector3 restPosition_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> slideIn_;
  bool closing_ = false;
  com::quillbeam::WrenLib::Concurrent::Future<Unit> closed_;
};

// ModalInputDialog: a modal dialog with the text input shown; each button's action is computed from the
// typed text at the moment of the press.
class ModalInputDialog final : public ModalDialog {
 public:
  using ButtonData = Dialog::InputButtonData;
  using Buttons = com::quillbeam::WrenLib::Functional::These<ButtonData, ButtonData>;

  static std::shared_ptr<ModalInputDialog> runInput(const std::string& text, const std::string& placeholder,
                                                    const Buttons& buttons, std::shared_ptr<DialogPool> pool,
                                                    ButtonActionPtr closeAction, bool showClose = false,
                                                    engine::Vector2 size = {0, 0});

 private:
  using ModalDialog::ModalDialog;
};

}  // namespace Assets::Code::Screens::Dialog
