// LevelSelectScreen: the selected world's levels on a level-select panel, and the player's choice: a
// normal level (right) or a bonus level (left) on `levelStart`. World-bound: each world names its own
// template and the screen is built again whenever the selected world changes. A template may bring its
// own back button (`_backOverride`), which then replaces the screens part's. A map wider than the screen
// may bring a scroll view and its gamepad scrolling (`_controllerScrollingOpt`, `_scrollRectOpt`): with a
// controller connected the triggers scroll it, and so does the gamepad cursor resting in a border zone.
#pragma once

#include <memory>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelBase.hpp"
#include "Assets/Code/Screens/ScreenElements/ControllerScrolling.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/StageOptionUIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens::LevelSelect {

// What the screens part reads of the level select: a level (normal or bonus) was picked to start.
class ILevelSelectScreen : public virtual GameUsableScreen {
 public:
  using LevelStart = com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<LevelStart>> levelStart()
      const = 0;
};

class LevelSelectScreen : public ScreenBehaviour {
 public:
  using LevelStart = com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>;
  using EventObserver =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
  using Pointer = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Data::ScreenPosition>>;

  engine::Handle<LevelSelectPanelBase> levelSelectPanel;
  com::quillbeam::WrenLib::Components::ui::StageOptionUIClickForwarder _backOverride;
  engine::Handle<ScreenElements::ControllerScrollingSceneObject> _controllerScrollingOpt;  // optional
  engine::Handle<ScreenElements::CustomScrollRect> _scrollRectOpt;                         // optional

  const com::quillbeam::WrenLib::Components::ui::StageOptionUIClickForwarder& backOverride() const {
    return _backOverride;
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("levelSelectPanel", levelSelectPanel);
    v.field("_backOverride", _backOverride);
    v.field("_controllerScrollingOpt", _controllerScrollingOpt);
    v.field("_scrollRectOpt", _scrollRectOpt);
  }

  class Init;
  // A new screen over this (cloned) template; the world, camera and pointer serve other template kinds.
  virtual std::shared_ptr<Init> createScreen(EventObserver screenEvents, const WorldPtr& world,
                                             engine::Handle<engine::Camera> canvasCamera, Pointer pointer);

  class Init : public DefaultScreen, public ILevelSelectScreen, public IWorldBoundedScreen {
   public:
    Init(LevelSelectScreen& backing, EventObserver screenEvents);

    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    void Dispose() override {}
    void disposeWorldBoundedScreen() override {}
    engine::Handle<engine::SceneObject> sceneObject() const override;
    // The screens part's back button only when the template has none of its own.
    bool backButtonEnabled() const override;
    // An open bonus-level popup takes the back press.
    bool handleBack() override;

    // Its level buttons are named "Level <n>" (n counted from 1) for scripted clicks.
    void onEnter() override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<LevelStart>> levelStart()
        const override {
      return levelStart_;
    }
    LevelSelectPanelBase* levelSelectPanel() const;

    const engine::Handle<LevelSelectScreen> backing;
    // The map's gamepad scrolling, when the template has one.
    std::unique_ptr<ScreenElements::ControllerScrollingSceneObject::Init> scrolling;

   private:
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<LevelStart>> levelStart_;
  };
};

// A template with a LevelSelectScreen at its root.
using LevelSelectScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::LevelSelect
