// ScreenEventNeedMorePremiumCurrency: open the shop on its gems tab. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventNeedMorePremiumCurrency final
    : public SingleInstanceClick<ScreenEventNeedMorePremiumCurrency> {
  friend SingleInstanceClick<ScreenEventNeedMorePremiumCurrency>;
  ScreenEventNeedMorePremiumCurrency() = default;
};

}  // namespace Assets::Code::Screens::Events
