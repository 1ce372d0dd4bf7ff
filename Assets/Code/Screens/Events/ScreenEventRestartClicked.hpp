// ScreenEventRestartClicked: restart the level (back to the restart-tagged screen, then reload).
#pragma once

#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventRestartClicked final : public ScreenEventSimpleButtonClicked {
 public:
  ScreenEventRestartClicked(bool firstTimeExperience, std::string screenName)
      : firstTimeExperience(firstTimeExperience), screenName(std::move(screenName)) {}

  const bool firstTimeExperience;
  const std::string screenName;
};

}  // namespace Assets::Code::Screens::Events
