// ScreenEventStartScreenPlayClicked: the start screen's play, or the result screen's back key in the
// first-time experience: start the road to a level. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventStartScreenPlayClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventStartScreenPlayClicked>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventStartScreenPlayClicked>(new ScreenEventStartScreenPlayClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventStartScreenPlayClicked"; }

 private:
  ScreenEventStartScreenPlayClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
