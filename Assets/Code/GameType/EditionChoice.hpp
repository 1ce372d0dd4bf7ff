// The choice of edition: the main scene names the default edition through a DataForGameTypeReference; a
// developer setting (the game's `--edition <name>`) points every such reference in the editions folder at
// another edition, "Resources/Editions/<name>.json", before the main scene loads.
//
// Only the bare name of an edition asset in that folder is taken: letters, digits, '-' and '_', nothing that
// could name a path elsewhere.
#pragma once

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace engine {
class Resources;
}

namespace Assets::Code::GameType {

// The names of the edition assets in the editions folder of the data root, sorted.
std::vector<std::string> editionNames(engine::Resources& resources);

// Points the main scene's edition reference at the named edition. None when done, else the reason, naming
// the editions there are.
com::quillbeam::WrenLib::Functional::Option<std::string> chooseEdition(engine::Resources& resources,
                                                                       const std::string& name);

}  // namespace Assets::Code::GameType
