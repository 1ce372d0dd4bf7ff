#pragma once
// Assets by path: the store that owns every loaded asset (data assets, templates, and whatever the other
// modules' loaders make of their files: textures, sprites, clips).
//
// Two kinds of path:
// - a resource path, relative to a resource folder of the data root and without extension
//   ("CarParts/wheel-01"; back slashes count as forward ones), as `load` takes it;
// - a data path, relative to the data root with its extension ("Resources/CarParts/wheel-01.json"), as
//   {"asset": "..."} references in data files hold it.
// Both lead to the same cached object for the same file. Tests seed assets in memory with `add`.
//
// Loading is synchronous (`load`) or spread over frames (`loadAsync`: one request completes per frame,
// highest priority first, in the data module's end-of-frame hook). Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

// The static type asked for; an asset of a derived type counts.
struct AssetType {
  const std::type_info* info;
  std::function<bool(const Object&)> matches;

  template <class T>
  static AssetType of() {
    return {&typeid(T), [](const Object& o) {
              if constexpr (std::is_base_of_v<T, Object>) {
                (void)o;
                return true;
              } else {
                return dynamic_cast<const T*>(&o) != nullptr;
              }
            }};
  }
  // The name for messages: "engine::Texture2D".
  std::string name() const;
};

class Resources;

// What a loader gets: the file, the type asked for, and where to report problems.
struct AssetLoadContext {
  std::filesystem::path file;  // absolute or relative to the working folder
  std::string dataPath;        // as data files name it
  const AssetType& type;
  DataReport& report;
  Resources& resources;
};

class ResourceRequest final : public AsyncOperation {
 public:
  ResourceRequest(std::string path, AssetType type) : path_(std::move(path)), type_(std::move(type)) {}
  const std::string& path() const { return path_; }
  // The asset once done; nullptr when it was not found (or has been unloaded since).
  Object* asset() const { return asset_.get(); }

 private:
  friend class Resources;
  std::string path_;
  AssetType type_;
  Handle<Object> asset_;
  std::uint64_t order_ = 0;
};

class Resources {
 public:
  // Makes an asset of the file, or nullptr with the problem reported. Asked with the type the caller wants,
  // so one file may give several kinds of asset (a picture as a texture or as a sprite).
  using Loader = std::function<std::unique_ptr<Object>(const AssetLoadContext&)>;

  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The process-wide store.
  static Resources& instance();

  void setDataRoot(std::filesystem::path root);
  const std::filesystem::path& dataRoot() const { return dataRoot_; }
  // Folders of the data root searched by resource path, in order; {"Resources"} by default.
  void setResourceFolders(std::vector<std::string> folders);
  // Loaders by file extension with its dot (".png"). JSON files (".json") are read by the data module.
  void addLoader(std::string extension, Loader loader);

  // Seeds an asset under a resource path (tests, or assets made in code). Replaces one seeded before.
  Object& add(std::string resourcePath, std::unique_ptr<Object> asset);

  // The asset at a resource path, of the type (or a derived one); nullptr when there is none.
  Object* load(std::string_view resourcePath, const AssetType& type);
  template <class T>
  T* load(std::string_view resourcePath) {
    return dynamic_cast<T*>(load(resourcePath, AssetType::of<T>()));
  }
  // The asset at a data path; nullptr with the problem in `report` when there is none.
  Object* loadAsset(std::string_view dataPath, const AssetType& type, DataReport& report);

  std::shared_ptr<ResourceRequest> loadAsync(std::string_view resourcePath, const AssetType& type,
                                             int priority = 0);
  template <class T>
  std::shared_ptr<ResourceRequest> loadAsync(std::string_view resourcePath, int priority = 0) {
    return loadAsync(resourcePath, AssetType::of<T>(), priority);
  }
  // Completes the waiting request of the highest priority (the oldest among equals). Called once per frame.
  void advance();
  std::size_t pendingRequests() const { return pending_.size(); }

  // Destroys an asset this store owns; handles to it read as absent.
  void unloadAsset(Object& asset);
  // Every loaded asset, seeded ones included.
  std::vector<Object*> loadedAssets() const;
  template <class T>
  std::vector<T*> findLoaded() const {
    std::vector<T*> out;
    for (Object* o : loadedAssets()) {
      if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
    }
    return out;
  }
  // The data path of an asset loaded from a file ("" for seeded assets and those not owned here).
  std::string dataPathOf(const Object& asset) const;
  // Unloads everything, forgets seeded assets and pending requests; keeps the root, folders and loaders.
  void clear();

 private:
  struct Entry {
    std::string key;  // data path, or "memory:" + resource path
    std::unique_ptr<Object> asset;
    std::filesystem::path root;  // the data folder a file was read from (empty for seeded assets)
  };
  Object* cached(const std::string& key, const AssetType& type) const;
  Object* loadFile(const std::filesystem::path& file, const std::string& dataPath, const AssetType& type,
                   DataReport& report);

  std::filesystem::path dataRoot_;
  std::vector<std::string> folders_{"Resources"};
  std::map<std::string, Loader> loaders_;
  std::vector<Entry> entries_;
  // Data paths being loaded right now: a file that refers back to one of them would recurse forever.
  std::vector<std::string> loading_;
  // Files found for a resource path: (file, data path), so a folder is listed once per path.
  std::map<std::string, std::vector<std::pair<std::filesystem::path, std::string>>, std::less<>> found_;
  std::vector<std::shared_ptr<ResourceRequest>> pending_;
  std::uint64_t nextOrder_ = 0;
};

// "a\\b/./c" -> "a/b/c"; false for paths that leave their root ("..", absolute paths).
bool normaliseDataPath(std::string_view path, std::string& out);

}  // namespace engine
