/*
 * Writes the event log as JSON lines, stamping each with the frame last given to setFrame.
 */
#include "app/EventLog.hpp"

#include <cerrno>
#include <cstring>

namespace app {

std::unique_ptr<EventLog> EventLog::open(const std::filesystem::path& file, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (f == nullptr) {
    error = "the event log \"" + file.string() + "\" cannot be written: " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<EventLog>(new EventLog(f));
}

EventLog::~EventLog() {
  std::fclose(file_);
}

void EventLog::write(const std::string& kind, const nlohmann::json& fields) {
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = frame_;
  line["kind"] = kind;
  // Copied after the two fixed keys, so a field named "frame" or "kind" replaces them.
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  // Invalid UTF-8 becomes a replacement character; the default handler would throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace app
