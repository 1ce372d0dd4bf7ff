#pragma once
// The veil behind the menus: shown on screens that use the background while the selected world has
// colours for it, and tinted with that world's colours.

#include <functional>
#include <memory>

#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Models/WorldPlayValues.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace engine {
class Image;
}

namespace Assets::Code::Init {

namespace MenuBackgroundTypes {
template <class A>
using Rx = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<A>>;
using Screen = std::shared_ptr<Screens::GameUsableScreen>;
using WorldPtr = std::shared_ptr<Models::WorldModel>;
using Colors = com::quillbeam::WrenLib::Functional::Option<Models::WorldBackgroundColors>;
}  // namespace MenuBackgroundTypes

// The selected world's menu background colours; none for a world without them (or without data).
MenuBackgroundTypes::Colors menuBackgroundColors(const MenuBackgroundTypes::WorldPtr& world);

using MenuBackgroundColorsOf =
    std::function<MenuBackgroundTypes::Colors(const MenuBackgroundTypes::WorldPtr&)>;

// Wires both images for as long as the black one's object lives; either image may be missing.
void bindMenuBackground(const MenuBackgroundTypes::Rx<MenuBackgroundTypes::Screen>& activeScreen,
                        const MenuBackgroundTypes::Rx<MenuBackgroundTypes::WorldPtr>& selectedWorld,
                        engine::Image* blackBackground, engine::Image* whiteBackground,
                        MenuBackgroundColorsOf colorsOf = menuBackgroundColors);

}  // namespace Assets::Code::Init
