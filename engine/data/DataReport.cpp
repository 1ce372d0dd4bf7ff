/*
 * Turns collected issues into text, either joined into one string or sent to the log one by one.
 */
#include "engine/data/DataReport.hpp"

#include "engine/log/Log.hpp"

namespace engine {

std::string DataIssue::text() const {
  std::string out = file;
  // The separator depends on what is already in `out`, so an issue without a file starts directly
  // with its object path.
  if (!objectPath.empty()) out += (out.empty() ? "" : ": ") + objectPath;
  if (!field.empty()) out += (out.empty() ? "" : ": ") + ("field '" + field + "'");
  out += (out.empty() ? "" : ": ") + message;
  return out;
}

std::string DataReport::text() const {
  std::string out;
  for (const auto& i : issues_) {
    if (!out.empty()) out += '\n';
    out += i.text();
  }
  return out;
}

void DataReport::log() const {
  for (const auto& i : issues_) Log::error(i.text());
}

bool DataReport::mentions(const std::string& field) const {
  for (const auto& i : issues_) {
    // Exact match on the whole path: an issue about "spring.k" is not found by asking for
    // "spring".
    if (i.field == field) return true;
  }
  return false;
}

}  // namespace engine
