#pragma once
// ControllerMouseCursor: a mouse cursor for game controllers. The stick moves it over the UI, speeding up
// while held; the first action button (`a`) clicks what lies under it: pointer-down at the press, pointer-up
// and then pointer-click at the release, each sent to the first UI object hit and up its parents.
//
// The component holds the editor's parts (the cursor image, its canvas, the speed asset) and runs
// `onUpdate` every frame when one is set. The live cursor is an `Init` made over it at start-up:
//
//   auto cursor = ControllerMouseCursor::Init::create(loaderCursor, rootCanvas, sortingLayerId);
//   cursor->enabled->setValue(allowedByLoader && allowedByScreens);
//
// The cursor shows, and moves, only while `enabled` is true and a controller is connected. Positions are
// screen pixels from the bottom left; times are the engine's unscaled frame times.

#include <memory>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Components/MouseCursor/MouseCursorSpeedVariables.hpp"
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RaycastResult.hpp"
#include "engine/ui/RectTransform.hpp"

namespace com::quillbeam::WrenGame::Components::MouseCursor {

class ControllerMouseCursor : public engine::Component {
 public:
  class Init;

  engine::Handle<MouseCursorSpeedVariables> cursorSpeed;
  engine::Handle<engine::RectTransform> mouseCursorTransform;  // the cursor image
  engine::Handle<engine::Canvas> canvas;                       // the cursor's own canvas
  WrenLib::Functional::Option<Act<>> onUpdate;

  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

class ControllerMouseCursor::Init : public std::enable_shared_from_this<ControllerMouseCursor::Init> {
 public:
  using CanvasVal = std::shared_ptr<WrenLib::Reactive::IRxVal<engine::Handle<engine::Canvas>>>;

  // The cursor starts at the screen's centre. Its subscriptions live as long as the backing's object; the
  // start-up keeps the returned object for the run.
  static std::shared_ptr<Init> create(ControllerMouseCursor& backing, CanvasVal rootCanvas,
                                      int sortingLayerID);

  std::shared_ptr<WrenLib::Reactive::IRxVal<WrenLib::Data::ScreenPosition>> cursorPosition() const {
    return _cursorPosition;
  }
  // False at creation; set by the owner.
  std::shared_ptr<WrenLib::Reactive::RxRef<bool>> enabled;

  engine::Handle<ControllerMouseCursor> backing;
  CanvasVal rootCanvas;
  int sortingLayerID = 0;

  // In screen heights per second.
  float minCursorMovementSpeed = 0, maxCursorMovementSpeed = 0, currentCursorMovementSpeed = 0;
  // Seconds the stick has been held.
  float speedCurveTime = 0;

 private:
  Init(ControllerMouseCursor& backing, CanvasVal rootCanvas, int sortingLayerID);
  void setEnabled(bool enabled);
  void step();
  void move(engine::Vector2 stick, float dt);
  void click(bool press);

  std::shared_ptr<WrenLib::Reactive::RxRef<WrenLib::Data::ScreenPosition>> _cursorPosition;
  // Reused by every click.
  std::vector<engine::RaycastResult> raycastResults;
};

}  // namespace com::quillbeam::WrenGame::Components::MouseCursor
