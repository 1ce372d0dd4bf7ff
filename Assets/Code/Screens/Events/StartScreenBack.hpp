// StartScreenBack: the back key on the start screen: the exit ad and the quit question. One shared instance.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class StartScreenBack final : public ScreenEventSimpleButtonClicked {
 public:
  static const std::shared_ptr<const StartScreenBack>& instance() {
    static const auto one = std::shared_ptr<const StartScreenBack>(new StartScreenBack());
    return one;
  }
  std::string className() const override { return "StartScreenBack"; }

 private:
  StartScreenBack() = default;
};

}  // namespace Assets::Code::Screens::Events
