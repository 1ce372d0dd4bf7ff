/*
 * Records what the analytics sink sends, so that tests can compare it as plain text. SinkFixture
 * passes one recorder to the sink as all three loggers, which keeps the order of calls across
 * Facebook, TD and Flurry in a single list. Its report method empties the calls and log lines,
 * sends the event through the real sink and returns what arrived. To collect log lines over
 * several events, a test has to call the sink itself.
 */
#pragma once

// Recorders for the analytics tests: the three publisher loggers write every call, in order, into one
// shared call list as text ("TD Name [[k, v], ...]", "TD Name" for the name alone); a log keeps its lines.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Plugins/KelmarFeatures/Analytics/IGamePrefs.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarAnalyticsLoggers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarWrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace analytics_test {

namespace kelmar = com::quillbeam::WrenGame::kelmar;
namespace WA = com::quillbeam::WrenGame::Analytics;
namespace Logger = com::quillbeam::WrenLib::Logger;

using Calls = std::vector<std::string>;

// A null map means that the logger was called with a name alone, while an empty map still prints
// as []. Tests can so tell TD td2 from FB fb2 [].
inline std::string callText(const std::string& logger, const std::string& name, const WA::ParamMap* params) {
  return params ? logger + " " + name + " " + com::quillbeam::WrenLib::Functional::text(*params)
                : logger + " " + name;
}

struct RecordingLoggers final : kelmar::IKelmarFBLogger, kelmar::IKelmarTDLogger, kelmar::IFlurryLogger {
  Calls calls;
  // The call with this number (0-based) throws instead of being recorded.
  int throwAt = -1;

  // The number is compared with the calls recorded so far. With throwAt at 2, two calls are kept
  // and the third throws. A call that throws is not added, so the ones after it throw too until
  // the list is emptied or throwAt is changed.
  void record(std::string call) {
    if (static_cast<int>(calls.size()) == throwAt)
      throw std::runtime_error("java.lang.RuntimeException: SDK down");
    calls.push_back(std::move(call));
  }
  void logEvent(const std::string& name, const WA::ParamMap& params) override {
    record(callText("FB", name, &params));
  }
  void TDLogEvent(const std::string& name) override { record(callText("TD", name, nullptr)); }
  void TDLogEvent(const std::string& name, const WA::ParamMap& params) override {
    record(callText("TD", name, &params));
  }
  void FlurryLogEvent(const std::string& name) override { record(callText("Flurry", name, nullptr)); }
  void FlurryLogEvent(const std::string& name, const WA::ParamMap& params) override {
    record(callText("Flurry", name, &params));
  }
};

struct RecordingLog final : Logger::ILog {
  Logger::Log::Level lvl = Logger::Log::Level::DEBUG;
  std::vector<std::pair<Logger::Log::Level, std::string>> lines;

  Logger::Log::Level level() const override { return lvl; }
  void setLevel(Logger::Log::Level l) override { lvl = l; }
  bool willLog(Logger::Log::Level l) const override { return l >= lvl; }
  // Keeps the line whatever the level is. Filtering is left to the caller through willLog, so an
  // empty list shows that the sink itself held the line back.
  void log(Logger::Log::Level l, const Logger::LogEntry& e) override { lines.emplace_back(l, e.message); }
};

// A sink over recorders, on Android unless told otherwise.
struct SinkFixture {
  std::shared_ptr<RecordingLoggers> loggers = std::make_shared<RecordingLoggers>();
  std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
  kelmar::KelmarWrenAnalytics sink;

  // Members are built in the order of their declaration, so loggers and log have to stay above
  // sink, which takes them here.
  explicit SinkFixture(bool onAndroid = true) : sink({loggers, loggers, loggers}, onAndroid, log) {}

  // Emptying the calls also restarts the count that throwAt is compared with. The result is a
  // copy, so a later report does not change it.
  Calls report(const WA::IAnalyticsEvent& e) {
    loggers->calls.clear();
    log->lines.clear();
    sink.report(e);
    return loggers->calls;
  }
};

struct FakeGamePrefs final : Assets::Code::Init::IGamePrefs {
  // A fixed session id and race count give the same event parameters on each run. A test can set
  // either field before use.
  std::string session = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  std::int32_t races = 0;
  std::string sessionID() const override { return session; }
  std::int32_t normalModeRacesSinceInstallation() const override { return races; }
};

}  // namespace analytics_test
