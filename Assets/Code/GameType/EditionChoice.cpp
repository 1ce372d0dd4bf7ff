/*
 * Scans the editions folder for JSON files, reads the asset type each one declares, and uses that
 * scan both to list the selectable editions and to find the references to redirect. A choice runs
 * in a fixed order: the name's form is checked, then its presence in the list, then the edition is
 * loaded, and only then are references changed. A refused name or an edition that fails to load
 * therefore leaves the references as they were.
 */
#include "Assets/Code/GameType/EditionChoice.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::GameType {

namespace fs = std::filesystem;
using Result = com::quillbeam::WrenLib::Functional::Option<std::string>;

namespace {

const char* const kFolder = "Resources/Editions";

// The ranges are spelled out so that the result does not depend on the locale, as std::isalnum
// would. Empty names and names over 64 characters are refused.
bool plainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool isEditionType(const std::string& type) {
  return type == "DataForGameTypeVOX";
}

// The asset type a data file declares ("" when it is no asset file), or nothing when it cannot be read,
// with the reason.
std::optional<std::string> declaredType(const fs::path& file, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which the next test turns
  // into a reason.
  const auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
  if (j.is_discarded()) {
    why = "is not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) return std::string();
  const auto kind = j.find("kind");
  const auto type = j.find("type");
  // This must come before the values are read, since get_ref and get throw on a value of another
  // type. A missing key passes here and ends as "" below.
  if ((kind != j.end() && !kind->is_string()) || (type != j.end() && !type->is_string())) {
    why = "has a \"kind\" or \"type\" that is not a text";
    return std::nullopt;
  }
  if (kind == j.end() || kind->get_ref<const std::string&>() != "asset" || type == j.end())
    return std::string();
  return type->get<std::string>();
}

struct DataFile {
  fs::path path;
  std::string type;
};

// The data files of the editions folder with the type each declares. One that cannot be read is reported,
// naming it, and skipped: the others still count.
std::vector<DataFile> scanFolder(engine::Resources& resources) {
  std::vector<DataFile> out;
  std::error_code ec;
  // If the folder cannot be opened, this overload gives an end iterator, so the loop is skipped
  // and the list stays empty.
  for (const auto& entry : fs::directory_iterator(resources.dataRoot() / kFolder, ec)) {
    std::error_code regular;
    if (!entry.is_regular_file(regular) || entry.path().extension() != ".json") continue;
    std::string why;
    if (auto type = declaredType(entry.path(), why)) {
      out.push_back({entry.path(), std::move(*type)});
    } else {
      engine::Log::warning("The edition file \"" + entry.path().string() + "\" " + why + "; skipped");
    }
  }
  return out;
}

std::vector<std::string> namesOf(const std::vector<DataFile>& files) {
  std::vector<std::string> out;
  for (const auto& f : files) {
    // The name is the file name without its extension: "a-1.json" is listed as "a-1", while
    // "a.b.json" gives "a.b" and is left out because of the dot.
    const auto stem = f.path.stem().string();
    if (plainName(stem) && isEditionType(f.type)) out.push_back(stem);
  }
  // Directory order is unspecified, so sorting keeps the list the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string listOf(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace

std::vector<std::string> editionNames(engine::Resources& resources) {
  return namesOf(scanFolder(resources));
}

Result chooseEdition(engine::Resources& resources, const std::string& name) {
  const auto files = scanFolder(resources);
  const auto known = namesOf(files);
  if (!plainName(name))
    return Result("the edition \"" + name + "\" is not an edition's name (editions: " + listOf(known) + ")");
  if (std::find(known.begin(), known.end(), name) == known.end())
    return Result("there is no edition \"" + name + "\" (editions: " + listOf(known) + ")");
  engine::DataReport report;
  // The cast gives null for a failed load and for an asset of another type alike; both end in the
  // reason below.
  auto* chosen = dynamic_cast<DataForGameType*>(resources.loadAsset(
      std::string(kFolder) + "/" + name + ".json", engine::AssetType::of<DataForGameType>(), report));
  if (!chosen) return Result("the edition \"" + name + "\" does not load: " + report.text());
  int pointed = 0;
  for (const auto& file : files) {
    // References are picked by declared type alone, so their file names need not pass plainName.
    if (file.type != "DataForGameTypeReference") continue;
    auto* ref = dynamic_cast<DataForGameTypeReference*>(
        resources.loadAsset(std::string(kFolder) + "/" + file.path.filename().string(),
                            engine::AssetType::of<DataForGameTypeReference>(), report));
    if (!ref) continue;
    ref->data = engine::Handle<DataForGameType>(chosen);
    ++pointed;
  }
  // With no reference redirected the choice would have no effect, so this counts as a failure even
  // though the edition loaded.
  if (pointed == 0)
    return Result("no edition reference in " + std::string(kFolder) + " to point at \"" + name + "\"");
  return {};
}

}  // namespace Assets::Code::GameType
