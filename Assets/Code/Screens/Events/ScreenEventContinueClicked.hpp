// ScreenEventContinueClicked: to the start screen, then on to the start target. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventContinueClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventContinueClicked>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventContinueClicked>(new ScreenEventContinueClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventContinueClicked"; }

 private:
  ScreenEventContinueClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
