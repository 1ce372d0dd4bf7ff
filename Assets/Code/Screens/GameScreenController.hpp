// The game's screen controller: the module's controller over GameUsableScreen, ScreenEvent and ScreensEnum,
// reporting a screen view (the screen's analytics name) for every screen that becomes active, with open
// modal dialogs taking the back key before the screens.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::Code::Screens {

using ScreenController =
    Assets::modules::screen_controller::ScreenController<GameUsableScreen, Events::ScreenEventPtr,
                                                         ScreensEnum>;

// `analytics` must outlive the controller. `emptySceneName` is the build's empty scene.
std::shared_ptr<ScreenController> createScreenController(
    com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics, std::shared_ptr<GameUsableScreen> initial,
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Events::ScreenEventPtr>> screenEvents,
    Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses = {},
    std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log = {},
    com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName =
        com::quillbeam::WrenLib::Data::scenes::SceneName("Empty"));

}  // namespace Assets::Code::Screens
