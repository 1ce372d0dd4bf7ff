/*
 * Attaching reads the scene list into scenes_ and registers a resolver that calls back into this
 * module. A lookup answered by resolve() only picks a file; the SceneSource it returns does the
 * reading when it is run. Bad list entries are logged and left out while the good ones keep their
 * order. The resolver holds a raw `this`, so shutdown must remove it before the module is
 * destroyed.
 */
#include "engine/data/DataModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/data/DataFiles.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/SceneFile.hpp"

namespace engine {

namespace fs = std::filesystem;

DataModule::DataModule(fs::path dataRoot) : root_(std::move(dataRoot)) {}

DataModule::~DataModule() = default;

void DataModule::onAttach() {
  Resources::instance().setDataRoot(root_);
  std::error_code ec;
  fs::path list = root_ / "SceneList.json";
  // A missing list is no error: scenes_ stays empty and scenes can still be resolved by path.
  if (fs::exists(list, ec)) {
    DataReport report;
    if (auto j = DataFiles::readJson(list, "SceneList.json", report)) {
      auto scenes = j->is_object() ? j->find("scenes") : j->end();
      // A root that is not an object also ends up as end(), so this test must come before `scenes`
      // is dereferenced.
      if (scenes == j->end() || !scenes->is_array()) {
        report.add({"SceneList.json", "", "scenes", "expected an array of scene paths"});
      } else {
        for (std::size_t i = 0; i < scenes->size(); ++i) {
          std::string p;
          const auto& s = (*scenes)[i];
          if (s.is_string() && normaliseDataPath(s.get<std::string>(), p)) {
            scenes_.push_back(p);
          } else {
            report.add({"SceneList.json", "", "scenes[" + std::to_string(i) + "]",
                        "expected a path in the data folder"});
          }
        }
      }
    }
    report.log();
  }
  resolverToken_ =
      engine().scenes().addResolver([this](std::string_view nameOrPath) { return resolve(nameOrPath); });
}

std::optional<std::string> DataModule::firstScene() const {
  if (scenes_.empty()) return std::nullopt;
  return scenes_.front();
}

std::optional<SceneSource> DataModule::resolve(std::string_view nameOrPath) const {
  std::string path;
  if (!normaliseDataPath(nameOrPath, path)) return std::nullopt;
  std::optional<std::string> found;
  // The first match in list order wins: of two listed scenes with the same file name, only the
  // earlier is found by name.
  for (const auto& listed : scenes_) {
    if (listed == path || SceneManager::sceneNameOf(listed) == path) {
      found = listed;
      break;
    }
  }
  std::error_code ec;
  if (!found && fs::path(path).extension() == ".json" && fs::is_regular_file(root_ / path, ec)) found = path;
  if (!found) return std::nullopt;
  fs::path file = root_ / *found;
  std::string dataPath = *found;
  // The closure holds copies of both paths and no pointer to the module. Problems inside the scene
  // file surface only when it runs, as a SceneLoadError carrying the whole report.
  return SceneSource{dataPath, [file, dataPath](Scene& scene) {
                       DataReport report;
                       if (!readSceneFile(scene, file, dataPath, report)) throw SceneLoadError(report.text());
                     }};
}

void DataModule::onEndOfFrame() {
  Resources::instance().advance();
}

void DataModule::onShutdown() {
  // Token 0 means no resolver is registered, so a repeated shutdown does nothing.
  if (resolverToken_ != 0) engine().scenes().removeResolver(resolverToken_);
  resolverToken_ = 0;
}

}  // namespace engine
