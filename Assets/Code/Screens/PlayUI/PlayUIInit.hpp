#pragma once
// PlayUI::Init: the runtime base of every HUD, one per level run. It owns the pause (the pause button,
// the back key, the panel's resume, restart and home buttons, the panel's open and close animation on
// unscaled time, the time stop), the effective state of the action group and the trick messages, and
// answers the run's questions: the car's input for this physics step (`carInput`), whether the race may
// start, and the run's restart and home requests (`restart`, `home`).

#include <memory>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/PlayUI/DualButtonModule.hpp"
#include "Assets/Code/Screens/PlayUI/PausePanelBinding.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIButton.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens {

class PlayUI::Init : public ::IDisposable {
 public:
  using Unit = com::quillbeam::WrenLib::Functional::Unit;
  template <class A>
  using Rx = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<A>>;
  using GraphicStyleOpt = com::quillbeam::WrenLib::Functional::Option<
      engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle>>;

  // The HUD of one run over the cloned template, its car, the trick style, the run's pause panel
  // instance, the run's action state and the dialogs for the home question.
  Init(PlayUI& backing, Cars::BaseCar& car, GraphicStyleOpt trickStyle, PausePanelBinding& pausePanel,
       Rx<ButtonState> actionsFromPlayScreen, Factories::DialogFactory& dialogFactory);
  ~Init() override;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // --- virtual operations, in slot order --------------------------------------------------------------
  void Dispose() override;
  // The car's input of the moment (none for a HUD without drive controls).
  virtual Cars::CarInput carInput() const { return {}; }
  virtual com::quillbeam::WrenLib::Concurrent::Future<Unit> raceStarted() const { return raceStarted_; }
  // Toggles the pause; the HUD always takes the back key.
  virtual bool handleBack();
  // The run finished after `totalTime` seconds of play.
  virtual void completedLevel(float totalTime) { (void)totalTime; }

  void pause();
  void resume(bool animate);
  void togglePause();

  Rx<PauseState> pauseState() const { return _pauseState; }
  // The pause panel's restart button (gamepad `reset`, always active).
  const std::shared_ptr<PlayUIButton>& restart() const { return restart_; }
  // One event for each "Yes" to the home question.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> home() const { return home_; }

  // The tilt pair under `uIPosition` (first child, so it draws beneath the rest of the HUD), shown
  // only while the tilt group is Enabled; none without a tilt template.
  static std::shared_ptr<DualButtonModule::Init> createTilt(PlayUI& backing,
                                                            engine::Handle<engine::Template> tiltPrefab,
                                                            Rx<ButtonState> tiltState, Fn<bool> tiltActive,
                                                            engine::Transform& uIPosition);

  const engine::Handle<PlayUI> backing;
  const engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> pauseButton;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<ButtonState>> actionsActiveOverride;
  Rx<ButtonState> actionsActive;
  const std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> stopTime;
  const engine::Handle<PausePanelBinding> pausePanel;
  float pauseTintAlpha = 1.0f;
  // The panel's authored place, in its parent's space.
  engine::Vector3 pausePanelPos;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;

 protected:
  com::quillbeam::WrenLib::Concurrent::Future<Unit> raceStarted_;

 private:
  void animatePause(bool animateIn, Fn<void> onComplete);
  void setupTricks(Cars::BaseCar& car, const GraphicStyleOpt& style);

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<PauseState>> _pauseState;
  std::shared_ptr<PlayUIButton> restart_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> home_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> pauseAnimation_;
};

}  // namespace Assets::Code::Screens
