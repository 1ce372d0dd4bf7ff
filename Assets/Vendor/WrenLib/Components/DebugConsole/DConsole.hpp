// DConsole: the in-game developer console. Any part of the program adds commands (buttons) to it in named
// groups; a developer opens it, picks a group, presses a command and reads the result in the console's log
// view, which also shows the latest engine log lines captured in the background.
//
// The console is one process-wide object (`instance`). Its screen (the view) exists only while it is open
// and is a copy of a console template (DebugConsoleBinding). Code that adds commands usually does it from
// an `onShow` handler, so it runs only when somebody actually opens the console.
//
// Threads: everything runs on the main thread except the two engine-log listeners. The capture listener
// touches only the saved log, under the saved log's lock; the open view's listener hands its work to the
// main thread.
//
// Sections: commands and groups; opening handlers; the saved log; log lines; opening and closing.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Deque.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "engine/core/Color.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DConsoleRegistrar;
class DebugConsoleBinding;
class DConsoleView;

class DConsole {
 public:
  // One button of the console. Commands have no callable equality in C++: each registration gets an id,
  // and two commands are equal when their group, name and id are.
  struct Command {
    std::string cmdGroup;
    std::string name;
    Act<> run;
    std::uint64_t id = 0;

    friend bool operator==(const Command& a, const Command& b) {
      return a.id == b.id && a.cmdGroup == b.cmdGroup && a.name == b.name;
    }
  };

  using OnShow = Act<DConsole&>;
  using OnShowToken = std::uint64_t;

  // One message of the saved log; the engine's stack trace is not kept.
  struct LogEntry {
    std::string message;
    engine::LogKind type = engine::LogKind::Log;
    WREN_RECORD(LogEntry, message, type)
  };

  // The saved log with its lock (the source guards the deque with itself; here the pair travels together).
  struct SavedLog {
    std::mutex lock;
    Collection::Deque<LogEntry> entries;
  };

  // The text and colour of one line of the log view.
  struct LineData {
    std::string text;
    engine::Color color;

    friend bool operator==(const LineData& a, const LineData& b) {
      return a.text == b.text && a.color == b.color;
    }
    friend std::string toString(const LineData& d);
    friend std::int32_t hashCode(const LineData& d);
    friend std::ostream& operator<<(std::ostream& o, const LineData& d) { return o << toString(d); }
  };

  // Facts of the build the capture rules depend on. The desktop player is a release build outside the
  // editor; tests may change them.
  struct BuildFacts {
    bool inEditor = false;
    bool debugBuild = false;
  };

  // The saved log keeps this many messages when debug logging is off in a release build.
  static constexpr int kSavedLogLimit = 201;
  // Units of line width per character of the log view.
  static constexpr float kUnitsPerChar = 11.3f;
  // Height of one line of the log view, in canvas units.
  static constexpr float kLineHeight = 20.0f;

  static constexpr std::array<bool, 2> bools{true, false};

  // The console, made (with its own "DConsole" group) on first use.
  static DConsole& instance();
  // For tests: closes the view, drops the console (the next `instance` makes a fresh one), stops the
  // capture listener, empties the saved log and restores the build facts.
  static void resetForTests();

  static BuildFacts& buildFacts();

  DConsole(const DConsole&) = delete;
  DConsole& operator=(const DConsole&) = delete;
  ~DConsole();

  // -- Commands and groups ------------------------------------------------------------------------------
  // Groups by name in byte order; each list in registration order. A group stays once made.
  const std::map<std::string, std::vector<Command>>& commands() const { return commands_; }
  // Appends the command to its group (making the group when needed). Unsubscribing removes it again;
  // the group stays, even when its list becomes empty.
  std::shared_ptr<Reactive::ISubscription> register_(Command command);
  DConsoleRegistrar registrarFor(std::string prefix);

  // -- Opening handlers ---------------------------------------------------------------------------------
  // Each handler runs once, at the next opening (in the order added), and is then forgotten. A handler
  // added while the handlers run waits for the opening after.
  OnShowToken addOnShow(OnShow handler);
  void removeOnShow(OnShowToken token);
  std::size_t onShowCount() const { return onShow_.size(); }

  // -- The saved log ------------------------------------------------------------------------------------
  static SavedLog& logEntries();
  // A copy of the saved log, oldest first, taken under its lock.
  static std::vector<LogEntry> savedLogSnapshot();
  // Starts filling the saved log from the engine log (nothing inside the editor). The engine calls it once,
  // after the first scene has loaded; later calls do nothing.
  static void registerLogMessages();
  // The capture rule, applied to one message under the saved log's lock.
  static void saveLogMessage(const std::string& message, engine::LogKind type);

  // -- Log lines ----------------------------------------------------------------------------------------
  // " ERROR", " ASSERT", " WARN", "", " EXCEPTION"; a kind outside the five throws std::invalid_argument
  // naming it.
  static std::string typeTag(engine::LogKind type);
  static engine::Color typeColor(engine::LogKind type);
  // Characters per line for a log view `lineWidth` units wide: lineWidth / 11.3, halves to even, at least 1
  // (a narrower view could not fit a character).
  static int charsPerLine(float lineWidth);
  // The lines of one message, made at local time `localTime` ("hh:mm:ss" on the 12-hour clock, the type
  // tag, a blank, the message; cut at newlines and after every full line), from the last line to the first,
  // because the log view draws its latest element at the top. `cache` is reused for the split text.
  static std::vector<LineData> createEntries(const LogEntry& entry, float lineWidth,
                                             std::chrono::system_clock::time_point localTime,
                                             std::vector<std::string>& cache);

  // -- Opening and closing ------------------------------------------------------------------------------
  // Opens the console from the template `binding` (closing an open view first).
  void show(DebugConsoleBinding& binding);
  // Opens it from the resource "Debug Console Prefab".
  void show();
  // Closes the open view, if any; commands and the saved log stay.
  void destroy();
  bool isOpen() const { return current_ != nullptr; }
  // The open view, or nullptr.
  DConsoleView* current() const { return current_.get(); }

  // The built-in group's commands that touch the view.
  void clearVisibleLog();
  void clearSavedLog();

 private:
  DConsole();
  void runOnShowHandlers();

  std::map<std::string, std::vector<Command>> commands_;
  std::vector<std::pair<OnShowToken, OnShow>> onShow_;
  OnShowToken nextOnShowToken_ = 1;
  std::uint64_t nextCommandId_ = 1;
  std::shared_ptr<DConsoleView> current_;
  std::vector<std::string> cache_;
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
