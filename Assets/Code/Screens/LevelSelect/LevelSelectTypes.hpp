// Registers the component and data types of the world select and level select screens by name, for the
// templates in the data tree (world and level select, world and level buttons, scrolling, the
// finished-all-levels screen, text styles). Safe to call more than once.
#pragma once

namespace Assets::Code::Screens::LevelSelect {

void registerLevelSelectTypes();

}  // namespace Assets::Code::Screens::LevelSelect
