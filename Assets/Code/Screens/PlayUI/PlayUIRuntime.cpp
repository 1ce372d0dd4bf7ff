/*
 * Builds the HUD runtime that matches a template's kind and wraps it for the level run.
 * `registerBuilders` fills one builder per kind; each finds its component on the template copy,
 * checks what that kind needs from the car, and creates an `Init` from the parameters
 * `parametersFor` translates. `PlayUIRuntime` owns that `Init`, passes on its home and restart
 * events and ends it once. A builder that lacks something it needs returns null, so its caller
 * must be ready for that.
 */
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Screens/PlayUI/SeekingProjectilePlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/TumbleCarHud.hpp"
#include "Assets/Code/Screens/PlayUI/TumbleControlsTutorialHud.hpp"
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/WorldUIButton.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using PlayUISeam::PlayUIKind;

PlayUIRuntime::PlayUIRuntime(std::unique_ptr<PlayUI::Init> init, std::shared_ptr<void> keepAlive)
    : keepAlive_(std::move(keepAlive)), init_(std::move(init)) {}

PlayUIRuntime::~PlayUIRuntime() {
  dispose();
}

// The reference points into an object that `init_` holds, so it is valid only while this runtime
// exists. The same goes for `restart`.
W::Reactive::IRxObservable<PlayUISeam::Unit>& PlayUIRuntime::home() {
  return *init_->home();
}

W::Reactive::IRxObservable<PlayUISeam::Unit>& PlayUIRuntime::restart() {
  return *init_->restart()->onClick();
}

bool PlayUIRuntime::isRunnerHeroHud() const {
  return dynamic_cast<const TumblePlayUI::InitHero*>(init_.get()) != nullptr;
}

// False tells the caller that the HUD is not the hero's and no death sequence was begun.
bool PlayUIRuntime::initiateHeroDeath() {
  auto* hero = dynamic_cast<TumblePlayUI::InitHero*>(init_.get());
  if (hero == nullptr) return false;
  hero->initiateDeath();
  return true;
}

void PlayUIRuntime::runStarted(engine::Camera& camera) {
  if (disposed_) return;
  // Remembered so that `dispose` calls `runEnded` only for a run that was announced here.
  started_ = true;
  WorldUIButton::RunReady::runStarted(camera, *init_);
}

// May be called by hand and is called again by the destructor; the flag makes the second call do
// nothing. `runEnded` comes before `init_->Dispose()` because `runStarted` was given that same
// `Init`, which should still be working when the world buttons are told. `init_` itself is kept
// until destruction.
void PlayUIRuntime::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (started_) WorldUIButton::RunReady::runEnded();
  init_->Dispose();
}

namespace PlayUIRuntimes {

// Copies field by field between two separate structs, some under other names, such as
// `healthBindingEnabled` to `healthBindingState`. A field added to the run's parameters reaches
// the HUD only if it is also copied here.
StandardPlayUI::StandardPlayUIParameters parametersFor(const PlayUISeam::StandardPlayUIParameters& run) {
  StandardPlayUI::StandardPlayUIParameters p;
  auto& base = p.baseParameters;
  base.hpOpt = run.hpOpt;
  base.car = run.car;
  base.goEnabled = run.goEnabled;
  base.tiltEnabled = run.tiltEnabled;
  base.actionsEnabled = run.actionsEnabled;
  base.healthBindingState = run.healthBindingEnabled;
  base.dialogFactory = run.dialogFactory;
  base.graphicStyleOpt = run.tricksGraphicStyleOpt;
  base.tiltControlsColorsBeingUsed = run.tiltControlsColorsBeingUsed;
  base.tiltControlsColor = run.tiltControlsColor;
  p.setControlsActive = run.enableControls;
  p.finishCounterInit = run.finishCounterInit;
  return p;
}

namespace {
// Null both when the run has no template copy and when the copy lacks the `Backing` component; the
// builders treat the two alike.
template <class Backing>
Backing* templateOf(const PlayUISeam::StandardPlayUIParameters& run) {
  auto* copy = run.templateCopy.get();
  return copy ? copy->getComponent<Backing>() : nullptr;
}
std::unique_ptr<PlayUISeam::IPlayUIRuntime> runtime(std::unique_ptr<PlayUI::Init> init) {
  return std::make_unique<PlayUIRuntime>(std::move(init));
}
}  // namespace

void registerBuilders() {
  using Builders = PlayUISeam::PlayUIBuilders;
  using Out = std::unique_ptr<PlayUISeam::IPlayUIRuntime>;
  // Any standard HUD template, the variants included, runs as the standard HUD.
  Builders::of(PlayUIKind::Standard) = [](const PlayUISeam::StandardPlayUIParameters& run) -> Out {
    auto* backing = templateOf<StandardPlayUI>(run);
    if (backing == nullptr) return nullptr;
    return runtime(std::make_unique<StandardPlayUI::Init>(*backing, parametersFor(run)));
  };
  Builders::of(PlayUIKind::ORB) = [](const PlayUISeam::StandardPlayUIParameters& run) -> Out {
    // Only the template type differs from the standard kind; the runtime class is the same.
    auto* backing = templateOf<ORBPlayUI>(run);
    if (backing == nullptr) return nullptr;
    return runtime(std::make_unique<StandardPlayUI::Init>(*backing, parametersFor(run)));
  };
  // The jump needs a wheeled car.
  Builders::of(PlayUIKind::Jump) = [](const PlayUISeam::StandardPlayUIParameters& run) -> Out {
    auto* backing = templateOf<JumpPlayUI>(run);
    // The cast also yields null for a null car, so no separate test is needed.
    if (backing == nullptr || dynamic_cast<Cars::Car*>(run.car) == nullptr) return nullptr;
    return runtime(std::make_unique<JumpPlayUI::Init>(*backing, parametersFor(run)));
  };
  // The homing shot needs the car's seeking module and its projectile binding; without either, the standard
  // HUD.
  Builders::of(PlayUIKind::SeekingProjectile) = [](const PlayUISeam::StandardPlayUIParameters& run) -> Out {
    auto* backing = templateOf<SeekingProjectilePlayUI>(run);
    if (backing == nullptr || run.car == nullptr) return nullptr;
    auto module = run.car->getComponentInCar<Weapons::SeekingProjectileModule>();
    auto binding = run.car->getComponentInCar<Weapons::CarSeekingProjectileBinding>();
    auto* log = W::Logger::Log::d().get();
    // Both results are logged before returning, so a car missing the module and the binding
    // reports both at once.
    if (module.isLeft()) W::Logger::ILogExts::error(*log, module.leftValue().get());
    if (binding.isLeft()) W::Logger::ILogExts::error(*log, binding.leftValue().get());
    if (module.isLeft() || binding.isLeft()) return nullptr;
    Weapons::SeekingProjectileModule& m = *module.rightValue().get();
    if (!m.colliderTargetArea) {
      W::Logger::ILogExts::error(*log, "SeekingProjectileModule has no colliderTargetArea");
      return nullptr;
    }
    auto setControls = run.enableControls;
    // An empty `enableControls` is replaced with a function that does nothing, so the HUD gets one
    // it can call.
    return runtime(std::make_unique<SeekingProjectilePlayUI::Init>(
        *backing, *binding.rightValue().get(), parametersFor(run),
        engine::Handle<engine::Camera>(run.mainCamera), [] { return true; }, m.shootingDirection,
        *m.colliderTargetArea, *run.car,
        setControls ? setControls : EnableMovementControls([](PlayUI::ButtonState) {})));
  };
  Builders::of(PlayUIKind::Tumble) = [](const PlayUISeam::StandardPlayUIParameters& run) -> Out {
    auto* backing = templateOf<TumblePlayUI>(run);
    if (backing == nullptr || run.car == nullptr) return nullptr;
    // The hero is tested before the weapon list because its HUD takes no weapon models; for any
    // other car an empty list means no HUD.
    if (auto* hero = dynamic_cast<Tumble::TumbleHeroCar*>(run.car)) {
      Act<> onDeath = run.onDeath ? Act<>(run.onDeath) : Act<>([] {});
      return runtime(std::make_unique<TumblePlayUI::InitHero>(*backing, parametersFor(run), *hero, onDeath));
    }
    if (run.weaponModels.empty()) return nullptr;
    std::shared_ptr<Tumble::TumbleControlsTutorialHud> tutorial;
    if (auto* level = Tumble::TumbleControlsTutorialLevel::of(run.level))
      tutorial = std::make_shared<Tumble::TumbleControlsTutorialHud>(*level);
    // `InitCar` gets the tutorial as a plain pointer, so the shared pointer is handed to the
    // runtime below to keep it alive. For a level without a tutorial both are null.
    auto init = std::make_unique<TumblePlayUI::InitCar>(*backing, parametersFor(run), run.weaponModels,
                                                        *run.car, tutorial.get(), run.goEnabled,
                                                        run.tiltEnabled, run.weaponSelectSound);
    return std::make_unique<PlayUIRuntime>(std::move(init), tutorial);
  };
}

}  // namespace PlayUIRuntimes

}  // namespace Assets::Code::Screens
