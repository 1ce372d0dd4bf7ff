/*
 * Converts JSON into configuration nodes. parse turns the text into a JSON value, checks that its
 * top level is an object and hands it to fromJson, which works down recursively through objects
 * and arrays. A failed parse or check throws, with a message that starts with the same description
 * of the source.
 */
#include "Assets/Vendor/WrenLib/Configuration/JsonConfigTree.hpp"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/json/JsonText.hpp"

namespace com::quillbeam::WrenLib::Configuration::JsonConfigTree {

ConfigNode fromJson(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::object: {
      ConfigMap map;
      for (const auto& [key, value] : json.items()) map.emplace(key, fromJson(value));
      return ConfigNode(std::move(map));
    }
    case nlohmann::json::value_t::array: {
      ConfigList list;
      list.reserve(json.size());
      for (const auto& value : json) list.push_back(fromJson(value));
      return ConfigNode(std::move(list));
    }
    case nlohmann::json::value_t::string:
      return ConfigNode(json.get<std::string>());
    case nlohmann::json::value_t::boolean:
      return ConfigNode(json.get<bool>());
    case nlohmann::json::value_t::number_integer: {
      const auto v = json.get<std::int64_t>();
      // -2147483648 becomes an int32, -2147483649 stays an int64.
      if (std::in_range<std::int32_t>(v)) return ConfigNode(static_cast<std::int32_t>(v));
      return ConfigNode(v);
    }
    case nlohmann::json::value_t::number_unsigned: {
      // The JSON library parses non-negative integers as unsigned, so a plain 5 comes here, and
      // narrowing gives it the same kind as -5. 3000000000 becomes an int64; only values from 2^63
      // up stay uint64.
      const auto v = json.get<std::uint64_t>();
      if (std::in_range<std::int32_t>(v)) return ConfigNode(static_cast<std::int32_t>(v));
      if (std::in_range<std::int64_t>(v)) return ConfigNode(static_cast<std::int64_t>(v));
      return ConfigNode(v);
    }
    case nlohmann::json::value_t::number_float:
      return ConfigNode(json.get<double>());
    default:
      return ConfigNode();
  }
}

ConfigMapPtr parse(std::string_view text, std::string_view source) {
  const std::string what =
      source.empty() ? std::string("configuration") : fmt::format("configuration \"{0}\"", source);
  std::string error;
  auto json = engine::JsonText::parse(text, error);
  if (!json) throw std::invalid_argument(fmt::format("{0} {1}", what, error));
  if (!json->is_object())
    throw std::invalid_argument(fmt::format("{0}'s top level must be a JSON object", what));
  // The object check above ensures a map node, so as() is not null. The shared pointer is copied
  // before the temporary node is destroyed, which keeps the map alive.
  return *fromJson(*json).as<ConfigMapPtr>();
}

}  // namespace com::quillbeam::WrenLib::Configuration::JsonConfigTree
