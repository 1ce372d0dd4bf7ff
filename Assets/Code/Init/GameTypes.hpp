#pragma once
// Every type the game's data is written in (components, data assets, their editor checks) and the loaders
// of its files, registered once: the game and the data check read the same vocabulary.

namespace Assets::Code::Init {

void registerGameTypes();

}  // namespace Assets::Code::Init
