#include "engine/data/Resources.hpp"

#include "engine/data/AssetStandIns.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/DataFiles.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Never destroyed: the store, a static of its own, empties it in `clear` when it goes.
struct StandIns {
  struct Kind {
    std::string shownAs;
    Resources::Loader make;
  };
  struct Made {
    fs::path root;
    std::string dataPath;
    std::unique_ptr<Object> asset;
  };
  std::map<std::string, Kind> kinds;
  std::vector<Made> made;
  std::vector<DataIssue> told;
};
StandIns& standIns() {
  static auto* s = new StandIns();
  return *s;
}

// The stand-in for a file the store could not load, made (and told) once per file and type; nullptr when
// none fits.
Object* standIn(Resources& resources, const fs::path& file, const std::string& dataPath,
                const AssetType& type, const DataReport& why) {
  auto& all = standIns();
  for (const auto& m : all.made)
    if (m.root == resources.dataRoot() && m.dataPath == dataPath && m.asset->alive() &&
        type.matches(*m.asset))
      return m.asset.get();
  const auto kind = all.kinds.find(file.extension().string());
  if (kind == all.kinds.end()) return nullptr;
  DataReport ignored;
  std::unique_ptr<Object> asset;
  try {
    asset = kind->second.make(AssetLoadContext{file, dataPath, type, ignored, resources});
  } catch (const std::exception&) {
    return nullptr;
  }
  if (!asset || !type.matches(*asset)) return nullptr;
  std::string reason;
  for (const auto& issue : why.issues()) {
    if (!reason.empty()) reason += "; ";
    reason += issue.objectPath.empty() && issue.field.empty() ? issue.message : issue.text();
  }
  if (reason.empty()) reason = "cannot be loaded";
  const bool told =
      std::any_of(all.told.begin(), all.told.end(), [&](const DataIssue& i) { return i.file == dataPath; });
  if (!told) {
    DataIssue issue{dataPath, "", "", reason + "; " + kind->second.shownAs};
    Log::error(issue.text());
    all.told.push_back(std::move(issue));
  }
  Object* raw = asset.get();
  all.made.push_back({resources.dataRoot(), dataPath, std::move(asset)});
  return raw;
}

}  // namespace

// The key is compared with fs::path::extension(), which includes the dot, as in ".json".
// Registering an extension again replaces its entry.
void addAssetStandIn(std::string extension, std::string shownAs, Resources::Loader standIn) {
  standIns().kinds[std::move(extension)] = StandIns::Kind{std::move(shownAs), std::move(standIn)};
}

std::vector<DataIssue> assetStandIns() {
  return standIns().told;
}

// __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
// the mangled name is returned.
std::string AssetType::name() const {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(info->name(), nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(info->name());
}

// Gives each file one spelling, since paths serve as cache keys: "a//./b\c.json" becomes
// "a/b/c.json". A leading slash and any ".." are refused, even in "a/../b" which would stay
// inside. An empty path or "." returns false as well. `out` is cleared first, so `path` must not
// view it.
bool normaliseDataPath(std::string_view path, std::string& out) {
  out.clear();
  std::string part;
  std::vector<std::string> parts;
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (!p.empty() && p[0] == '/') return false;
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    part = p.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  for (const auto& s : parts) out += (out.empty() ? "" : "/") + s;
  return !out.empty();
}

Resources::Resources() {
  // The registry must outlive the assets this store destroys at exit.
  ObjectRegistry::instance();
  addLoader(".json", &DataFiles::loadJsonAsset);
}

Resources::~Resources() {
  clear();
}

Resources& Resources::instance() {
  static Resources resources;
  return resources;
}

void Resources::setDataRoot(fs::path root) {
  // What was found, or not found, under the old folder says nothing of the new one.
  if (root != dataRoot_) found_.clear();
  dataRoot_ = std::move(root);
}

void Resources::setResourceFolders(std::vector<std::string> folders) {
  if (folders != folders_) found_.clear();
  folders_ = std::move(folders);
}

void Resources::addLoader(std::string extension, Loader loader) {
  loaders_[std::move(extension)] = std::move(loader);
}

// An asset already held under the same path is destroyed here, so pointers to it end. The returned
// reference survives growth of entries_, because the entry owns the object through a pointer.
// `asset` must not be null.
Object& Resources::add(std::string resourcePath, std::unique_ptr<Object> asset) {
  std::string p;
  if (!normaliseDataPath(resourcePath, p)) p = resourcePath;
  std::string key = "memory:" + p;
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  entries_.push_back({std::move(key), std::move(asset), {}});
  return *entries_.back().asset;
}

Object* Resources::cached(const std::string& key, const AssetType& type) const {
  for (const auto& e : entries_) {
    // A file read under another data folder is not this folder's file of the same path.
    bool sameRoot = e.key.rfind("memory:", 0) == 0 || e.root == dataRoot_;
    // Keeps looking after a mismatch, since several entries can share a key and differ in type.
    if (e.key == key && sameRoot && e.asset->alive() && type.matches(*e.asset)) return e.asset.get();
  }
  return nullptr;
}

Object* Resources::loadFile(const fs::path& file, const std::string& dataPath, const AssetType& type,
                            DataReport& report) {
  if (Object* hit = cached(dataPath, type)) return hit;
  auto loader = loaders_.find(file.extension().string());
  if (loader == loaders_.end()) {
    report.add({dataPath, "", "", "no loader for files of type \"" + file.extension().string() + "\""});
    return nullptr;
  }
  // The loader may call back into this store for files it refers to. If a.json loads b.json and
  // that asks for a.json, the message reads "a.json -> b.json -> a.json".
  if (std::find(loading_.begin(), loading_.end(), dataPath) != loading_.end()) {
    std::string chain;
    for (const auto& p : loading_) chain += p + " -> ";
    report.add({dataPath, "", "", "refers back to itself: " + chain + dataPath});
    return nullptr;
  }
  std::unique_ptr<Object> asset;
  loading_.push_back(dataPath);
  try {
    asset = loader->second(AssetLoadContext{file, dataPath, type, report, *this});
  } catch (const std::exception& e) {
    // Catching here also makes sure that the pop below runs; a path left in loading_ would make
    // the next load of the file look circular.
    report.add({dataPath, "", "", std::string("cannot be loaded: ") + e.what()});
  }
  loading_.pop_back();
  if (!asset) return nullptr;
  Object* raw = asset.get();
  // Kept even when it is not of the type asked for: it is a good asset, and the next ask may want it.
  entries_.push_back({dataPath, std::move(asset), dataRoot_});
  // A mismatch returns null without an issue; load() then tries its next file and loadAsset() adds
  // its own message.
  return type.matches(*raw) ? raw : nullptr;
}

Object* Resources::load(std::string_view resourcePath, const AssetType& type) {
  std::string p;
  if (!normaliseDataPath(resourcePath, p)) return nullptr;
  // Assets added from code come before files here, whereas loadAsset() looks for the file first.
  if (Object* hit = cached("memory:" + p, type)) return hit;
  auto known = found_.find(p);
  // The search result is remembered even when empty, so a path that does not exist costs one
  // directory scan.
  if (known == found_.end()) {
    std::vector<std::pair<fs::path, std::string>> files;
    fs::path rel(p);
    const std::string stem = rel.filename().string();
    for (const auto& folder : folders_) {
      fs::path dir = dataRoot_ / folder / rel.parent_path();
      std::error_code ec;
      if (!fs::is_directory(dir, ec)) continue;
      std::vector<fs::path> candidates;
      for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& f = entry.path();
        // For "Cars/Red" this accepts Red.json in the Cars subfolder, provided a loader is known
        // for the extension.
        if (f.stem().string() == stem && loaders_.count(f.extension().string()) != 0 &&
            entry.is_regular_file(ec)) {
          candidates.push_back(f);
        }
      }
      // Directory iteration has no set order; sorting makes the choice among files with the same
      // stem repeatable. Folders still count first, in the order given.
      std::sort(candidates.begin(), candidates.end());
      for (const auto& f : candidates) files.emplace_back(f, folder + "/" + p + f.extension().string());
    }
    known = found_.emplace(p, std::move(files)).first;
  }
  for (const auto& [file, dataPath] : known->second) {
    DataReport report;
    Object* asset = loadFile(file, dataPath, type, report);
    if (asset == nullptr && !report.ok()) {
      // Returns before the report is logged, as standIn() tells the reason itself.
      if (Object* stood = standIn(*this, file, dataPath, type, report)) return stood;
    }
    report.log();
    if (asset != nullptr) return asset;
  }
  return nullptr;
}

Object* Resources::loadAsset(std::string_view dataPath, const AssetType& type, DataReport& report) {
  std::string p;
  if (!normaliseDataPath(dataPath, p)) {
    report.add({std::string(dataPath), "", "", "not a path inside the data folder"});
    return nullptr;
  }
  fs::path file = dataRoot_ / p;
  std::error_code ec;
  if (fs::is_regular_file(file, ec)) {
    // A report of its own lets ok() speak of this load alone, whatever the caller's report already
    // holds.
    DataReport inner;
    Object* asset = loadFile(file, p, type, inner);
    if (asset == nullptr && !inner.ok()) {
      if (Object* stood = standIn(*this, file, p, type, inner)) return stood;
    }
    if (asset == nullptr && inner.ok()) inner.add({p, "", "", "is not a " + type.name()});
    for (const auto& issue : inner.issues()) report.add(issue);
    return asset;
  }
  // A seeded asset stands for a file of a resource folder.
  for (const auto& folder : folders_) {
    if (p.rfind(folder + "/", 0) != 0) continue;
    // Turns a data path back into a resource path: with the folder "Resources",
    // "Resources/Cars/Red.json" looks up "memory:Cars/Red".
    fs::path rest = fs::path(p.substr(folder.size() + 1)).replace_extension();
    if (Object* asset = cached("memory:" + rest.generic_string(), type)) return asset;
  }
  DataReport missing;
  missing.add({p, "", "", "no such file"});
  if (Object* asset = standIn(*this, file, p, type, missing)) return asset;
  report.add(missing.issues().front());
  return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view resourcePath, const AssetType& type,
                                                      int priority) {
  auto request = std::make_shared<ResourceRequest>(std::string(resourcePath), type);
  request->setPriority(priority);
  // A rising number that lets advance() serve requests of equal priority in the order they came.
  request->order_ = nextOrder_++;
  pending_.push_back(request);
  return request;
}

void Resources::advance() {
  if (pending_.empty()) return;
  auto best = std::max_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
    if (a->priority() != b->priority()) return a->priority() < b->priority();
    // The older request counts as greater on a tie. With priorities 0, 5, 5 queued in that order,
    // the second is served.
    return a->order_ > b->order_;
  });
  // Copied before the erase, which invalidates `best` and drops the queue's own reference.
  std::shared_ptr<ResourceRequest> request = *best;
  pending_.erase(best);
  Object* asset = load(request->path(), request->type_);
  if (asset != nullptr) {
    request->asset_ = Handle<Object>(asset);
    request->complete();
  } else {
    request->fail("Resource of type " + request->type_.name() + " not found at: " + request->path());
  }
}

// Destroys the asset, as its entry is the owner. The remembered search results stay, so a later
// load() reads the file again.
void Resources::unloadAsset(Object& asset) {
  std::erase_if(entries_, [&](const Entry& e) { return e.asset.get() == &asset; });
}

std::vector<Object*> Resources::loadedAssets() const {
  std::vector<Object*> out;
  for (const auto& e : entries_) {
    if (e.asset->alive()) out.push_back(e.asset.get());
  }
  return out;
}

std::string Resources::dataPathOf(const Object& asset) const {
  for (const auto& e : entries_) {
    if (e.asset.get() == &asset) return e.key.rfind("memory:", 0) == 0 ? std::string() : e.key;
  }
  return {};
}

void Resources::clear() {
  // Requests still waiting are dropped without being completed or failed.
  pending_.clear();
  found_.clear();
  // Destroyed in reverse order of loading: a later asset may refer to an earlier one.
  while (!entries_.empty()) entries_.pop_back();
  // Stand-ins last: what was loaded may refer to them.
  while (!standIns().made.empty()) standIns().made.pop_back();
  // With this emptied, a file that fails again later is logged again.
  standIns().told.clear();
}

}  // namespace engine
