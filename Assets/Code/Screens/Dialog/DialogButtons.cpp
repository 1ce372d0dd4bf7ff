/*
 * Supplies the button kind's text and the shared do-nothing actions that stand in where a button
 * is given none.
 */
#include "Assets/Code/Screens/Dialog/DialogButtons.hpp"

namespace Assets::Code::Screens::Dialog {

std::string toString(ButtonType t) {
  switch (t) {
    case ButtonType::POSITIVE:
      return "POSITIVE";
    case ButtonType::NEGATIVE:
      return "NEGATIVE";
  }
  return std::to_string(static_cast<std::int32_t>(t));
}

const std::shared_ptr<const BA_NoOp>& BA_NoOp::instance() {
  // The private constructor is out of reach for std::make_shared, hence the explicit new.
  static const auto one = std::shared_ptr<const BA_NoOp>(new BA_NoOp());
  return one;
}

const InputButtonData::Action& InputButtonData::noOp() {
  static const Action f = [](const std::string&) -> ButtonActionPtr { return BA_NoOp::instance(); };
  return f;
}

}  // namespace Assets::Code::Screens::Dialog
