#pragma once
// Reading data files: JSON with its problems reported, and the loader of JSON assets (data assets and
// templates) that the resource store uses for ".json" files.
//
// A JSON asset file says what it holds:
//   {"kind": "asset", "type": "<registered data asset type>", <fields>...}
//   {"kind": "template", "root": <object>}
// Scene files: {"kind": "scene", "objects": [<object>, ...]}. See ObjectTreeReader for <object>.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

struct AssetLoadContext;

namespace DataFiles {

// The file's JSON; nothing, with the problem reported under `dataPath`, when it is missing or malformed.
std::optional<nlohmann::json> readJson(const std::filesystem::path& file, const std::string& dataPath,
                                       DataReport& report);

// Checks that `root` is an object whose "kind" is `kind`; reports under `dataPath` when not.
bool expectKind(const nlohmann::json& root, const char* kind, const std::string& dataPath,
                DataReport& report);

// The asset of a ".json" file: a data asset or a template.
std::unique_ptr<Object> loadJsonAsset(const AssetLoadContext& context);

}  // namespace DataFiles

}  // namespace engine
