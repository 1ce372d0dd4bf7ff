#include "Assets/Plugins/Vendor/WrenGame/WrenGameStartup.hpp"

#include "Assets/Plugins/KelmarFeatures/Sdk/SdkAnalyticsLoggers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarWrenAnalytics.hpp"
#include "engine/platform/Screen.hpp"

namespace com::quillbeam::WrenGame {

WrenGameStartup::Started WrenGameStartup::start(std::shared_ptr<Analytics::WrenAnalytics> analytics) {
  WrenGame::initErrorsInYourFace();
  if (!analytics)
    analytics =
        std::make_shared<kelmar::KelmarWrenAnalytics>(KelmarStageWrapper::SdkAnalyticsLoggers::make());
  WrenGame::gameStart(*analytics, nullptr);
  Started s;
  s.analytics = analytics;
  s.framework = std::make_unique<WrenGame>(false, analytics, Analytics::WrenAnalyticsSettings::instance(),
                                           WrenLib::Functional::None{}, engine::Screen::kNeverSleep);
  return s;
}

}  // namespace com::quillbeam::WrenGame
