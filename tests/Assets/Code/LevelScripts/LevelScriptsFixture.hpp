#pragma once
// The level-script tests' fixture: the shared code-event one with one scene and the level-script types
// registered, with recording events handed out as one-element arrays.

#include <string>
#include <utility>

#include "Assets/Code/LevelScripts/LevelScriptsTypes.hpp"
#include "tests/support/CodeEventsTest.hpp"

namespace level_scripts_test {

namespace Ev = Assets::modules::code_events::Events;
using code_events_support::Record;
using code_events_support::RecordObject;

class LevelScriptsFixture : public code_events_support::CodeEventsTest {
 protected:
  explicit LevelScriptsFixture(wren_test::HeadlessOptions o = wren_test::HeadlessOptions().withScene("Level"))
      : CodeEventsTest(std::move(o)) {
    Assets::Code::LevelScripts::registerLevelScriptsTypes();
  }
  Ev::CodeEvents record(const std::string& label) { return {recordEvent(label)}; }
  Ev::CodeEventsSceneObject recordObject(const std::string& label) { return {recordObjectEvent(label)}; }
};

}  // namespace level_scripts_test
