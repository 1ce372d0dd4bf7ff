/*
 * Wires the game's services into the generic screen controller and returns it. Two callbacks do
 * the joining: one turns a screen into an analytics screen view, the other lets modal dialogs
 * handle back presses. Everything else is handed through by move.
 */
#include "Assets/Code/Screens/GameScreenController.hpp"

#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_ScreenView.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"

namespace Assets::Code::Screens {

std::shared_ptr<ScreenController> createScreenController(
    com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics, std::shared_ptr<GameUsableScreen> initial,
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Events::ScreenEventPtr>> screenEvents,
    Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses,
    std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log,
    com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName) {
  // The closure outlives this call and keeps only this address, so it does not extend the life of
  // the analytics object.
  auto* sink = &analytics;
  return ScreenController::create(
      [sink](const std::shared_ptr<GameUsableScreen>& screen) {
        sink->report(com::quillbeam::WrenGame::Analytics::AE_ScreenView(
            Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*screen)));
      },
      std::move(initial), std::move(emptySceneName), std::move(screenEvents),
      &Dialog::ModalDialog::handleBack, std::move(ignoreBackPresses), std::move(log));
}

}  // namespace Assets::Code::Screens
