#pragma once
// Registers the world and level components by name for data (with the code events and the chase camera).
namespace Assets::Code {
void registerLevelsTypes();
}
