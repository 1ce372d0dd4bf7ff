// DialogFactory: the one factory of the game's message boxes, over the pooled dialog template. Dialogs
// appear under the default parent; the pool ("Dialog pool") survives scene loads.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::Factories {

class DialogFactory {
 public:
  DialogFactory(engine::Handle<engine::RectTransform> defaultParent,
                engine::Handle<DialogBinding> dialogPrefab);

  // One button; the close button and the back key do nothing but close.
  std::shared_ptr<Dialog::ModalDialog> createShortInfo(
      const std::string& text, const std::string& buttonText = "Close",
      Dialog::ButtonType buttonType = Dialog::ButtonType::NEGATIVE, engine::Vector2 size = {0, 0},
      com::quillbeam::WrenLib::Functional::Option<Act<>> action = {}, bool showClose = false);

  // Two buttons, no then yes when yes is on the right; the close button is shown when a close action is
  // given.
  std::shared_ptr<Dialog::ModalDialog> createQuestion(
      const std::string& text, const Dialog::ButtonData& yes, const Dialog::ButtonData& no,
      com::quillbeam::WrenLib::Functional::Option<Dialog::ButtonActionPtr> closeAction = {},
      bool yesOnTheRightSide = true, engine::Vector2 size = {0, 0});

  // True for yes, false for no. Closing by the close button or the back key runs only the close action:
  // the future then stays incomplete unless that action completes it otherwise.
  com::quillbeam::WrenLib::Concurrent::Future<bool> createQuestion(
      const std::string& text, const std::string& yesText = "Yes", const std::string& noText = "No",
      com::quillbeam::WrenLib::Functional::Option<Dialog::ButtonActionPtr> closeAction = {},
      bool yesOnTheRightSide = true, engine::Vector2 size = {0, 0});

  const std::shared_ptr<Dialog::DialogPool> pool;
};

}  // namespace Assets::Code::Screens::Factories
