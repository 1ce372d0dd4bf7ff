// ControllerScrolling: scrolling a list with a gamepad's triggers (each trigger event scrolls by
// `triggerScroll`) and, optionally, by resting the pointer in a border zone (`edgeScroll` every frame). It
// runs only while enabled: a connected controller enables it (the owning screen may switch it too), and
// `container` (the gamepad hints) is shown exactly while it is enabled.
//
// ControllerScrollingSceneObject: the form whose scroll action sends a scroll event to `objectToScroll`
// (a scroll view), along its axis: positive for the right trigger, negative for the left.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Code/Screens/ScreenElements/BorderScrolling.hpp"
#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"

namespace Assets::Code::Screens::ScreenElements {

class ControllerScrolling : public engine::Component {
 public:
  using Trigger = com::quillbeam::WrenGame::Components::Controller::InputController::Trigger;
  using OnTrigger = Act<Trigger, float>;
  using Pointer = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Data::ScreenPosition>>;

  float triggerScroll = 50;
  float edgeScroll = 25;
  engine::Handle<BorderScrolling> borderScrollingOpt;  // optional
  engine::Handle<engine::SceneObject> container;

  void fields(engine::FieldVisitor& v) override {
    v.field("triggerScroll", triggerScroll);
    v.field("edgeScroll", edgeScroll);
    v.field("borderScrollingOpt", borderScrollingOpt);
    v.field("container", container);
  }

  class Init : public IDisposable {
   public:
    // `triggers` replaces the gamepad's trigger stream (tests); by default the game's trigger actions,
    // held.
    Init(ControllerScrolling& backing, engine::Handle<engine::Camera> canvasCamera, Pointer pointerPosition,
         OnTrigger onTrigger,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Trigger>> triggers = nullptr);
    ~Init() override;
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    void setEnabled(bool enabled);
    bool subscribed() const;
    void Dispose() override;

    const engine::Handle<ControllerScrolling> backing;

   private:
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<::Tpl<Trigger, float>>> scrollObs;
    std::shared_ptr<BorderScrolling::Init> borderScrolling;
    OnTrigger onTrigger;
    std::unique_ptr<com::quillbeam::WrenLib::Functional::DisposableTracker> subscription_;
    std::shared_ptr<bool> aliveFlag_ = std::make_shared<bool>(true);
  };
};

class ControllerScrollingSceneObject : public ControllerScrolling {
 public:
  enum class ScrollingDirection : std::uint8_t { LEFT_RIGHT = 0, TOP_DOWN = 1 };

  engine::Handle<engine::SceneObject> objectToScroll;
  ScrollingDirection scrollingDirection = ScrollingDirection::LEFT_RIGHT;

  void fields(engine::FieldVisitor& v) override;

  // The scroll delta of one event: (0, signed) for LEFT_RIGHT (a horizontal view turns it into its own
  // axis), (signed, 0) for TOP_DOWN.
  static engine::Vector2 scrollDelta(ScrollingDirection direction, Trigger trigger, float amount);

  class Init final : public ControllerScrolling::Init {
   public:
    Init(ControllerScrollingSceneObject& backing, engine::Handle<engine::Camera> canvasCamera,
         Pointer pointerPosition, engine::Handle<CustomScrollRect> scrollRect = {},
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Trigger>> triggers = nullptr);
  };
};

std::span<const engine::EnumEntry> enumEntries(ControllerScrollingSceneObject::ScrollingDirection);

}  // namespace Assets::Code::Screens::ScreenElements
