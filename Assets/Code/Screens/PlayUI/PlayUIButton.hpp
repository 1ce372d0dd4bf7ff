#pragma once
// PlayUI::PlayUIButton: one HUD control over one or more touch objects and a list of gamepad actions.
// Touches and gamepad presses come out as the same down, up and click streams: a gamepad press is a
// down, its release an up and a click, and it also plays the objects' press feedback as a touch would.
// Gamepad actions and extra held conditions are polled once at construction and then every frame, for
// as long as the host component lives.

#include <memory>
#include <vector>

#include "Assets/Code/Screens/PlayUI/PlayUI.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/input/PlayerAction.hpp"

namespace Assets::Code::Screens {

class PlayUI::PlayUIButton : public std::enable_shared_from_this<PlayUI::PlayUIButton> {
 public:
  using Unit = com::quillbeam::WrenLib::Functional::Unit;
  using Stream = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>>;
  using Actions = std::vector<const engine::PlayerAction*>;

  // `host` runs the polling; a missing `isActive` means always active.
  static std::shared_ptr<PlayUIButton> create(
      engine::Component& host, const std::vector<engine::SceneObject*>& objects, Actions actions,
      com::quillbeam::WrenLib::Functional::Option<std::vector<Fn<bool>>> extraHeld = {},
      com::quillbeam::WrenLib::Functional::Option<Fn<bool>> isActive = {});
  ~PlayUIButton();
  PlayUIButton(const PlayUIButton&) = delete;
  PlayUIButton& operator=(const PlayUIButton&) = delete;

  const std::vector<engine::Handle<com::quillbeam::WrenLib::Components::UIDownScale>> uiDownScales;
  const std::vector<engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder>>
      downUpForwarders;
  const Fn<bool> isActive;
  const Actions actions;

  const Stream& onDown() const { return onDown_; }
  const Stream& onUp() const { return onUp_; }
  const Stream& onClick() const { return onClick_; }
  // Held by a pointer on any of the objects or by the gamepad path, while active.
  bool isDown() const;
  bool isControllerDown() const { return isControllerDown_; }
  // Plays the objects' press feedback as a touch going down (true) or up (false) would.
  void simulateUITouch(bool down);

 private:
  PlayUIButton(
      std::vector<engine::Handle<com::quillbeam::WrenLib::Components::UIDownScale>> scales,
      std::vector<engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder>> forwarders,
      std::vector<engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>> clicks,
      Fn<bool> isActive, Actions actions, std::vector<Fn<bool>> extraHeld);
  // One poll of the gamepad actions and extra held conditions.
  void poll();

  std::vector<Fn<bool>> extraHeld_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> controllerDown_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> controllerUp_;
  Stream onDown_, onUp_, onClick_;
  bool isControllerDown_ = false;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> polling_;
};

}  // namespace Assets::Code::Screens
