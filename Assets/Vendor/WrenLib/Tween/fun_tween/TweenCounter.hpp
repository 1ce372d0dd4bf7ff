// TweenCounter: a developer window showing how many tweens the tween runner is playing, white up to half
// of LIMIT, yellow up to LIMIT, red above. Made by create() for developer code and console commands.
#pragma once

#include <cstddef>
#include <string>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/InfoWindow.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenCounter final : public Components::InfoWindow {
 public:
  static constexpr std::size_t LIMIT = 50;

  // A new object "TweenCounter" that survives scene loads, carrying the counter.
  static TweenCounter& create();

  engine::Rect initialRect() override { return {10, 10, 250, 50}; }
  std::string text() override;
  engine::Color updateColorFn() override { return colorFor(count()); }
  bool dragAllowed() override { return true; }

  static engine::Color colorFor(std::size_t count);

  // Adds the "Diagnostics" console page at the next opening of the debug console: commands that show the
  // frame-rate meter and this counter.
  static void registerDiagnosticsConsole();

 private:
  static std::size_t count();
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
