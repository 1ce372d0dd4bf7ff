#include "Assets/Code/GameType/EditionChoice.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::GameType {

namespace fs = std::filesystem;
using Result = com::quillbeam::WrenLib::Functional::Option<std::string>;

namespace {

const char* const kFolder = "Resources/Editions";

bool plainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The asset type a data file declares ("" when it is not a readable asset file).
std::string declaredType(const fs::path& file) {
  std::ifstream in(file);
  const auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
  if (!j.is_object() || j.value("kind", "") != "asset") return {};
  return j.value("type", "");
}

bool isEditionType(const std::string& type) {
  return type == "DataForGameTypeVOX";
}

std::string listOf(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace

std::vector<std::string> editionNames(engine::Resources& resources) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(resources.dataRoot() / kFolder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const auto stem = entry.path().stem().string();
    if (plainName(stem) && isEditionType(declaredType(entry.path()))) out.push_back(stem);
  }
  std::sort(out.begin(), out.end());
  return out;
}

Result chooseEdition(engine::Resources& resources, const std::string& name) {
  const auto known = editionNames(resources);
  if (!plainName(name))
    return Result("the edition \"" + name + "\" is not an edition's name (editions: " + listOf(known) + ")");
  if (std::find(known.begin(), known.end(), name) == known.end())
    return Result("there is no edition \"" + name + "\" (editions: " + listOf(known) + ")");
  engine::DataReport report;
  auto* chosen = dynamic_cast<DataForGameType*>(resources.loadAsset(
      std::string(kFolder) + "/" + name + ".json", engine::AssetType::of<DataForGameType>(), report));
  if (!chosen) return Result("the edition \"" + name + "\" does not load: " + report.text());
  int pointed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(resources.dataRoot() / kFolder, ec)) {
    if (!entry.is_regular_file() || declaredType(entry.path()) != "DataForGameTypeReference") continue;
    auto* ref = dynamic_cast<DataForGameTypeReference*>(
        resources.loadAsset(std::string(kFolder) + "/" + entry.path().filename().string(),
                            engine::AssetType::of<DataForGameTypeReference>(), report));
    if (!ref) continue;
    ref->data = engine::Handle<DataForGameType>(chosen);
    ++pointed;
  }
  if (pointed == 0)
    return Result("no edition reference in " + std::string(kFolder) + " to point at \"" + name + "\"");
  return {};
}

}  // namespace Assets::Code::GameType
