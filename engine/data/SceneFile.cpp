#include "engine/data/SceneFile.hpp"

#include "engine/data/DataFiles.hpp"
#include "engine/data/ObjectTreeReader.hpp"

namespace engine {

bool readSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& dataPath,
                   DataReport& report) {
  auto root = DataFiles::readJson(file, dataPath, report);
  if (!root || !DataFiles::expectKind(*root, "scene", dataPath, report)) return false;
  for (auto it = root->begin(); it != root->end(); ++it) {
    if (it.key() != "kind" && it.key() != "objects") report.add({dataPath, "", it.key(), "unknown field"});
  }
  std::size_t before = report.issues().size();
  ObjectTreeReader reader(report, dataPath);
  if (auto objects = root->find("objects"); objects != root->end()) {
    if (!objects->is_array()) {
      report.add({dataPath, "", "objects", "expected an array"});
      return false;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) reader.build((*objects)[i], scene, nullptr, false);
  }
  reader.fillFields();
  if (report.issues().size() != before || !report.ok()) {
    reader.destroyBuilt();
    return false;
  }
  reader.activate();
  return true;
}

}  // namespace engine
