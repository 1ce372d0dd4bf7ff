#pragma once
// `game --validate-data`: reads every scene, template and data asset of the data tree as the game would,
// builds them, runs the editor's checks of their objects, and reports each problem with its file, object
// and field.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/data/DataReport.hpp"

namespace engine {
class Engine;
}
namespace Assets::Code::Models {
struct BlockLevelLayout;
}

namespace app {

struct DataCheckResult {
  int files = 0;  // data files read
  engine::DataReport report;
};

// What keeps a world's block-built levels from loading: a level without blocks, a block or data scene that
// is not a file of `root` or not in the scene list (`listed`, paths as the list gives them), a block scene
// whose first object has no LevelBlockBinding. Each fault once per scene.
std::vector<std::string> blockLayoutFaults(const Assets::Code::Models::BlockLevelLayout& layout,
                                           const std::set<std::string>& listed,
                                           const std::filesystem::path& root);

// `engine` has the data module over `root` and every game type registered.
DataCheckResult checkDataTree(engine::Engine& engine, const std::filesystem::path& root);

}  // namespace app
