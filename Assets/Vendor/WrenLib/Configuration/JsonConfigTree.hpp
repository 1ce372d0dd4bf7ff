#pragma once

// Configuration trees from JSON: objects become maps, arrays lists, strings texts, true/false
// bools, null no value; an integer becomes an int32 when it fits, else an int64, else a uint64;
// any other number a 64-bit float.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "Assets/Vendor/WrenLib/Configuration/ConfigNode.hpp"

namespace com::quillbeam::WrenLib::Configuration::JsonConfigTree {

ConfigNode fromJson(const nlohmann::json& json);

// The top-level map of a JSON text. Throws std::invalid_argument, naming `source` (a file name, say), for
// a text that is not JSON, nests deeper than engine::JsonText::kMaxDepth, holds a number out of range
// or whose top level is not an object.
ConfigMapPtr parse(std::string_view text, std::string_view source = {});

}  // namespace com::quillbeam::WrenLib::Configuration::JsonConfigTree
