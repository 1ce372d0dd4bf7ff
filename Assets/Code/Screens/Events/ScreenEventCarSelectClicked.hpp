// ScreenEventCarSelectClicked: back to car select. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventCarSelectClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventCarSelectClicked>& instance() {
    static const auto one =
        std::shared_ptr<const ScreenEventCarSelectClicked>(new ScreenEventCarSelectClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventCarSelectClicked"; }

 private:
  ScreenEventCarSelectClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
