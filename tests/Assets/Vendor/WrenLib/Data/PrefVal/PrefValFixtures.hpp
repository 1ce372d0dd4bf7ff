/*
 * Supplies test doubles that let a test see what a preference value did to its store and its log.
 * The backend forwards to a store it owns and counts on the way through its setters, while the
 * logger records entries in the order they arrive. Both belong to a single test and do no locking.
 */
#pragma once

// A backend over its own preferences store that counts the writes of each key, and a logger that keeps
// what it was given.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace prefval_test {

namespace Data = com::quillbeam::WrenLib::Data;
namespace Logger = com::quillbeam::WrenLib::Logger;

class CountingBackend final : public Data::IPrefValueBackend {
 public:
  // Takes ownership of the store, which must not be null because every call dereferences it.
  // Passing a file store lets a test reopen the data later.
  explicit CountingBackend(std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::inMemory())
      : prefs_(std::move(prefs)) {}

  // Writes made through this reference are not counted, which is how tests seed a key without
  // disturbing writes().
  engine::PlayerPrefs& prefs() { return *prefs_; }
  // How many times `key` was written.
  int writes(const std::string& key) const {
    // Looks the key up with find, so asking about a key that was never written gives 0 and adds no
    // entry.
    auto it = writes_.find(key);
    return it == writes_.end() ? 0 : it->second;
  }
  int totalWrites() const {
    int n = 0;
    for (const auto& [k, c] : writes_) n += c;
    return n;
  }
  // Counts the calls to save, including one that fails.
  int saves = 0;

  bool hasKey(std::string_view name) const override { return prefs_->hasKey(name); }
  std::string getString(std::string_view name, std::string_view defaultValue) const override {
    return prefs_->getString(name, defaultValue);
  }
  void setString(std::string_view name, std::string_view value) override {
    // Counted per key whatever the kind, and also when the value is unchanged, so a redundant
    // write shows up.
    ++writes_[std::string(name)];
    prefs_->setString(name, value);
  }
  std::int32_t getInt(std::string_view name, std::int32_t defaultValue) const override {
    return prefs_->getInt(name, defaultValue);
  }
  void setInt(std::string_view name, std::int32_t value) override {
    ++writes_[std::string(name)];
    prefs_->setInt(name, value);
  }
  float getFloat(std::string_view name, float defaultValue) const override {
    return prefs_->getFloat(name, defaultValue);
  }
  void setFloat(std::string_view name, float value) override {
    ++writes_[std::string(name)];
    prefs_->setFloat(name, value);
  }
  bool save() override {
    ++saves;
    return prefs_->save();
  }

 private:
  std::unique_ptr<engine::PlayerPrefs> prefs_;
  std::map<std::string, int> writes_;
};

class CaptureLog final : public Logger::ILog {
 public:
  std::vector<std::pair<Logger::Log::Level, std::string>> entries;
  Logger::Log::Level lvl = Logger::Log::Level::VERBOSE;

  Logger::Log::Level level() const override { return lvl; }
  void setLevel(Logger::Log::Level level) override { lvl = level; }
  // Relies on the numeric order of the levels. A level equal to the threshold is logged.
  bool willLog(Logger::Log::Level l) const override { return static_cast<int>(l) >= static_cast<int>(lvl); }
  // Does not filter by level: callers are expected to ask willLog first, and an entry that skips
  // that check is recorded.
  void log(Logger::Log::Level l, const Logger::LogEntry& o) override { entries.emplace_back(l, o.message); }
};

}  // namespace prefval_test
