/*
 * Holds the settings of the flow events as public members, which fields() exposes to data under
 * the same names. A run starts at onEvent(), which passes control to an array of further events, a
 * runnable, an editor event or the log. Values that belong to a run in progress, such as the skip
 * count and the last cooldown time, are left out of fields().
 */
#pragma once
// Code events that decide whether, when and which further events run: groups, delays, frame waits,
// skipping, random choice, liveness checks, hand-over to runnables and editor events, a cooldown, and a
// log line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/RngOption.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::modules::code_events::Events {

using com::quillbeam::WrenLib::Concurrent::TimeScale;
// TimeScale as data: "Realtime", "Stage", "FixedTime", "UnscaledTime".
std::span<const engine::EnumEntry> timeScaleEntries();

// Lets one slot of an array stand for a whole group. A non-empty block adds one nesting level
// towards kMaxDepth.
class EventBlock final : public CodeEvent {
 public:
  CodeEvents events;
  void onEvent() override { CodeEventExts::invoke(events); }
  void fields(engine::FieldVisitor& v) override { v.field("events", events); }
};

class CodeEventDelayed final : public CodeEvent {
 public:
  CodeEvents codeEvents;
  float delaySeconds = 0;
  TimeScale timeScale = TimeScale::Stage;
  // Makes this component the host of the delay. When false the delay has no host, yet the events
  // still run only if the component exists at the end.
  bool runOnSelf = true;
  // Read at the moment of disabling, so it can be changed while a delay is pending.
  bool stopOnDisable = false;

  void onEvent() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  // The last scheduled run only: each call schedules its own, and disabling cancels the latest.
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> delayCoroutine_;
};

class CodeEventRandomDelayed final : public CodeEvent {
 public:
  CodeEvents codeEvents;
  // Bounds in seconds for the draw made at each call; the drawn value is then rounded to the
  // millisecond.
  float delaySecondsFrom = 0;
  float delaySecondsTo = 0;
  TimeScale timeScale = TimeScale::Stage;
  bool runOnSelf = true;

  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class AfterFramesCodeEvent final : public CodeEvent {
 public:
  // Frames to wait before onFrame runs; 0 runs it at once in the same call.
  std::uint32_t skipFrames = 1;
  CodeEvents onFrame;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventSkipXEvents final : public CodeEvent {
 public:
  CodeEvents codeEvents;
  std::int32_t skipEvents = 1;
  // Calls swallowed so far. It climbs to skipEvents and stays there; setting it back to 0 makes
  // the skipping start over.
  std::int32_t count = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SelectRandom final : public CodeEvent {
 public:
  CodeEvents events;
  // Carries the generator state from one draw to the next, so onEvent() changes this member.
  com::quillbeam::WrenLib::Components::RngOption random;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventIfObjectAlive final : public CodeEvent {
 public:
  // Typed as the root object class, so it can refer to a scene object or a component alike.
  engine::Handle<engine::Object> objectToCheck;
  CodeEvents codeEvents;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventIfObjectsAlive final : public CodeEvent {
 public:
  // The numbers are the data form and must agree with the name table behind enumEntries().
  enum class Mode : std::int32_t { All = 0, Any = 1 };
  std::vector<engine::Handle<engine::Object>> objectsToCheck;
  Mode mode = Mode::All;
  CodeEvents codeEvents;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(CodeEventIfObjectsAlive::Mode);

// Hands over to a runnable elsewhere in the scene; an unset or destroyed one is passed over
// silently.
class CodeEventRunRunnable final : public CodeEvent {
 public:
  engine::Handle<Triggers::StageEventRunnable> runnable;
  void onEvent() override {
    if (runnable) runnable->runEvents();
  }
  void fields(engine::FieldVisitor& v) override { v.field("runnable", runnable); }
};

class CodeEventToStageEvent final : public CodeEvent {
 public:
  engine::EditorEvent stageEvent;
  void onEvent() override {
    if (stageEvent.present()) stageEvent.invoke();
  }
  void fields(engine::FieldVisitor& v) override { v.field("stageEvent", stageEvent); }
};

class StageEventWithCooldown final : public CodeEvent {
 public:
  float cooldownSeconds = 1.5f;
  TimeScale timeScale = TimeScale::Stage;
  engine::EditorEvent evt;
  // A reading of the clock chosen by timeScale, so it means nothing on another one: switching
  // timeScale during play compares times of two clocks.
  float _savedTime = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class LogMessage final : public CodeEvent {
 public:
  // The message is dropped when the default log does not take this level.
  com::quillbeam::WrenLib::Logger::Log::Level Level = com::quillbeam::WrenLib::Logger::Log::Level::DEBUG;
  std::string Message;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events::Events
