/*
 * Serves typed gets and sets from a map loaded once at construction; changes reach the storage
 * only through save. Gets go through find and sets through put, which together keep the rule of
 * one kind per key. A single process-wide slot holds the shared store.
 */
#include "engine/prefs/PlayerPrefs.hpp"

#include "engine/prefs/FilePrefsStorage.hpp"

namespace engine {

namespace {

// A missing key and an entry of another kind both give nullptr, which the getters turn into the
// default.
template <class T>
const T* find(const PrefsMap& entries, std::string_view key) {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// Assigning the whole variant replaces the kind too: after setInt then setFloat on one key, getInt
// answers its default.
void put(PrefsMap& entries, std::string_view key, PrefValue value) {
  auto it = entries.find(key);
  if (it == entries.end()) {
    entries.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

std::unique_ptr<PlayerPrefs>& sharedSlot() {
  static std::unique_ptr<PlayerPrefs> prefs = PlayerPrefs::inMemory();
  return prefs;
}

}  // namespace

// The storage must not be null, and storage_ must stay declared before entries_, since load is
// called through it.
PlayerPrefs::PlayerPrefs(std::unique_ptr<PrefsStorage> storage)
    : storage_(std::move(storage)), entries_(storage_->load()) {}

std::unique_ptr<PlayerPrefs> PlayerPrefs::inMemory() {
  return std::make_unique<PlayerPrefs>(std::make_unique<MemoryPrefsStorage>());
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::inFile(const std::string& path) {
  return std::make_unique<PlayerPrefs>(std::make_unique<FilePrefsStorage>(path));
}

// True for an entry of whatever kind, so getInt may still answer its default.
bool PlayerPrefs::hasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) const {
  const auto* v = find<std::string>(entries_, key);
  return v != nullptr ? *v : std::string(defaultValue);
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
  put(entries_, key, std::string(value));
}

std::int32_t PlayerPrefs::getInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* v = find<std::int32_t>(entries_, key);
  return v != nullptr ? *v : defaultValue;
}

void PlayerPrefs::setInt(std::string_view key, std::int32_t value) {
  put(entries_, key, value);
}

float PlayerPrefs::getFloat(std::string_view key, float defaultValue) const {
  const auto* v = find<float>(entries_, key);
  return v != nullptr ? *v : defaultValue;
}

void PlayerPrefs::setFloat(std::string_view key, float value) {
  put(entries_, key, value);
}

void PlayerPrefs::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

void PlayerPrefs::deleteAll() {
  entries_.clear();
}

bool PlayerPrefs::save() {
  return storage_->save(entries_);
}

PlayerPrefs& PlayerPrefs::shared() {
  return *sharedSlot();
}

// Destroys the previous store without saving it, so references from shared() must not be kept
// across this call. Null installs a new, empty in-memory store.
void PlayerPrefs::setShared(std::unique_ptr<PlayerPrefs> prefs) {
  sharedSlot() = prefs ? std::move(prefs) : inMemory();
}

}  // namespace engine
