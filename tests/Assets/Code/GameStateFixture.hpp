#pragma once

// What the game-state tests share: a preferences store over a file that a test can restart (a new
// store over the same file, as the next run of the game sees it), a wall clock and a game clock the
// test sets, and an analytics sink that keeps what it was given as text.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace game_state_test {

namespace Models = Assets::Code::Models;
namespace Data = com::quillbeam::WrenLib::Data;
namespace sys = com::quillbeam::WrenLib::system;
using sys::DateTime;
using sys::DateTimeKind;

// A file of its own per test: ctest runs the tests of one executable in parallel processes.
inline std::filesystem::path testFile(const std::string& suffix) {
  const char* out = std::getenv("WREN_TEST_OUT");
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::path(out != nullptr ? out : std::filesystem::temp_directory_path().string()) /
             "game-state";
  std::filesystem::create_directories(dir);
  auto file = dir / (name + suffix);
  std::filesystem::remove(file);
  return file;
}

class PrefsBackend final : public Data::IPrefValueBackend {
 public:
  explicit PrefsBackend(std::unique_ptr<engine::PlayerPrefs> prefs) : prefs_(std::move(prefs)) {}
  engine::PlayerPrefs& prefs() { return *prefs_; }
  int saves = 0;

  bool hasKey(std::string_view name) const override { return prefs_->hasKey(name); }
  std::string getString(std::string_view name, std::string_view d) const override {
    return prefs_->getString(name, d);
  }
  void setString(std::string_view name, std::string_view value) override { prefs_->setString(name, value); }
  std::int32_t getInt(std::string_view name, std::int32_t d) const override {
    return prefs_->getInt(name, d);
  }
  void setInt(std::string_view name, std::int32_t value) override { prefs_->setInt(name, value); }
  float getFloat(std::string_view name, float d) const override { return prefs_->getFloat(name, d); }
  void setFloat(std::string_view name, float value) override { prefs_->setFloat(name, value); }
  bool save() override {
    ++saves;
    return prefs_->save();
  }

 private:
  std::unique_ptr<engine::PlayerPrefs> prefs_;
};

// A preferences store over one file.
class StoreFile {
 public:
  StoreFile() : path_(testFile("-prefs.json").string()) { open(); }

  const Models::Storage& storage() const { return storage_; }
  PrefsBackend& backend() { return *backend_; }
  // What the store holds under the key (throws when nothing).
  const engine::PrefValue& stored(const std::string& key) const {
    return backend_->prefs().entries().at(key);
  }
  bool has(const std::string& key) const { return backend_->prefs().hasKey(key); }
  // Flushes to the file, then opens a new store over it: the next run of the game.
  void restart() {
    ASSERT_TRUE(backend_->prefs().save());
    open();
  }
  // Opens a new store over the file without flushing: the game was killed.
  void kill() { open(); }

 private:
  void open() {
    backend_ = std::make_shared<PrefsBackend>(engine::PlayerPrefs::inFile(path_));
    storage_ = std::make_shared<Data::PrefValStorage>(backend_);
  }
  std::string path_;
  std::shared_ptr<PrefsBackend> backend_;
  Models::Storage storage_;
};

// A wall clock set by the test. Its offset also drives LocalTimeZone while it lives, so stored local
// date-times convert with the same offset the models read.
class FakeClock final : public Models::Clock {
 public:
  using Offset = std::function<std::int64_t(DateTime utc)>;

  explicit FakeClock(
      DateTime utc, Offset offset = [](DateTime) { return 0; })
      : utc_(utc), offset_(std::move(offset)) {
    sys::LocalTimeZone::setOffsetProvider(
        [this](std::int64_t utcTicks) { return offset_(DateTime(utcTicks)); });
  }
  ~FakeClock() override { sys::LocalTimeZone::reset(); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  DateTime utcNow() const override { return DateTime(utc_.ticks(), DateTimeKind::Utc); }
  std::int64_t localOffsetAt(DateTime utc) const override { return offset_(utc); }
  void set(DateTime utc) { utc_ = utc; }
  void setOffset(Offset offset) { offset_ = std::move(offset); }

  static std::int64_t hours(int h) { return h * DateTime::TicksPerHour; }

 private:
  DateTime utc_;
  Offset offset_;
};

class FakeGameClock final : public Models::GameClock {
 public:
  double seconds = 0.0;
  double secondsSinceStartup() const override { return seconds; }
};

// Keeps each reported event as "name key=value ...".
class RecordingAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override {
    namespace A = com::quillbeam::WrenGame::Analytics;
    if (const auto* w = dynamic_cast<const Assets::Code::Init::AE_WorldUnlock*>(&event)) {
      events.push_back("Mission_Unlock " + w->worldName + " " +
                       std::to_string(static_cast<int>(w->unlockedBy)) + (w->succesful ? " true" : " false"));
      return;
    }
    std::string text;
    if (const auto* named = dynamic_cast<const A::INamedAnalyticsEvent*>(&event)) text = named->eventName();
    if (const auto* flurry = dynamic_cast<const A::IFlurryEvent*>(&event)) {
      const auto params = flurry->flurryParams();
      for (const auto& [k, v] : params->entries()) text += " " + k + "=" + v;
    }
    events.push_back(text);
  }
};

// The services of one test: its store, clocks and analytics.
struct GameStateFixture : ::testing::Test {
  StoreFile file;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(DateTime(2026, 3, 10, 12, 0, 0));
  std::shared_ptr<FakeGameClock> gameClock = std::make_shared<FakeGameClock>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

  Models::ModelServices services() const { return {file.storage(), clock, gameClock}; }
};

}  // namespace game_state_test
