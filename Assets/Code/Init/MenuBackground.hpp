#pragma once
// The veil behind the menus: shown on screens that use the background while the selected world has
// colours for it, and tinted with that world's colours.

#include <functional>

#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"

namespace engine {
class Image;
}

namespace Assets::Code::Init {

// The selected world's menu background colours; none for a world without them (or without data).
ScreensPart::Option<WorldBinding::BackgroundColors> menuBackgroundColors(const ScreensPart::WorldPtr& world);

using MenuBackgroundColorsOf =
    std::function<ScreensPart::Option<WorldBinding::BackgroundColors>(const ScreensPart::WorldPtr&)>;

// Wires both images for as long as the black one's object lives; either image may be missing.
void bindMenuBackground(const ScreensPart::Rx<ScreensPart::Screen>& activeScreen,
                        const ScreensPart::Rx<ScreensPart::WorldPtr>& selectedWorld,
                        engine::Image* blackBackground, engine::Image* whiteBackground,
                        MenuBackgroundColorsOf colorsOf = menuBackgroundColors);

}  // namespace Assets::Code::Init
