// The buttons of a modal dialog: their kind (which template they use), what a press does once the dialog
// has closed, and their data. ModalDialog and ModalInputDialog name these as their own nested types.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Screens::Dialog {

enum class ButtonType : std::int32_t { POSITIVE = 0, NEGATIVE = 1 };
std::string toString(ButtonType t);
inline std::ostream& operator<<(std::ostream& o, ButtonType t) {
  return o << toString(t);
}

// What a button does; run after the dialog has slid out.
class ButtonAction {
 public:
  virtual ~ButtonAction() = default;
};
using ButtonActionPtr = std::shared_ptr<const ButtonAction>;

class BA_NoOp final : public ButtonAction {
 public:
  static const std::shared_ptr<const BA_NoOp>& instance();

 private:
  BA_NoOp() = default;
};

class BA_Code final : public ButtonAction {
 public:
  explicit BA_Code(Act<> onClick) : onClick(std::move(onClick)) {}
  const Act<> onClick;
};

struct ButtonCommonData {
  std::string text;
  ButtonType type = ButtonType::POSITIVE;
  WREN_RECORD(ButtonCommonData, text, type)
};

// A button of a modal dialog; a missing action does nothing.
struct ButtonData {
  ButtonCommonData common;
  ButtonActionPtr action;

  ButtonData() : action(BA_NoOp::instance()) {}
  ButtonData(ButtonCommonData common, ButtonActionPtr action = {})
      : common(std::move(common)), action(action ? std::move(action) : BA_NoOp::instance()) {}
  ButtonData(std::string text, ButtonType type, ButtonActionPtr action = {})
      : ButtonData(ButtonCommonData{std::move(text), type}, std::move(action)) {}
};

// A button of an input dialog: its action is computed from the typed text at the moment of the press.
struct InputButtonData {
  using Action = Fn<const std::string&, ButtonActionPtr>;
  ButtonCommonData common;
  Action action;

  InputButtonData() : action(noOp()) {}
  InputButtonData(ButtonCommonData common, Action action = {})
      : common(std::move(common)), action(action ? std::move(action) : noOp()) {}
  InputButtonData(std::string text, ButtonType type, Action action = {})
      : InputButtonData(ButtonCommonData{std::move(text), type}, std::move(action)) {}

  static const Action& noOp();
};

}  // namespace Assets::Code::Screens::Dialog
