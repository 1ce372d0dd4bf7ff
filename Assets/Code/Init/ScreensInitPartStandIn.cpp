/*
 * Builds a screen controller over two scene objects and keeps it, with the start screen, for later
 * callers. The constructor only stores its arguments; init makes both screens and then the
 * controller, so sc() and startScreen() return null until init has run. The controller shares the
 * event stream and the ignoreBackPresses value taken at construction.
 */
#include "Assets/Code/Init/ScreensInitPartStandIn.hpp"

#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "engine/core/Engine.hpp"

namespace Assets::Code::Init {

using Screens::ScreensEnum;

ScreensInitPartStandIn::PlainScreen::PlainScreen(ScreensEnum type, engine::Handle<engine::SceneObject> object,
                                                 bool inHistory, bool quitOnBack)
    : Screens::DefaultScreen(type, ""),
      object(std::move(object)),
      inHistory(inHistory),
      quitOnBack(quitOnBack) {}

bool ScreensInitPartStandIn::PlainScreen::handleBack() {
  // False reports the press as not handled by this screen. With quitOnBack set the press counts as
  // handled even when no engine is current and no quit is requested.
  if (!quitOnBack) return false;
  if (auto* e = engine::Engine::current()) e->requestQuit();
  return true;
}

ScreensInitPartStandIn::ScreensInitPartStandIn(
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>> eventStream,
    Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses, engine::Scene& mainScene)
    : eventStream(std::move(eventStream)),
      ignoreBackPresses(std::move(ignoreBackPresses)),
      mainScene(&mainScene) {}

void ScreensInitPartStandIn::init(const ScreensInitPartInitArgs&) {
  auto& initialObject = mainScene->createObject("InitialScreen");
  auto initial =
      std::make_shared<PlainScreen>(ScreensEnum::Loading, engine::Handle<engine::SceneObject>(&initialObject),
                                    /*inHistory*/ false, /*quitOnBack*/ false);
  engine::SceneObject* startObject = mainScene->findObject("/StartScreen", true);
  if (startObject == nullptr) startObject = &mainScene->createObject("StartScreen");
  // Hidden here because the controller begins with the initial screen, not with this one.
  startObject->setActive(false);
  start = std::make_shared<PlainScreen>(ScreensEnum::Start, engine::Handle<engine::SceneObject>(startObject),
                                        /*inHistory*/ true, /*quitOnBack*/ true);
  controller =
      GameScreenController::create({}, initial, com::quillbeam::WrenLib::Data::scenes::SceneName("Empty"),
                                   eventStream, {}, ignoreBackPresses);
}

}  // namespace Assets::Code::Init
