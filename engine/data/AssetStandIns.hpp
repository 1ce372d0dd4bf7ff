#pragma once
// What the resource store gives in place of a file that a data path names but that is missing or cannot be
// loaded (a placeholder picture, silence), so that one bad asset does not keep the scene, template or data
// asset naming it from loading. Each file stood in for is logged once, as an error naming it and why.

#include <string>
#include <vector>

#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"

namespace engine {

// `standIn` makes an object of the type asked for a file of this extension (".png"), or nullptr when it
// cannot (the problem is then reported as before); `shownAs` says what the player gets ("it plays as
// silence").
void addAssetStandIn(std::string extension, std::string shownAs, Resources::Loader standIn);

// The files stood in for since the store was last cleared, each with why and what stands in for it.
std::vector<DataIssue> assetStandIns();

}  // namespace engine
