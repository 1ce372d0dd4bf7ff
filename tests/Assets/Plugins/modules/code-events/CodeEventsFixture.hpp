#pragma once
// A headless engine with the code-event types registered, and a recording code event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/log/LogCapture.hpp"

namespace code_events_test {

namespace Ev = Assets::modules::code_events::Events;

// Appends its label (and the object it was given) to a shared journal.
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

class CodeEventsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::modules::code_events::registerCodeEventsTypes();
    engine_ = std::make_unique<engine::Engine>();
    com::quillbeam::WrenLib::Logger::Log::resetForTests();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  }
  void TearDown() override {
    engine_.reset();
    com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  }
  engine::Engine& eng() { return *engine_; }
  engine::SceneObject& object(const std::string& name) { return eng().createObject(name); }
  engine::Handle<Ev::CodeEvent> record(const std::string& label) {
    auto& r = object("rec-" + label).addComponent<Record>();
    r.journal = journal;
    r.label = label;
    return engine::Handle<Ev::CodeEvent>(&r);
  }
  engine::Handle<Ev::CodeEventSceneObject> recordObject(const std::string& label) {
    auto& r = object("reco-" + label).addComponent<RecordObject>();
    r.journal = journal;
    r.label = label;
    return engine::Handle<Ev::CodeEventSceneObject>(&r);
  }
  // Physics steps of 0.02 s, one per frame.
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng().tick(0.02f);
  }
  std::string journalText() const {
    std::string s;
    for (const auto& e : *journal) s += (s.empty() ? "" : ",") + e;
    return s;
  }

  engine::LogCapture log_;
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace code_events_test
