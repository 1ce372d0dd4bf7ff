/*
 * Runs the start-up steps in order and returns the framework object together with its analytics
 * sink.
 */
#include "Assets/Plugins/Vendor/WrenGame/WrenGameStartup.hpp"

#include <stdexcept>

#include "engine/platform/Screen.hpp"

namespace com::quillbeam::WrenGame {

WrenGameStartup::Started WrenGameStartup::start(std::shared_ptr<Analytics::WrenAnalytics> analytics) {
  // Checked before any step runs, because `gameStart` below dereferences the sink.
  if (!analytics) throw std::invalid_argument("WrenGameStartup::start: no analytics sink");
  WrenGame::initErrorsInYourFace();
  // Null settings mean no permission request, so there is nothing to wait for.
  WrenGame::gameStart(*analytics, nullptr);
  Started s;
  s.analytics = analytics;
  s.framework = std::make_unique<WrenGame>(false, analytics, Analytics::WrenAnalyticsSettings::instance(),
                                           WrenLib::Functional::None{}, engine::Screen::kNeverSleep);
  return s;
}

}  // namespace com::quillbeam::WrenGame
