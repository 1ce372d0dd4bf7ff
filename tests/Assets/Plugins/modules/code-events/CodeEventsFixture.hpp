#pragma once
// The code-event tests' fixture: the shared one, on an engine without a scene, with recording events
// handed out as single handles.

#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "tests/support/CodeEventsTest.hpp"

namespace code_events_test {

namespace Ev = Assets::modules::code_events::Events;
using code_events_support::Record;
using code_events_support::RecordObject;

class CodeEventsFixture : public code_events_support::CodeEventsTest {
 protected:
  using CodeEventsTest::CodeEventsTest;
  engine::Handle<Ev::CodeEvent> record(const std::string& label) { return recordEvent(label); }
  engine::Handle<Ev::CodeEventSceneObject> recordObject(const std::string& label) {
    return recordObjectEvent(label);
  }
};

}  // namespace code_events_test
