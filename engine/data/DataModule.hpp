#pragma once
// Plugs the data tree into an engine: scene files become loadable by name or path, resources load from the
// tree, and asynchronous resource loads advance once per frame.
//
// The data root is a folder given by the application (the engine knows no folder names). Its scene list,
// "SceneList.json" at the root, orders the scenes: {"scenes": ["Scenes/Main.json", ...]}; a scene is found by
// its path in the data root or by its name (the file name without ".json"). A scene file that is not listed
// still loads by its path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/core/SceneManager.hpp"

namespace engine {

class DataModule final : public EngineModule {
 public:
  explicit DataModule(std::filesystem::path dataRoot);
  ~DataModule() override;

  const std::filesystem::path& dataRoot() const { return root_; }
  // The listed scene paths, in order (problems with the list are logged once, at attach).
  const std::vector<std::string>& sceneList() const { return scenes_; }
  // The first listed scene, or nothing.
  std::optional<std::string> firstScene() const;
  std::optional<SceneSource> resolve(std::string_view nameOrPath) const;

  void onAttach() override;
  void onEndOfFrame() override;
  void onShutdown() override;

 private:
  std::filesystem::path root_;
  std::vector<std::string> scenes_;
  int resolverToken_ = 0;
};

}  // namespace engine
