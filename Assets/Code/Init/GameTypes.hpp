#pragma once
// Every type the game's data is written in (components, data assets, their editor checks) and the loaders
// of its files, registered once: the game and the data check read the same vocabulary. Also sets the main
// controller's screens part to the game's own (GameScreensPart).

namespace Assets::Code::Init {

void registerGameTypes();

}  // namespace Assets::Code::Init
