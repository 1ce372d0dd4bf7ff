#pragma once
// The run's event log (`--events FILE`): one JSON object a line, each with the frame and the kind
// ("screen", "analytics", "ad", ...), so that a run can be checked without reading pixels.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class EventLog {
 public:
  // Nullptr, with the reason in `error`, when the file cannot be written.
  static std::unique_ptr<EventLog> open(const std::filesystem::path& file, std::string& error);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void setFrame(int frame) { frame_ = frame; }
  // {"frame": <frame>, "kind": <kind>, ...fields}; written and flushed at once, so a crash keeps it.
  void write(const std::string& kind, const nlohmann::json& fields = nlohmann::json::object());

 private:
  explicit EventLog(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  int frame_ = 0;
};

}  // namespace app
