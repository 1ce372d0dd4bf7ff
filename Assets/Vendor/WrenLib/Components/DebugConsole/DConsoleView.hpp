// DConsoleView: the open console's screen: a copy of the console template with its group and command lists,
// their filters, the close button and the log view wired up. DConsole makes one on `show` and drops it on
// `destroy`.
//
// The log view is a virtualised list (DynamicVerticalLayout) drawing the newest line at the top: it holds
// every line, scrolls through them with its scroll view, and keeps a view (an entry from a pool that
// lives as long as the console view) only for the lines in sight. A line is 20 units high.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DebugConsoleBinding.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/Handle.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DConsoleView {
 public:
  // Wires `view` (a live copy of a console template) and starts following the engine log.
  DConsoleView(DConsole& console, DebugConsoleBinding& view);
  ~DConsoleView();
  DConsoleView(const DConsoleView&) = delete;
  DConsoleView& operator=(const DConsoleView&) = delete;

  DebugConsoleBinding* view() const { return view_.get(); }
  // The buttons of the group list and of the open group's command list, in order.
  const std::vector<engine::Handle<ButtonBinding>>& groupButtons() const { return groupButtons_; }
  const std::vector<engine::Handle<ButtonBinding>>& commandButtons() const { return commandButtons_; }
  // The log view's elements, oldest first (the view draws the last one at the top).
  const std::vector<DConsole::LineData>& logLines() const { return lines_; }

  // Shows the commands of `group` (as its group button does).
  void openGroup(const std::string& group);
  void clearLog();
  void appendMessage(const DConsole::LogEntry& entry);
  // One layout pass of the log view.
  void layout();
  // The log list (none once closed).
  ui::DynamicVerticalLayout::Init* logList() const { return logList_.get(); }
  // Stops following the log, returns the entries, ends the pool and destroys the view's object.
  void close();

 private:
  struct Shared {
    std::atomic<bool> open{true};
    DConsoleView* view = nullptr;  // read only on the main thread while `open`
  };
  using Pool = Pools::SceneObjectPool<engine::Handle<VerticalLayoutLogEntry>>;

  engine::Handle<ButtonBinding> addButton(engine::SceneObject& target, const std::string& label);
  void setupList(DebugConsoleListBinding& list, bool commandList);
  void applyFilter(bool commandList, const std::string& filter);
  ui::DynamicVerticalLayout::ElementPtr lineElement(const DConsole::LineData& line);

  DConsole* console_;
  engine::Handle<DebugConsoleBinding> view_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::shared_ptr<Pool> pool_;
  engine::Log::ListenerId listener_ = 0;
  bool listening_ = false;
  std::vector<engine::Handle<ButtonBinding>> groupButtons_;
  std::vector<engine::Handle<ButtonBinding>> commandButtons_;
  std::vector<DConsole::LineData> lines_;
  std::unique_ptr<ui::DynamicVerticalLayout::Init> logList_;
  std::vector<std::string> cache_;
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
