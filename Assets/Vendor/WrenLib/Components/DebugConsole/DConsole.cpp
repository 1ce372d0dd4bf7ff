#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Extensions/StringExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

namespace {

std::unique_ptr<DConsole>& instanceSlot() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&DConsole::resetForTests);
  static auto* slot = new std::unique_ptr<DConsole>();  // lives to the end of the process
  return *slot;
}

// The default logger's level, read and written at the moment of each use.
class DefaultLevelRef final : public Reactive::Ref<Logger::Log::Level> {
 public:
  Logger::Log::Level value() const override { return Logger::Log::d()->level(); }
  void setValue(Logger::Log::Level level) override { Logger::Log::d()->setLevel(level); }
};

// The logger's page: added at the console's next opening after the default logger's first use on the main
// thread. The logger sits below the console, so the console hands it this callback.
void addDefaultLoggerPage() {
  DConsole::instance().addOnShow([](DConsole& console) {
    using Logger::Log;
    static constexpr Log::Level levels[] = {Log::Level::VERBOSE, Log::Level::DEBUG, Log::Level::INFO,
                                            Log::Level::WARN, Log::Level::ERROR};
    console.registrarFor("Default Logger")
        .registerEnum<Log::Level>("level", std::make_shared<DefaultLevelRef>(), levels);
  });
}
[[maybe_unused]] const bool defaultLoggerPageInstalled =
    (Logger::Log::setOnFirstMainThreadUse(&addDefaultLoggerPage), true);

struct CaptureState {
  std::mutex mutex;
  bool registered = false;
  engine::Log::ListenerId id = 0;
};

CaptureState& capture() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&DConsole::resetForTests);
  static auto* s = new CaptureState();
  return *s;
}

}  // namespace

DConsole& DConsole::instance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new DConsole());
  return *slot;
}

void DConsole::resetForTests() {
  auto& slot = instanceSlot();
  if (slot) slot->destroy();
  slot.reset();
  {
    auto& c = capture();
    std::lock_guard lock(c.mutex);
    if (c.registered) engine::Log::removeListener(c.id);
    c.registered = false;
  }
  {
    auto& log = logEntries();
    std::lock_guard lock(log.lock);
    log.entries.Clear();
  }
  buildFacts() = BuildFacts{};
}

DConsole::BuildFacts& DConsole::buildFacts() {
  static auto* facts = new BuildFacts();
  return *facts;
}

DConsole::DConsole() {
  auto r = registrarFor("DConsole");
  r.register_("Self-test", [] { return std::string("self-test"); });
  r.register_("Future Self-test", [] {
    return Concurrent::Future<>::delay(Data::Duration::fromSeconds(1), std::string("after 1 s"));
  });
  r.register_("Clear visible log", [] { DConsole::instance().clearVisibleLog(); });
  r.register_("Clear saved log", [] { DConsole::instance().clearSavedLog(); });
}

DConsole::~DConsole() = default;

std::shared_ptr<Reactive::ISubscription> DConsole::register_(Command command) {
  command.id = nextCommandId_++;
  auto& list = commands_[command.cmdGroup];
  list.push_back(command);
  // The console outlives every command handle except in tests that reset it; the id is checked against the
  // console that is current when the handle ends.
  DConsole* self = this;
  return std::make_shared<Reactive::Subscription>([self, command] {
    auto& slot = instanceSlot();
    if (slot.get() != self) return;
    auto it = self->commands_.find(command.cmdGroup);
    if (it == self->commands_.end()) return;
    auto& cmds = it->second;
    auto found = std::find(cmds.begin(), cmds.end(), command);
    if (found != cmds.end()) cmds.erase(found);
  });
}

DConsoleRegistrar DConsole::registrarFor(std::string prefix) {
  return DConsoleRegistrar(*this, std::move(prefix));
}

DConsole::OnShowToken DConsole::addOnShow(OnShow handler) {
  auto token = nextOnShowToken_++;
  onShow_.emplace_back(token, std::move(handler));
  return token;
}

void DConsole::removeOnShow(OnShowToken token) {
  std::erase_if(onShow_, [token](const auto& p) { return p.first == token; });
}

void DConsole::runOnShowHandlers() {
  auto handlers = std::move(onShow_);
  onShow_.clear();
  for (auto& [token, handler] : handlers) handler(*this);
}

DConsole::SavedLog& DConsole::logEntries() {
  static auto* log = new SavedLog();
  return *log;
}

std::vector<DConsole::LogEntry> DConsole::savedLogSnapshot() {
  auto& log = logEntries();
  std::lock_guard lock(log.lock);
  std::vector<LogEntry> out;
  out.reserve(log.entries.size());
  for (const auto& e : log.entries) out.push_back(e);
  return out;
}

void DConsole::saveLogMessage(const std::string& message, engine::LogKind type) {
  auto& log = logEntries();
  std::lock_guard lock(log.lock);
  const bool bounded = !Logger::Log::d()->willLog(Logger::Log::Level::DEBUG) && !buildFacts().debugBuild;
  while (bounded && log.entries.Count() >= kSavedLogLimit) log.entries.RemoveFront();
  log.entries.AddBack(LogEntry{message, type});
}

void DConsole::registerLogMessages() {
  if (buildFacts().inEditor) return;
  auto& c = capture();
  std::lock_guard lock(c.mutex);
  if (c.registered) return;
  c.id = engine::Log::addListener([](const std::string& message, const std::string&, engine::LogKind type) {
    saveLogMessage(message, type);
  });
  c.registered = true;
}

std::string DConsole::typeTag(engine::LogKind type) {
  switch (type) {
    case engine::LogKind::Error:
      return " ERROR";
    case engine::LogKind::Assert:
      return " ASSERT";
    case engine::LogKind::Warning:
      return " WARN";
    case engine::LogKind::Log:
      return "";
    case engine::LogKind::Exception:
      return " EXCEPTION";
  }
  throw std::invalid_argument(fmt::format("{}", static_cast<int>(type)));
}

engine::Color DConsole::typeColor(engine::LogKind type) {
  switch (type) {
    case engine::LogKind::Error:
    case engine::LogKind::Exception:
      return {1, 0, 0, 1};
    case engine::LogKind::Assert:
      return {1, 0, 1, 1};
    case engine::LogKind::Warning:
      return {1, 1, 0, 1};
    case engine::LogKind::Log:
      return {0, 0, 0, 1};
  }
  throw std::invalid_argument(fmt::format("{}", static_cast<int>(type)));
}

std::string toString(const DConsole::LineData& d) {
  return "Data(text: " + d.text + ", color: " + toString(d.color) + ")";
}

std::int32_t hashCode(const DConsole::LineData& d) {
  auto h = static_cast<std::uint32_t>(Functional::defaultHash(d.text));
  for (float c : {d.color.r, d.color.g, d.color.b, d.color.a})
    h = h * 397u ^ static_cast<std::uint32_t>(Functional::defaultHash(c));
  return static_cast<std::int32_t>(h);
}

int DConsole::charsPerLine(float lineWidth) {
  const double n = std::nearbyint(static_cast<double>(lineWidth) / static_cast<double>(kUnitsPerChar));
  if (!(n >= 1.0)) return 1;
  if (n > 1e6) return 1'000'000;
  return static_cast<int>(n);
}

std::vector<DConsole::LineData> DConsole::createEntries(const LogEntry& entry, float lineWidth,
                                                        std::chrono::system_clock::time_point localTime,
                                                        std::vector<std::string>& cache) {
  const auto tag = typeTag(entry.type);
  const auto color = typeColor(entry.type);
  const std::time_t t = std::chrono::system_clock::to_time_t(localTime);
  std::tm tm{};
  gmtime_r(&t, &tm);  // localTime is already shifted to the local zone
  int hour12 = tm.tm_hour % 12;
  if (hour12 == 0) hour12 = 12;
  const auto text =
      fmt::format("{0:02}:{1:02}:{2:02}{3} {4}", hour12, tm.tm_min, tm.tm_sec, tag, entry.message);
  cache.clear();
  Extensions::StringExts::distributeText(text, charsPerLine(lineWidth), cache);
  std::vector<LineData> out;
  out.reserve(cache.size());
  for (auto it = cache.rbegin(); it != cache.rend(); ++it) out.push_back(LineData{*it, color});
  return out;
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
