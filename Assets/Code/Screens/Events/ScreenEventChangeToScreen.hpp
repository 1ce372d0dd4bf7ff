// ScreenEventChangeToScreen: hand over to the given screen (the daily reward screen when it is done).
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventChangeToScreen final : public ScreenEvent {
 public:
  explicit ScreenEventChangeToScreen(std::shared_ptr<GameUsableScreen> screen) : screen(std::move(screen)) {}
  std::string text() const override { return "ScreenEventChangeToScreen(" + toString(*screen) + ")"; }

  const std::shared_ptr<GameUsableScreen> screen;
};

}  // namespace Assets::Code::Screens::Events
