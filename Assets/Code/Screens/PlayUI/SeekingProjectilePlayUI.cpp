/*
 * Adds a hold-to-fire button and a target marker to the standard HUD. The HUD's constructor builds
 * the standard part first, then hands that part's action state, the car and the weapon binding to
 * the module runtime. The module runtime creates the button and the seeker and starts one
 * per-frame callback that reads the button, fires at the seeker's choice and then moves the
 * marker. Disposing the module ends that callback and the seeker together.
 */
#include "Assets/Code/Screens/PlayUI/SeekingProjectilePlayUI.hpp"

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;

namespace {
// The variable exists only for its initialiser, which registers both types during static
// initialisation without a call from elsewhere.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<SeekingProjectileUIModule>("SeekingProjectileUIModule");
  engine::registerComponentType<SeekingProjectilePlayUI>("SeekingProjectilePlayUI");
  return true;
}();
}  // namespace

void SeekingProjectileUIModule::fields(engine::FieldVisitor& v) {
  v.field("fireButtonClickForwarder", fireButtonClickForwarder);
  v.field("targetImage", targetImage);
  v.field("shootingCooldown", shootingCooldown);
}

SeekingProjectileUIModule::Init::Init(SeekingProjectileUIModule& backing,
                                      Weapons::CarSeekingProjectileBinding& binding,
                                      std::shared_ptr<W::Reactive::IRxVal<bool>> actionsActive,
                                      engine::Handle<engine::Camera> mainCamera, Fn<bool> canShoot,
                                      engine::Handle<engine::Transform> shootingDirection,
                                      engine::Rigidbody2D& area, Cars::BaseCar& car,
                                      EnableMovementControls movementControls) {
  std::vector<engine::SceneObject*> objects;
  if (backing.fireButtonClickForwarder) objects.push_back(&backing.fireButtonClickForwarder->sceneObject());
  // An empty canShoot puts no limit on the button; a set one is asked together with the action
  // state.
  fireButton = PlayUI::PlayUIButton::create(
      backing, objects,
      {&com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions->x}, {},
      W::Functional::Option<Fn<bool>>(
          [actionsActive, canShoot] { return actionsActive->value() && (!canShoot || canShoot()); }));
  seeker = std::make_shared<TargetSeeker<Weapons::Target>>(car, backing.targetImage, std::move(mainCamera),
                                                           canShoot, std::move(shootingDirection), area);
  Cars::IDash* dash = car.asDash();
  // A problem with the car's dash is only logged: construction goes on, and the same dash pointer
  // is later passed to fire.
  if (auto problem = binding.validateDash(dash)) W::Logger::ILogExts::error(*W::Logger::Log::d(), *problem);
  dt.track(seeker);

  engine::Handle<SeekingProjectileUIModule> self(backing);
  engine::Handle<Weapons::CarSeekingProjectileBinding> shooter(binding);
  auto seekerRef = seeker;
  auto button = fireButton;
  // Shared by the frame callback and Stop. The callback captures a bare this, so the flag must be
  // tested before any member is touched; once dt is disposed it reads false and the callback ends
  // without reaching a destroyed object.
  auto alive = std::make_shared<bool>(true);
  struct Stop final : ::IDisposable {
    std::shared_ptr<bool> alive;
    void Dispose() override { *alive = false; }
  };
  auto stop = std::make_shared<Stop>();
  stop->alive = alive;
  dt.track(stop);
  // Holding the button shoots once per cooldown; the marker follows the target every frame.
  W::Concurrent::ASync::EveryFrame(
      backing, [this, alive, self, shooter, seekerRef, button, canShoot, movementControls, dash] {
        if (!*alive || !self) return false;
        const float now = self->engine().time().time();
        // With a cooldown of 1 and a shot at 12.0, a held button is refused at 13.0 and fires on
        // the first frame after it. The last shot time starts at 0, so the first shot also waits
        // until game time has passed the cooldown.
        if (button->isDown() && (!canShoot || canShoot()) &&
            now > lastProjectileShotTime + self->shootingCooldown && shooter) {
          shooter->fire(seekerRef->getTarget(), movementControls, dash);
          lastProjectileShotTime = now;
        }
        seekerRef->update();
        return true;
      });
}

void SeekingProjectileUIModule::Init::Dispose() {
  dt.Dispose();
}

void SeekingProjectilePlayUI::fields(engine::FieldVisitor& v) {
  standardFields(v);
  v.field("seekingProjectileUiModule", seekingProjectileUiModule);
}

SeekingProjectilePlayUI::Init::Init(SeekingProjectilePlayUI& backing,
                                    Weapons::CarSeekingProjectileBinding& binding,
                                    const StandardPlayUIParameters& parameters,
                                    engine::Handle<engine::Camera> mainCamera, Fn<bool> canShoot,
                                    engine::Handle<engine::Transform> shootingDirection,
                                    engine::Rigidbody2D& area, Cars::BaseCar& car,
                                    EnableMovementControls movementControls)
    : StandardPlayUI::Init(backing, parameters) {
  // Without a module in the template the HUD works as a plain standard one and module stays null.
  if (auto* m = backing.seekingProjectileUiModule.get()) {
    module = std::make_shared<SeekingProjectileUIModule::Init>(
        *m, binding, ButtonStateExts::isEnabled(actionsActive), std::move(mainCamera), std::move(canShoot),
        std::move(shootingDirection), area, car, std::move(movementControls));
    tracker.track(module);
  }
}

}  // namespace Assets::Code::Screens
