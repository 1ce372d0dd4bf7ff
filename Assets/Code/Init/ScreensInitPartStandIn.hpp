#pragma once

// ScreensInitPartStandIn: a screens part with only two screens, used until the game's own screens part
// is set (MainControllerVOXs::setScreensPartBuilder): the placeholder first screen "InitialScreen"
// (type Loading, an empty object kept out of the history) and a plain start screen over the main
// scene's object "StartScreen" (its look is data; an empty object when the scene has none). The start
// screen's back key quits the game.

#include <memory>
#include <string>

#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Screens/DefaultScreen.hpp"
#include "Assets/Code/Screens/GameUsableScreen.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init {

class ScreensInitPartStandIn final : public IScreensInitPart {
 public:
  // A screen over one scene object.
  class PlainScreen final : public Screens::DefaultScreen, public Screens::GameUsableScreen {
   public:
    PlainScreen(Screens::ScreensEnum type, engine::Handle<engine::SceneObject> object, bool inHistory,
                bool quitOnBack);
    engine::Handle<engine::SceneObject> sceneObject() const override { return object; }
    bool recordInHistory(const IScreenT<Screens::ScreensEnum>&) const override { return inHistory; }
    bool handleBack() override;
    com::quillbeam::WrenLib::Functional::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView()
        override {
      return {};
    }
    void Dispose() override {}

   private:
    engine::Handle<engine::SceneObject> object;
    bool inHistory;
    bool quitOnBack;
  };

  ScreensInitPartStandIn(
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>>
          eventStream,
      Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses, engine::Scene& mainScene);

  void init(const ScreensInitPartInitArgs& args) override;
  std::shared_ptr<GameScreenController> sc() const override { return controller; }
  std::shared_ptr<Screens::GameUsableScreen> startScreen() const override { return start; }

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>> eventStream;
  Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses;
  engine::Scene* mainScene;
  std::shared_ptr<GameScreenController> controller;
  std::shared_ptr<PlainScreen> start;
};

}  // namespace Assets::Code::Init
