/*
 * Builds the tween counter's object, text and colour, and offers it on the debug console. The
 * number shown is asked of the runner again on each call, so the counter keeps no copy that could
 * go stale.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCounter.hpp"

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/HUDFPS.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "engine/core/Engine.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

TweenCounter& TweenCounter::create() {
  auto& o = engine::Engine::current()->createObject("TweenCounter");
  o.surviveSceneLoads();
  return o.addComponent<TweenCounter>();
}

std::size_t TweenCounter::count() {
  return TweenManagerRunner::instance().currentlyRunningTweenCount();
}

std::string TweenCounter::text() {
  return "Currently running tween count : " + std::to_string(count());
}

engine::Color TweenCounter::colorFor(std::size_t n) {
  // With LIMIT at 50, a count of 25 is still white, 26 to 50 give yellow, and 51 is the first red
  // one.
  if (n <= LIMIT / 2) return {1, 1, 1, 1};
  if (n <= LIMIT) return {1, 0.9216f, 0.0157f, 1};
  return {1, 0, 0, 1};
}

void TweenCounter::registerDiagnosticsConsole() {
  using Components::DebugConsole::DConsole;
  DConsole::instance().addOnShow([](DConsole& c) {
    auto r = c.registrarFor("Diagnostics");
    r.register_("Show FPS", [] { Components::HUDFPS::create(); });
    r.register_("Show tween count", [] { TweenCounter::create(); });
  });
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
