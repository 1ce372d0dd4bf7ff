// ScreenEventSettingsButtonClick: show the settings screen. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventSettingsButtonClick final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventSettingsButtonClick>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventSettingsButtonClick>(new ScreenEventSettingsButtonClick());
    return one;
  }
  std::string className() const override { return "ScreenEventSettingsButtonClick"; }

 private:
  ScreenEventSettingsButtonClick() = default;
};

}  // namespace Assets::Code::Screens::Events
