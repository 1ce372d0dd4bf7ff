#include "app/DataCheck.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/AssetStandIns.hpp"
#include "engine/data/DataFiles.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/SceneFile.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Texture2D.hpp"

namespace fs = std::filesystem;

namespace app {

namespace {

void checkRoots(engine::Scene& scene, const std::string& file, engine::DataReport& report) {
  for (std::size_t i = 0; i < scene.rootCount(); ++i) engine::ObjectChecks::run(scene.root(i), file, report);
}

// Every part definition read has a type and sprites the game can load, and every car definition read can
// be assembled from its look's parts: a car that would drive without a body is reported here, not met in
// a level.
void checkCars(engine::Resources& resources, engine::DataReport& report) {
  namespace Cars = Assets::Code::Cars;
  // findLoaded gives what is already in memory, so this pass has to run after the files were
  // loaded. A part without a type still goes on to the sprite test and can yield two issues.
  for (const auto* part : resources.findLoaded<Cars::CarPartBinding>()) {
    const std::string file = resources.dataPathOf(*part);
    if (!part->type()) report.add({file, "", "_type", "the part has no part type"});
    // The loader can fail in two ways, by throwing or by returning a dead handle. Catching here
    // turns the first into an issue too, so one bad part does not end the check of the others.
    try {
      if (!Cars::CarPartSpritesLoaders::partLoader(*part)->loadSync().alive())
        report.add({file, "", "_guid", "no sprites for the part at " + part->partResourcePath()});
    } catch (const std::exception& e) {
      report.add({file, "", "_guid", std::string("the part's sprites cannot be loaded: ") + e.what()});
    }
  }
  for (const auto* type : resources.findLoaded<Cars::AccessoryType>())
    if (type->isWeapon() && type->removable())
      report.add({resources.dataPathOf(*type), "", "_removable", "a weapon accessory cannot be removable"});
  for (const auto* car : resources.findLoaded<Cars::CarBinding>())
    for (const auto& fault : Assets::Code::Init::CarCustomization::assemblyFaults(*car))
      report.add({resources.dataPathOf(*car), "", "_sprites", "the car cannot be assembled: " + fault});
}

// The scene list's entries, as the game registers them.
std::set<std::string> sceneList(const fs::path& root) {
  // Stays empty when the list cannot be read or has no "scenes" array; blockLayoutFaults then
  // calls each existing scene it is given unlisted.
  std::set<std::string> out;
  engine::DataReport ignored;  // the tree's check reports a bad list
  if (auto list = engine::DataFiles::readJson(root / "SceneList.json", "SceneList.json", ignored))
    if (list->is_object() && list->contains("scenes") && (*list)["scenes"].is_array())
      for (const auto& entry : (*list)["scenes"])
        if (entry.is_string()) out.insert(entry.get<std::string>());
  return out;
}

// An edition's own check, over the worlds it names (each read from a copy of its template).
void checkEdition(engine::Engine& engine, const Assets::Code::GameType::DataForGameTypeVOX& edition,
                  const std::string& file, const fs::path& root, engine::DataReport& report) {
  using Facts = Assets::Code::GameType::DataForGameTypeVOX::WorldFacts;
  std::vector<Facts> worlds;
  // Holds the world copies while their facts are read; it is unloaded before the edition's own
  // check runs on those facts.
  auto& scene = engine.scenes().createScene("data check: worlds of " + file);
  for (const auto& ref : edition.worlds) {
    const auto* t = ref.get();
    auto* copy = t != nullptr ? t->instantiate(scene, nullptr, report) : nullptr;
    const auto* world = copy != nullptr ? copy->getComponent<Assets::Code::WorldBinding>() : nullptr;
    if (world == nullptr) continue;  // the world's own file reports what is wrong with it
    if (auto layout = world->levelsFromBlocks(); layout.isSome())
      for (auto& fault : blockLayoutFaults(layout.get(), sceneList(root), root))
        report.add({file, "/" + copy->name(), "_levelsFromBlocks", std::move(fault)});
    // Reached only by worlds that could be built, so onObjectValidate may get fewer entries than
    // edition.worlds has.
    worlds.push_back({copy->name(), world->numberOfLevels(), world->extraLevels().size()});
  }
  engine.scenes().unloadScene(scene);
  for (auto& message : edition.onObjectValidate(worlds)) report.add({file, "", "", std::move(message)});
}

}  // namespace

// The lambda checks one scene path; the loop calls it for the blocks of each level, and the data
// scene follows at the end. For levels {a, a} and {}, scene a is checked once and "level 2 has no
// blocks" is added.
std::vector<std::string> blockLayoutFaults(const Assets::Code::Models::BlockLevelLayout& layout,
                                           const std::set<std::string>& listed, const fs::path& root) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  auto scene = [&](const std::string& path, bool block) {
    // The first call for a path decides how it is checked. Blocks go before the data scene, so a
    // path used as both gets the stricter block check.
    if (!seen.insert(path).second) return;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing. Returning here
    // keeps a missing file from also being called unlisted or without a binding.
    if (path.empty() || !fs::is_regular_file(root / path, ec)) {
      faults.push_back("no such scene: \"" + path + "\"");
      return;
    }
    // No return after this fault: an unlisted block scene is still opened, so both faults can show
    // in one run.
    if (!listed.contains(path))
      faults.push_back("\"" + path + "\" is not in the scene list, so it cannot load");
    if (!block) return;
    std::ifstream in(root / path);
    // With exceptions off, broken JSON gives a discarded value that is not an object, so such a
    // file ends in the LevelBlockBinding fault below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* first = nullptr;
    // The order of the tests matters: on a const json, operator[] may only be used with a key that
    // exists, so contains comes before it.
    if (json.is_object() && json.contains("objects") && json["objects"].is_array() &&
        !json["objects"].empty())
      first = &json["objects"][0];
    // Only the first object's components count; a LevelBlockBinding on the second object of the
    // file does not satisfy the check.
    bool has = false;
    if (first != nullptr && first->is_object() && first->contains("components") &&
        (*first)["components"].is_array())
      for (const auto& c : (*first)["components"])
        has = has || (c.is_object() && c.value("type", "") == "LevelBlockBinding");
    if (!has) faults.push_back("Scene has no LevelBlockBinding [" + path + "]");
  };
  for (std::size_t i = 0; i < layout.levels.size(); ++i) {
    if (layout.levels[i].empty()) faults.push_back("level " + std::to_string(i + 1) + " has no blocks");
    for (const auto& b : layout.levels[i]) scene(b.scenePath.path, true);
  }
  scene(layout.worldDataScenePath, false);
  return faults;
}

static void checkFile(engine::Engine& engine, engine::Resources& resources, const fs::path& file,
                      const std::string& dataPath, const fs::path& root, engine::DataReport& report);

DataCheckResult checkDataTree(engine::Engine& engine, const fs::path& root) {
  DataCheckResult result;
  auto& report = result.report;
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms keep the walk from throwing. A missing root sets ec at once and skips the
  // loop; an error midway ends the walk, and the files found so far are still checked.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (ec) report.add({root.string(), "", "", "cannot be read: " + ec.message()});
  // Directory iteration has no fixed order; sorting makes the load order and the order of the
  // issues repeatable.
  std::sort(files.begin(), files.end());

  // The scene list names files of the tree.
  if (auto list = engine::DataFiles::readJson(root / "SceneList.json", "SceneList.json", report)) {
    const auto scenes = list->is_object() ? list->find("scenes") : list->end();
    // The end test must come first, since an end iterator cannot be dereferenced.
    if (scenes == list->end() || !scenes->is_array()) {
      report.add({"SceneList.json", "", "scenes", "expected a list of scene files"});
    } else {
      for (std::size_t i = 0; i < scenes->size(); ++i) {
        const auto& entry = (*scenes)[i];
        // An empty string names the root folder itself, which is no regular file, so it is refused
        // like a missing one. dump() can print entries that are not strings as well.
        if (!entry.is_string() || !fs::is_regular_file(root / entry.get<std::string>(), ec)) {
          report.add(
              {"SceneList.json", "", "scenes[" + std::to_string(i) + "]", "no such scene: " + entry.dump()});
        }
      }
    }
  }

  auto& resources = engine::Resources::instance();
  for (const auto& file : files) {
    const std::string dataPath = fs::relative(file, root, ec).generic_string();
    // Only the list at the root is left out, as it was checked above; it does not count in
    // result.files.
    if (dataPath == "SceneList.json") continue;
    ++result.files;
    // Each file on its own report: the readers stop at a report that already holds problems.
    engine::DataReport fileReport;
    checkFile(engine, resources, file, dataPath, root, fileReport);
    for (const auto& issue : fileReport.issues()) report.add(issue);
  }
  checkCars(resources, report);
  // The game decodes a picture when it is first drawn; the check decodes every picture the files named, so a
  // file whose header reads but whose body is broken is reported here, not drawn blank in a run.
  for (engine::Texture2D* texture : engine::Texture2D::loaded()) {
    if (texture->isDecoded()) continue;
    // One capture for each texture, so its records can be put under that texture's name. The
    // pixels are not used; the call is made for the errors it logs.
    engine::LogCapture errors;
    (void)texture->pixels();
    for (const auto& r : errors.records())
      if (r.kind == engine::LogKind::Error) report.add({texture->name(), "", "", r.message});
  }
  // A file the game would show a placeholder for, or play as silence, is a problem of the data.
  for (const auto& issue : engine::assetStandIns()) report.add(issue);
  return result;
}

// Chooses the reader by the file's "kind". A .json file without one of the three kinds is itself
// an issue, so other JSON files cannot lie in the tree unnoticed.
static void checkFile(engine::Engine& engine, engine::Resources& resources, const fs::path& file,
                      const std::string& dataPath, const fs::path& root, engine::DataReport& report) {
  {
    auto json = engine::DataFiles::readJson(file, dataPath, report);
    if (!json) return;
    // value() throws on anything but an object, hence the test; an array at the top level gets an
    // empty kind and ends in the last branch.
    const std::string kind = json->is_object() ? json->value("kind", "") : "";
    if (kind == "scene") {
      auto& scene = engine.scenes().createScene("data check: " + dataPath);
      // Object checks run only on a scene that was read whole, but the temporary scene is unloaded
      // either way.
      if (engine::readSceneFile(scene, file, dataPath, report)) checkRoots(scene, dataPath, report);
      engine.scenes().unloadScene(scene);
    } else if (kind == "template") {
      // The cast gives null both when loading failed and when the asset is no template.
      auto* t = dynamic_cast<engine::Template*>(
          resources.loadAsset(dataPath, engine::AssetType::of<engine::Template>(), report));
      if (t == nullptr) return;
      auto& scene = engine.scenes().createScene("data check: " + dataPath);
      // The checks need a built object, so they run on a copy and not on the loaded template.
      if (auto* copy = t->instantiate(scene, nullptr, report))
        engine::ObjectChecks::run(*copy, dataPath, report);
      engine.scenes().unloadScene(scene);
    } else if (kind == "asset") {
      if (auto* asset = resources.loadAsset(dataPath, engine::AssetType::of<engine::Object>(), report)) {
        engine::ObjectChecks::runOnAsset(*asset, dataPath, report);
        if (const auto* edition = dynamic_cast<const Assets::Code::GameType::DataForGameTypeVOX*>(asset))
          checkEdition(engine, *edition, dataPath, root, report);
      }
    } else {
      report.add({dataPath, "", "kind", "expected \"scene\", \"template\" or \"asset\""});
    }
  }
}

}  // namespace app
