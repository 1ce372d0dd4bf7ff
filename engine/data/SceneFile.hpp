#pragma once
// Scene files: {"kind": "scene", "objects": [<object>, ...]} (the object form is ObjectTreeReader's).

#include <filesystem>
#include <string>

#include "engine/data/DataReport.hpp"

namespace engine {

class Scene;

// Builds the file's objects as roots of `scene` (a scene being loaded, so no hook runs yet). False, with the
// problems in `report`, when the file is missing or malformed; the objects made so far are then destroyed.
bool readSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& dataPath,
                   DataReport& report);

}  // namespace engine
