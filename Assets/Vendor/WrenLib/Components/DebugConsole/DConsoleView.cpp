#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleView.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

void DConsole::destroy() {
  if (!current_) return;
  current_->close();
  current_.reset();
}

void DConsole::clearVisibleLog() {
  if (current_) current_->clearLog();
}

void DConsole::clearSavedLog() {
  {
    auto& log = logEntries();
    std::lock_guard lock(log.lock);
    log.entries.Clear();
  }
  clearVisibleLog();
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
