// StartScreenBack: the back key on the start screen: the exit ad and the quit question. One shared instance.
#pragma once

#include "Assets/Code/Screens/Events/SingleInstanceClick.hpp"

namespace Assets::Code::Screens::Events {

class StartScreenBack final : public SingleInstanceClick<StartScreenBack> {
  friend SingleInstanceClick<StartScreenBack>;
  StartScreenBack() = default;
};

}  // namespace Assets::Code::Screens::Events
