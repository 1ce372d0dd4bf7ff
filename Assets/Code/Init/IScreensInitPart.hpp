#pragma once

// IScreensInitPart: what the main controller needs of the screens part (the part that assembles every
// screen, owns the screen controller and dispatches the screen events). The main controller calls
// `init` once in the screens stage, then reads the screen controller and the start screen to leave
// the loader the action that shows it.

#include <memory>

#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/CurrentScreenInfo.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Init {

using GameScreenController = Assets::modules::screen_controller::ScreenController<
    Screens::GameUsableScreen, Screens::Events::ScreenEventPtr, Screens::ScreensEnum>;

// What the screens part's `init` gets, in the main controller's order.
struct ScreensInitPartInitArgs final {
  engine::Handle<engine::Camera> canvasCamera;
  // The gamepad cursor's on/off flag for the screens (the cursor itself is the loader's).
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<bool>> cmcInScreens;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<
      ::Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>>
      screenDataP;
  com::quillbeam::WrenLib::Components::ITiming* timing = nullptr;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> cameraBackgroundScale;
};

class IScreensInitPart {
 public:
  virtual ~IScreensInitPart() = default;
  virtual void init(const ScreensInitPartInitArgs& args) = 0;
  // Both valid once `init` has run.
  virtual std::shared_ptr<GameScreenController> sc() const = 0;
  virtual std::shared_ptr<Screens::GameUsableScreen> startScreen() const = 0;
  // Whether the level chosen last is a bonus level (the music of a world's bonus levels follows it).
  virtual bool bonusLevelSelected() const { return false; }
};

}  // namespace Assets::Code::Init
