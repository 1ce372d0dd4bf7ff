// ScreenEventAboutButtonClick: show the about screen. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventAboutButtonClick final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventAboutButtonClick>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventAboutButtonClick>(new ScreenEventAboutButtonClick());
    return one;
  }
  std::string className() const override { return "ScreenEventAboutButtonClick"; }

 private:
  ScreenEventAboutButtonClick() = default;
};

}  // namespace Assets::Code::Screens::Events
