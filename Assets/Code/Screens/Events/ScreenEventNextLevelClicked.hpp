// ScreenEventNextLevelClicked: go to the next level, or to `goToOnNextPress` where the edition says so.
#pragma once

#include <string>

#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventNextLevelClicked final : public ScreenEventSimpleButtonClicked {
 public:
  explicit ScreenEventNextLevelClicked(
      com::quillbeam::WrenLib::Functional::Option<ScreensEnum> goToOnNextPress)
      : goToOnNextPress(goToOnNextPress) {}

  const com::quillbeam::WrenLib::Functional::Option<ScreensEnum> goToOnNextPress;
};

}  // namespace Assets::Code::Screens::Events
