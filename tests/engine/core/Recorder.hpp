/*
 * Records hook calls as text so that tests can compare whole frames at once. Components and a
 * module can append to the same journal, which puts their entries into one common order.
 */
#pragma once
// Test helpers: a component that writes each hook it receives into a shared journal.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineModule.hpp"

namespace enginetest {

using Journal = std::shared_ptr<std::vector<std::string>>;
// The journal is shared, so a test can still read it after the components that wrote to it are
// destroyed.
inline Journal makeJournal() {
  return std::make_shared<std::vector<std::string>>();
}

class Recorder : public engine::Component {
 public:
  Journal journal;
  std::string tagText;  // prefix of each entry; the object's name when empty
  // The default gives each Recorder a journal of its own, so the pointer is not null even when no
  // test reads it.
  explicit Recorder(Journal j = makeJournal(), std::string t = {})
      : journal(std::move(j)), tagText(std::move(t)) {}

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  void note(const std::string& what) {
    // The object's name is looked up at each entry: an empty prefix on "late" gives "late.awake".
    journal->push_back((tagText.empty() ? name() : tagText) + "." + what);
  }
};

// Counts per-frame hooks only.
class UpdateCounter : public engine::Component {
 public:
  int updates = 0;
  void update() override { ++updates; }
};

class JournalModule : public engine::EngineModule {
 public:
  explicit JournalModule(Journal j) : journal(std::move(j)) {}
  Journal journal;
  void onFrameStart() override { journal->push_back("module.onFrameStart"); }
  void onFixedStep(float dt) override {
    // Exact comparison on purpose of the test: any other step length writes a different entry and
    // breaks the expected list.
    journal->push_back(dt == 0.02f ? "module.onFixedStep" : "module.onFixedStep?");
  }
  void afterFixedStep() override { journal->push_back("module.afterFixedStep"); }
  void onRender() override { journal->push_back("module.onRender"); }
  void onEndOfFrame() override { journal->push_back("module.onEndOfFrame"); }
};

}  // namespace enginetest
