// ScreenEventOpenBuyCoinsScreen: open the shop on its coins tab. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventOpenBuyCoinsScreen final : public SingleInstanceClick<ScreenEventOpenBuyCoinsScreen> {
  friend SingleInstanceClick<ScreenEventOpenBuyCoinsScreen>;
  ScreenEventOpenBuyCoinsScreen() = default;
};

}  // namespace Assets::Code::Screens::Events
