// ScreenEventBuyBoxClicked: open the lottery when the box is affordable or free, else the not-enough-coins
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventBuyBoxClicked final : public SingleInstanceClick<ScreenEventBuyBoxClicked> {
  friend SingleInstanceClick<ScreenEventBuyBoxClicked>;
  ScreenEventBuyBoxClicked() = default;
};

}  // namespace Assets::Code::Screens::Events
