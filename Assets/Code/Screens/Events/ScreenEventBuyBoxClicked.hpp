// ScreenEventBuyBoxClicked: open the lottery when the box is affordable or free, else the not-enough-coins
// flow. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventBuyBoxClicked final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const ScreenEventBuyBoxClicked>& instance() {
    static const auto one = std::shared_ptr<const ScreenEventBuyBoxClicked>(new ScreenEventBuyBoxClicked());
    return one;
  }
  std::string className() const override { return "ScreenEventBuyBoxClicked"; }

 private:
  ScreenEventBuyBoxClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
