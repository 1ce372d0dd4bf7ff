// Timing: measures named, nested scopes of start-up work on the wall clock (the engine's, which tests can
// set, or the system's without an engine) and reports each closed scope with its duration, iteration count
// and the durations of its direct child scopes. Scopes close innermost first. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TimingData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Components {

class Timing final : public ITiming {
 public:
  explicit Timing(Act<const TimingData&> onData) : onData(std::move(onData)) {}

  FrameTimingScope frameScope(const std::string& name) override { return FrameTimingScope(name, *this); }
  void openScope(const std::string& name) override;
  // Throws IllegalStateException without an open scope.
  void scopeIteration() override;
  // Throws IllegalStateException without an open scope. The duration is stored in the parent (a later
  // child of the same name replaces an earlier one) before the report goes out.
  void closeScope() override;

  std::size_t openScopeCount() const { return scopes.size(); }

 private:
  using Duration = ::com::quillbeam::WrenLib::Data::Duration;
  struct Data {
    std::string name;
    std::string fullScopeName;
    TimingData::DateTime startTime;
    std::uint32_t iterations = 0;
    std::vector<std::pair<std::string, Duration>> innerScopeDurations;
  };
  static TimingData::DateTime now();
  void requireScope() const;

  std::vector<Data> scopes;  // innermost last; each one's parent is the one below it
  Act<const TimingData&> onData;
};

}  // namespace com::quillbeam::WrenLib::Components
