#pragma once
// A headless engine with one scene and the level-script types registered, and code events that write
// what ran into a journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelScripts/LevelScriptsTypes.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace level_scripts_test {

namespace Ev = Assets::modules::code_events::Events;

class Record final : public Ev::CodeEvent {
 public:
  std::shared_ptr<std::vector<std::string>> journal;
  std::string label;
  void onEvent() override { journal->push_back(label); }
};

class RecordObject final : public Ev::CodeEventSceneObject {
 public:
  std::shared_ptr<std::vector<std::string>> journal;
  std::string label;
  void onEvent(engine::SceneObject& obj) override { journal->push_back(label + "@" + obj.name()); }
};

class LevelScriptsFixture : public wren_test::HeadlessEngineTest {
 protected:
  explicit LevelScriptsFixture(wren_test::HeadlessOptions o = wren_test::HeadlessOptions().withScene("Level"))
      : HeadlessEngineTest(std::move(o)) {
    Assets::modules::code_events::registerCodeEventsTypes();
    Assets::Code::LevelScripts::registerLevelScriptsTypes();
  }
  engine::SceneObject& object(const std::string& name) { return eng().createObject(name); }
  Ev::CodeEvents record(const std::string& label) {
    auto& r = object("rec-" + label).addComponent<Record>();
    r.journal = journal;
    r.label = label;
    return {engine::Handle<Ev::CodeEvent>(&r)};
  }
  Ev::CodeEventsSceneObject recordObject(const std::string& label) {
    auto& r = object("reco-" + label).addComponent<RecordObject>();
    r.journal = journal;
    r.label = label;
    return {engine::Handle<Ev::CodeEventSceneObject>(&r)};
  }
  std::string journalText() const {
    std::string s;
    for (const auto& e : *journal) s += (s.empty() ? "" : ",") + e;
    return s;
  }
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace level_scripts_test
