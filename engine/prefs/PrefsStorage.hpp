#pragma once
// Where the preferences store keeps its entries between runs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// One stored entry: text, 32-bit integer or 32-bit float. The kind is kept with the value.
using PrefValue = std::variant<std::string, std::int32_t, float>;
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

class PrefsStorage {
 public:
  virtual ~PrefsStorage() = default;
  // The entries last saved; empty when there are none. Problems are logged, never thrown.
  virtual PrefsMap load() = 0;
  // Replaces what is stored with `entries`. False (and logged) when that failed; what was stored before
  // stays.
  virtual bool save(const PrefsMap& entries) = 0;
};

// Keeps the saved entries in memory. Two storages made from the same `Shared` see the same saved entries, so
// a test can "restart" a store without touching the disk.
class MemoryPrefsStorage final : public PrefsStorage {
 public:
  struct Shared {
    PrefsMap saved;
    int saves = 0;
  };
  MemoryPrefsStorage() : shared_(std::make_shared<Shared>()) {}
  explicit MemoryPrefsStorage(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  PrefsMap load() override { return shared_->saved; }
  bool save(const PrefsMap& entries) override {
    shared_->saved = entries;
    ++shared_->saves;
    return true;
  }
  const std::shared_ptr<Shared>& shared() const { return shared_; }

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
