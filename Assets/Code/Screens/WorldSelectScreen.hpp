// WorldSelectScreen: one button per world in a horizontally scrolling list; a click pushes that world on
// `worldClick` (the screens part selects it and goes on to car select, or to the world's unlock route).
// Built once and kept for the run. Gamepad scrolling (and its hints) is on while the screen is active, the
// list is wider than its view and a controller is attached; each of the three switches it at once.
#pragma once

#include <memory>
#include <vector>

#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/ScreenElements/ControllerScrolling.hpp"
#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"
#include "Assets/Code/Screens/ScreenElements/WorldButton.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens {

// What the screens part reads of the world select: a world button was clicked.
class IWorldSelectScreen : public virtual GameUsableScreen {
 public:
  virtual std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<std::shared_ptr<Models::WorldModel>>>
  worldClick() const = 0;
};

class WorldSelectScreen : public ScreenBehaviour {
 public:
  engine::Handle<engine::SceneObject> grid;  // the scroll view's content, where the buttons go
  engine::Handle<ScreenElements::ControllerScrollingSceneObject> controllerScrolling;
  engine::Handle<ScreenElements::CustomScrollRect> customScrollRect;

  void fields(engine::FieldVisitor& v) override {
    v.field("grid", grid);
    v.field("controllerScrolling", controllerScrolling);
    v.field("customScrollRect", customScrollRect);
  }

  class Init final : public DefaultScreen, public IWorldSelectScreen {
   public:
    using WorldPtr = std::shared_ptr<Models::WorldModel>;
    using Triggers = std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<ScreenElements::ControllerScrolling::Trigger>>;

    // `worldButton`: the button template, cloned once per world. `triggers` replaces the gamepad's trigger
    // stream and `gameClock` the engine's game time of the worlds' countdowns (tests).
    Init(WorldSelectScreen& backing, const std::vector<WorldPtr>& worlds,
         engine::Handle<engine::Camera> canvasCamera, ScreenElements::ControllerScrolling::Pointer pointer,
         WorldButton& worldButton, Triggers triggers = nullptr,
         std::shared_ptr<const Models::GameClock> gameClock = Models::GameClock::engine());
    ~Init() override;

    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<WorldPtr>> worldClick() const override {
      return _worldClick;
    }
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void onEnter() override;
    void disable() override;
    // Ends the gamepad-scrolling binding; the next visit builds it again.
    void Dispose() override;

    bool gamepadScrollingSubscribed() const { return scrolling_ && scrolling_->subscribed(); }

    const engine::Handle<WorldSelectScreen> backing;
    // In world order.
    std::vector<std::shared_ptr<WorldButton::Init>> worldButtons;

   private:
    void bindScrolling();

    std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<WorldPtr>> _worldClick;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> controllerScrollingEnabled;
    engine::Handle<engine::Camera> canvasCamera_;
    ScreenElements::ControllerScrolling::Pointer pointer_;
    Triggers triggers_;
    std::unique_ptr<ScreenElements::ControllerScrollingSceneObject::Init> scrolling_;
  };
};

// A template with a WorldSelectScreen at its root.
using WorldSelectScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens
