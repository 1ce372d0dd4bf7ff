// DialogBinding: the component of the one dialog template, set up for each showing as a floating text
// window or as a modal dialog (with or without a text input). A modal set-up destroys the buttons of the
// binding's previous use, creates the new ones under the buttons container in order, and returns one
// stream of the actions pressed: the close button's, the first button's, the second button's.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Dialog/DialogButton.hpp"
#include "Assets/Code/Screens/Dialog/DialogButtons.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/These.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

class DialogBinding : public engine::Component {
 public:
  using ActionStream =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Dialog::ButtonActionPtr>>;
  template <class A, class B>
  using These = com::quillbeam::WrenLib::Functional::These<A, B>;

  // Editor fields.
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::SceneObject> _closeButton;
  DialogButtonPrefab _positiveButton;  // the templates of the two button kinds
  DialogButtonPrefab _negativeButton;
  engine::Handle<engine::Transform> _buttonsContainer;
  engine::Handle<engine::InputField> _input;
  engine::Handle<engine::SceneObject> _overlay;
  float _animationDuration = 0.4f;  // seconds of each slide

  // The buttons made by the last modal set-up of this binding.
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<DialogButton>> firstButtonOpt, secondButtonOpt;

  const engine::Handle<engine::SceneObject>& overlay() const { return _overlay; }
  float animationDuration() const { return _animationDuration; }

  void commonSetup(const std::string& text);
  void setupForFloatingWindow(const std::string& text);
  ActionStream setupForModalDialog(const std::string& text,
                                   const These<Dialog::ButtonData, Dialog::ButtonData>& buttons,
                                   bool showClose, const Dialog::ButtonActionPtr& closeAction);
  ActionStream setupForModalInputDialog(
      const std::string& text, const std::string& placeholder,
      const These<Dialog::InputButtonData, Dialog::InputButtonData>& buttons, bool showClose,
      const Dialog::ButtonActionPtr& closeAction);

  void fields(engine::FieldVisitor& v) override {
    v.field("_text", _text);
    v.field("_closeButton", _closeButton);
    v.field("_positiveButton", _positiveButton);
    v.field("_negativeButton", _negativeButton);
    v.field("_buttonsContainer", _buttonsContainer);
    v.field("_input", _input);
    v.field("_overlay", _overlay);
    v.field("_animationDuration", _animationDuration);
  }

 private:
  // One created button and the stream of its actions.
  struct Created {
    engine::Handle<DialogButton> button;
    ActionStream actions;
  };
  Created createButton(const Dialog::ButtonCommonData& common, Fn<Dialog::ButtonActionPtr> action);
  void prepare(const std::string& text, bool showClose, bool showInput);
  ActionStream finish(const Dialog::ButtonActionPtr& closeAction, Created first,
                      com::quillbeam::WrenLib::Functional::Option<Created> second);
};

}  // namespace Assets::Code::Screens
