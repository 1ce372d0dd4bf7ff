/*
 * Turns the report of a closed scope into text: toString puts the scope name in front of what
 * durationStr builds, and the stream operator goes through toString, so the wording is made in one
 * place. The iteration and child parts are left out when there is nothing to put in them.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TimingData.hpp"

#include <fmt/format.h>

#include <cmath>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Components {

std::string TimingData::durationStr() const {
  std::string out = fmt::format("{0}ms", duration.millis());
  if (iterations != 0) {
    const float seconds = static_cast<float>(duration.millis()) / 1000.0f;
    const Data::Duration average = Data::Duration::fromSeconds(seconds / static_cast<float>(iterations));
    out += fmt::format(", iters={0}, avg iter={1}ms", iterations, average.millis());
  }
  if (!childDurations.empty()) {
    out += ", iscopes=[\n";
    for (const auto& [name, d] : childDurations) {
      const float percent = static_cast<float>(d.millis()) / static_cast<float>(duration.millis()) * 100.0f;
      // A parent of 0ms makes the division give infinity, or NaN for a 0ms child, so only finite
      // shares take the two-decimal form.
      const std::string share =
          std::isfinite(percent) ? fmt::format("{:.2f}", percent) : Functional::formatFloat(percent);
      out += fmt::format("{0} = {1}ms ({2}%)\n", name, d.millis(), share);
    }
    out += "]";
  }
  return out;
}

std::string toString(const TimingData& d) {
  return fmt::format("{0}[{1}, {2}]", "TimingData", d.scope, d.durationStr());
}

std::ostream& operator<<(std::ostream& os, const TimingData& d) {
  return os << toString(d);
}

}  // namespace com::quillbeam::WrenLib::Components
