// ScreenEventHomeClicked: back to the start screen. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventHomeClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventHomeClicked>& instance() {
    static const auto one = std::shared_ptr<const ScreenEventHomeClicked>(new ScreenEventHomeClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventHomeClicked"; }

 private:
  ScreenEventHomeClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
