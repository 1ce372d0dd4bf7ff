// SingleInstanceClick<Self>: a click event without data, pushed as its one shared instance.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

template <class Self>
class SingleInstanceClick : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const Self>& instance() {
    static const auto one = std::shared_ptr<const Self>(new Self());
    return one;
  }
};

}  // namespace Assets::Code::Screens::Events
