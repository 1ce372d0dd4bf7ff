#pragma once
// The key-value preferences store: text, 32-bit integer and 32-bit float entries under string keys, kept in
// memory and written to its storage by `save`.
//
// Each key holds one kind of entry; a get of another kind than the one stored answers the given default, as
// does a get of a missing key. A set replaces the entry and its kind. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStorage.hpp"

namespace engine {

class PlayerPrefs {
 public:
  // Reads the storage's saved entries at once.
  explicit PlayerPrefs(std::unique_ptr<PrefsStorage> storage);
  // A store that saves into memory only.
  static std::unique_ptr<PlayerPrefs> inMemory();
  // A store over a crash-safe JSON file.
  static std::unique_ptr<PlayerPrefs> inFile(const std::string& path);

  bool hasKey(std::string_view key) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setString(std::string_view key, std::string_view value);
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
  void setInt(std::string_view key, std::int32_t value);
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  void setFloat(std::string_view key, float value);
  void deleteKey(std::string_view key);
  void deleteAll();
  // Writes every entry to the storage. False, logged at error level, when that failed.
  bool save();

  const PrefsMap& entries() const { return entries_; }

  // The process-wide store the game uses (in memory until the application points it at a file).
  static PlayerPrefs& shared();
  // Replaces the process-wide store (the application at start-up; tests to reset it).
  static void setShared(std::unique_ptr<PlayerPrefs> prefs);

 private:
  std::unique_ptr<PrefsStorage> storage_;
  PrefsMap entries_;
};

}  // namespace engine
