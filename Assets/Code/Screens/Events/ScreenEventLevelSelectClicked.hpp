// ScreenEventLevelSelectClicked: back to level select. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventLevelSelectClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventLevelSelectClicked>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventLevelSelectClicked>(new ScreenEventLevelSelectClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventLevelSelectClicked"; }

 private:
  ScreenEventLevelSelectClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
