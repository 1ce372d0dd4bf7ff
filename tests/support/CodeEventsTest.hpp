#pragma once
// The headless engine with the code-event types registered, and code events that write what ran into a
// shared journal, for the tests of code events, triggers and the level scripts built on them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace code_events_support {

namespace Ev = Assets::modules::code_events::Events;

// Appends its label to the journal.
class Record final : public Ev::CodeEvent {
 public:
  std::shared_ptr<std::vector<std::string>> journal;
  std::string label;
  void onEvent() override { journal->push_back(label); }
};

// Appends its label and the name of the object it was given: "label@object".
class RecordObject final : public Ev::CodeEventSceneObject {
 public:
  std::shared_ptr<std::vector<std::string>> journal;
  std::string label;
  void onEvent(engine::SceneObject& obj) override { journal->push_back(label + "@" + obj.name()); }
};

class CodeEventsTest : public wren_test::HeadlessEngineTest {
 protected:
  explicit CodeEventsTest(wren_test::HeadlessOptions o = {}) : HeadlessEngineTest(std::move(o)) {
    Assets::modules::code_events::registerCodeEventsTypes();
  }
  engine::SceneObject& object(const std::string& name) { return eng().createObject(name); }
  // A recording event on an object of its own ("rec-label", "reco-label").
  engine::Handle<Ev::CodeEvent> recordEvent(const std::string& label) {
    auto& r = object("rec-" + label).addComponent<Record>();
    r.journal = journal;
    r.label = label;
    return engine::Handle<Ev::CodeEvent>(&r);
  }
  engine::Handle<Ev::CodeEventSceneObject> recordObjectEvent(const std::string& label) {
    auto& r = object("reco-" + label).addComponent<RecordObject>();
    r.journal = journal;
    r.label = label;
    return engine::Handle<Ev::CodeEventSceneObject>(&r);
  }
  // Physics steps of 0.02 s, one per frame.
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng().tick(0.02f);
  }
  // The journal's entries joined by commas.
  std::string journalText() const {
    std::string s;
    for (const auto& e : *journal) s += (s.empty() ? "" : ",") + e;
    return s;
  }

  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace code_events_support
