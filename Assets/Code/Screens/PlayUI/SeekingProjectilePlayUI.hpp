#pragma once
// The seeking-projectile HUD: a standard HUD with a homing-shot button and an on-screen marker over the
// target the next shot will fly to.
//   SeekingProjectileUIModule  the button and the marker in the template; its runtime fires the car's
//                              seeking projectile at most once per `shootingCooldown` of game time while
//                              the button is held;
//   TargetSeeker<T>            keeps the targets inside the car's target area and picks the closest, or,
//                              without one, a point straight ahead; it moves the marker over the target.

#include <memory>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"
#include "Assets/Code/Tumble/Attacks.hpp"
#include "Assets/Code/Weapons/ProjectileBase.hpp"
#include "Assets/Code/Weapons/Target.hpp"
#include "Assets/Code/Weapons/TargetAreaCollider.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens {

template <class T>
class TargetSeeker final : public ::IDisposable {
 public:
  using Aim = std::variant<engine::Handle<T>, engine::Vector3>;

  TargetSeeker(Cars::BaseCar& car, engine::Handle<engine::Image> targetImage,
               engine::Handle<engine::Camera> mainCamera, Fn<bool> canShoot,
               engine::Handle<engine::Transform> nonSeekingDirection, engine::Rigidbody2D& area)
      : targetAreaCollider(
            std::make_unique<Weapons::TargetAreaCollider<T>>(area.sceneObject(), Weapons::kTargetableTag)),
        car(car),
        targetImage(std::move(targetImage)),
        mainCamera(std::move(mainCamera)),
        canShoot(std::move(canShoot)),
        nonSeekingDirection(std::move(nonSeekingDirection)) {}
  ~TargetSeeker() override { Dispose(); }

  // The closest target to the car, or the point straight ahead when there is none.
  Aim getTarget() {
    if (T* t = closest()) return Aim(engine::Handle<T>(*t));
    auto* d = nonSeekingDirection.get();
    return Aim(d ? d->position() : carPosition());
  }

  // The marker shows over the closest target while the car may shoot; hidden otherwise.
  void update() {
    auto* marker = targetImage.get();
    if (marker == nullptr) return;
    T* target = closest();
    const bool show = target != nullptr && canShoot && canShoot();
    marker->sceneObject().setActive(show);
    if (!show) return;
    auto* cam = mainCamera.get();
    auto* rect = dynamic_cast<engine::RectTransform*>(&marker->transform());
    auto* parent = marker->transform().parent()
                       ? dynamic_cast<engine::RectTransform*>(marker->transform().parent())
                       : nullptr;
    // The marker is laid out from its parent's top-left corner.
    if (cam == nullptr || rect == nullptr || parent == nullptr) return;
    const engine::Vector3 v = cam->worldToViewportPoint(target->transform().position());
    const engine::Rect r = parent->rect();
    rect->setAnchoredPosition({v.x * r.width, (v.y - 1) * r.height});
  }

  void Dispose() override {
    if (disposed_) return;
    disposed_ = true;
    if (auto* marker = targetImage.get()) marker->sceneObject().setActive(false);
    dt.Dispose();
    targetAreaCollider.reset();
  }

  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  std::unique_ptr<Weapons::TargetAreaCollider<T>> targetAreaCollider;
  Cars::BaseCar& car;
  const engine::Handle<engine::Image> targetImage;
  const engine::Handle<engine::Camera> mainCamera;
  const Fn<bool> canShoot;
  const engine::Handle<engine::Transform> nonSeekingDirection;

 private:
  engine::Vector3 carPosition() const {
    auto* b = car.body();
    return b ? b->transform().position() : car.transform().position();
  }
  T* closest() { return targetAreaCollider ? targetAreaCollider->closestTarget(carPosition()) : nullptr; }
  bool disposed_ = false;
};

class SeekingProjectileUIModule : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> fireButtonClickForwarder;
  engine::Handle<engine::Image> targetImage;  // its parent must be a rect transform
  float shootingCooldown = 1;                 // seconds of game time

  void fields(engine::FieldVisitor& v) override;

  class Init;
};

class SeekingProjectileUIModule::Init final : public ::IDisposable {
 public:
  Init(SeekingProjectileUIModule& backing, Weapons::CarSeekingProjectileBinding& binding,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> actionsActive,
       engine::Handle<engine::Camera> mainCamera, Fn<bool> canShoot,
       engine::Handle<engine::Transform> shootingDirection, engine::Rigidbody2D& area, Cars::BaseCar& car,
       EnableMovementControls movementControls);
  ~Init() override { Dispose(); }
  void Dispose() override;

  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  float lastProjectileShotTime = 0;
  std::shared_ptr<PlayUI::PlayUIButton> fireButton;
  std::shared_ptr<TargetSeeker<Weapons::Target>> seeker;
};

class SeekingProjectilePlayUI : public StandardPlayUI {
 public:
  engine::Handle<SeekingProjectileUIModule> seekingProjectileUiModule;

  void fields(engine::FieldVisitor& v) override;
  PlayUISeam::PlayUIKind playUIKind() const override { return PlayUISeam::PlayUIKind::SeekingProjectile; }

  class Init;
};

class SeekingProjectilePlayUI::Init final : public StandardPlayUI::Init {
 public:
  Init(SeekingProjectilePlayUI& backing, Weapons::CarSeekingProjectileBinding& binding,
       const StandardPlayUIParameters& parameters, engine::Handle<engine::Camera> mainCamera,
       Fn<bool> canShoot, engine::Handle<engine::Transform> shootingDirection, engine::Rigidbody2D& area,
       Cars::BaseCar& car, EnableMovementControls movementControls);

  std::shared_ptr<SeekingProjectileUIModule::Init> module;
};

}  // namespace Assets::Code::Screens
