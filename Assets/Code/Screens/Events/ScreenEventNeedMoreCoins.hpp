// ScreenEventNeedMoreCoins: start the not-enough-coins flow. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventNeedMoreCoins final : public SingleInstanceClick<ScreenEventNeedMoreCoins> {
  friend SingleInstanceClick<ScreenEventNeedMoreCoins>;
  ScreenEventNeedMoreCoins() = default;
};

}  // namespace Assets::Code::Screens::Events
