// TimingData: the report of one closed timing scope.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"

namespace com::quillbeam::WrenLib::Components {

struct TimingData {
  using DateTime = std::chrono::system_clock::time_point;

  // The names from the outermost open scope down to this one, joined by ".".
  std::string scope;
  DateTime startTime;
  DateTime endTime;
  std::uint32_t iterations = 0;
  // End minus start in whole milliseconds, truncated.
  Data::Duration duration;
  // The direct child scopes' names and durations, in the order they first closed.
  std::vector<std::pair<std::string, Data::Duration>> childDurations;

  // "250ms", then ", iters=4, avg iter=62ms" with iterations, then the children's shares:
  // ", iscopes=[\nui = 120ms (48.00%)\n]".
  std::string durationStr() const;
};

// "TimingData[load.ui, 250ms]".
std::string toString(const TimingData& d);
std::ostream& operator<<(std::ostream& os, const TimingData& d);

}  // namespace com::quillbeam::WrenLib::Components
