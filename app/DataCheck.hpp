#pragma once
// `game --validate-data`: reads every scene, template and data asset of the data tree as the game would,
// builds them, runs the editor's checks of their objects, and reports each problem with its file, object
// and field.

#include <filesystem>

#include "engine/data/DataReport.hpp"

namespace engine {
class Engine;
}

namespace app {

struct DataCheckResult {
  int files = 0;  // data files read
  engine::DataReport report;
};

// `engine` has the data module over `root` and every game type registered.
DataCheckResult checkDataTree(engine::Engine& engine, const std::filesystem::path& root);

}  // namespace app
