#pragma once
// JSON text in and out, for every reader of JSON files (scenes, templates, data assets, configuration,
// preferences).
//
// Reading limits the nesting depth, so that no reader walking the result recursively can run out of stack,
// and turns every failure of the JSON library (malformed text, a number out of range such as 1e999) into a
// message for the reader's own error. Floats that JSON cannot write (infinities, NaN) are written as the
// strings "Infinity", "-Infinity" and "NaN", which readers of floats take back.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::JsonText {

// Deep enough for any file a person writes (an object tree of a scene uses two levels per generation).
inline constexpr int kMaxDepth = 512;

// The parsed text, or nullopt with `error` set ("is not valid JSON: ...", "nests deeper than 512 levels").
std::optional<nlohmann::json> parse(std::string_view text, std::string& error, int maxDepth = kMaxDepth);

// `text` with every number too large for a double (1e999) put in quotes, so that a reader of many
// independent entries can refuse the one entry and keep the others.
std::string quoteOverflowingNumbers(std::string_view text);

// A float as JSON: a number, or one of the strings above.
nlohmann::json fromFloat(double v);
// A number, or one of the strings above, as a double; false for anything else.
bool toFloat(const nlohmann::json& j, double& out);

}  // namespace engine::JsonText
