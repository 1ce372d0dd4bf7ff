// DConsoleView: the open console's screen, a copy of the console template with its lists, filters and log
// view wired up. DConsole makes one on `show` and drops it on `destroy`.
#pragma once

#include <atomic>
#include <memory>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DConsoleView {
 public:
  // Read by the log listener on any thread: cleared when the view closes.
  std::atomic<bool> open{true};

  void clearLog() {}
  void close() { open = false; }
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
