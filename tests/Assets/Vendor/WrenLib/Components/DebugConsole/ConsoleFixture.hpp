#pragma once
// The headless engine fixture with helpers that press console commands by group and name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace console_test {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;

class ConsoleFixture : public wren_test::HeadlessEngineTest {
 protected:
  static DConsole& console() { return DConsole::instance(); }

  // The names of a group's commands, in order (empty when the group does not exist).
  static std::vector<std::string> names(const std::string& group) {
    std::vector<std::string> out;
    auto it = console().commands().find(group);
    if (it == console().commands().end()) return out;
    for (const auto& c : it->second) out.push_back(c.name);
    return out;
  }

  // Presses a command and answers the plain log lines it wrote.
  std::vector<std::string> press(const std::string& group, const std::string& name) {
    const auto& cmds = console().commands().at(group);
    const DConsole::Command* found = nullptr;
    for (const auto& c : cmds)
      if (c.name == name) found = &c;
    if (found == nullptr) {
      ADD_FAILURE() << "no command " << group << "/" << name;
      return {};
    }
    log_.clear();
    auto run = found->run;  // the action may change the list
    run();
    return plainLines();
  }

  std::vector<std::string> plainLines() const {
    std::vector<std::string> out;
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Log) out.push_back(r.message);
    return out;
  }
};

}  // namespace console_test
