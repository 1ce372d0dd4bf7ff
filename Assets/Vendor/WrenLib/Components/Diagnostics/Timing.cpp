/*
 * Times nested scopes with a stack: openScope pushes an entry, and closeScope pops it, hands its
 * duration to the parent and reports it through onData. Closing goes strictly from the innermost
 * outwards, and FrameTimingScope ties each close to a C++ scope.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/Timing.hpp"

#include <fmt/format.h>

#include <chrono>

#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components {

TimingData::DateTime Timing::now() {
  if (engine::Engine* e = engine::Engine::current()) return e->time().wallClock().now();
  return std::chrono::system_clock::now();
}

void Timing::requireScope() const {
  if (scopes.empty()) throw IllegalStateException("Timing does not have any scopes in it!");
}

void Timing::openScope(const std::string& name) {
  Data d;
  d.name = name;
  // The path is built from the parent's: "parse" opened inside "load" becomes "load.parse".
  d.fullScopeName = scopes.empty() ? name : fmt::format("{0}.{1}", scopes.back().fullScopeName, name);
  d.startTime = now();
  scopes.push_back(std::move(d));
}

void Timing::scopeIteration() {
  requireScope();
  ++scopes.back().iterations;
}

void Timing::closeScope() {
  requireScope();
  Data d = std::move(scopes.back());
  // Popped before the parent is updated and onData is called, so back() is the parent from here
  // on.
  scopes.pop_back();
  TimingData data;
  data.scope = std::move(d.fullScopeName);
  data.startTime = d.startTime;
  data.endTime = now();
  data.iterations = d.iterations;
  data.duration = Duration(
      std::chrono::duration_cast<::com::quillbeam::WrenLib::Data::TimeSpan>(data.endTime - data.startTime));
  data.childDurations = std::move(d.innerScopeDurations);
  if (!scopes.empty()) {
    auto& siblings = scopes.back().innerScopeDurations;
    bool replaced = false;
    // A child that ran again under the same name keeps its place in the list and takes the latest
    // duration.
    for (auto& [childName, duration] : siblings) {
      if (childName == d.name) {
        duration = data.duration;
        replaced = true;
        break;
      }
    }
    if (!replaced) siblings.emplace_back(d.name, data.duration);
  }
  onData(data);
}

FrameTimingScope::FrameTimingScope(std::string_view name, ITiming& timing) : timing(&timing) {
  timing.openScope(std::string(name));
}

void FrameTimingScope::Dispose() {
  ITiming* t = timing;
  // Cleared before closing, so a second Dispose or the destructor cannot close an outer scope.
  timing = nullptr;
  if (t != nullptr) t->closeScope();
}

FrameTimingScope::~FrameTimingScope() {
  // closeScope throws when no scope is open, and an exception leaving a destructor would end the
  // program.
  try {
    Dispose();
  } catch (const std::exception& e) {
    engine::Log::exception(e);
  }
}

}  // namespace com::quillbeam::WrenLib::Components
