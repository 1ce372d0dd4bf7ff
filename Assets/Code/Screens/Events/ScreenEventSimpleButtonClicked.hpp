// ScreenEventSimpleButtonClicked: the base of the click events; its text is the concrete class name in
// square brackets ("[ScreenEventHomeClicked]"), also for the click events with fields.
#pragma once

#include <string>

#include "Assets/Code/Screens/Events/ScreenEvent.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventSimpleButtonClicked : public ScreenEvent {
 public:
  std::string text() const override { return "[" + className() + "]"; }
  virtual std::string className() const = 0;
};

}  // namespace Assets::Code::Screens::Events
