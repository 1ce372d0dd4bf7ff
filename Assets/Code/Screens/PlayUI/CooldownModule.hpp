#pragma once
// HUD modules that act on the car, each an optional part of a HUD template:
//   CooldownModule     a fire button whose image fills as its cooldown runs down (scaled time), the base of
//                      every press-act-wait button; holding it fires again each time the cooldown is over;
//   SimpleCooldownModule  a cooldown button whose firing is a stream;
//   TurboBoostModule   swaps the car's speed settings for the turbo's for a while;
//   RocketBoostModule  starts the car's rocket flight, with the controls locked while it lasts.

#include <cstdint>
#include <memory>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarSpeedParameters.hpp"
#include "Assets/Code/Cars/RocketBoostComponent.hpp"
#include "Assets/Code/Screens/PlayUI/CarParticles.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIButton.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUIBase.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

class CooldownModule : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _fireButton;
  engine::Handle<engine::Image> _fireImage;  // filled as the cooldown runs down

  com::quillbeam::WrenLib::Components::ui::UIClickForwarder& fireButton() const { return *_fireButton; }
  engine::Image& fireImage() const { return *_fireImage; }

  // Handlers run once per frame while the module's object is active; removal by the returned id.
  std::uint64_t addOnUpdate(Act<> handler);
  void removeOnUpdate(std::uint64_t id);
  void update() override;
  void fields(engine::FieldVisitor& v) override { cooldownFields(v); }

  class Init;

 protected:
  void cooldownFields(engine::FieldVisitor& v);

 private:
  std::uint64_t nextId_ = 1;
  std::vector<std::pair<std::uint64_t, Act<>>> onUpdate_;
};

class CooldownModule::Init : public ::IDisposable {
 public:
  using Actives = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  Init(CooldownModule& backing, Actives actionsActive, const engine::PlayerAction* action,
       bool filledOnStart);
  ~Init() override;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // --- virtual operations, in slot order ----------------------------------------------------------------
  void Dispose() override;
  virtual void onUpdate();
  virtual void fire() = 0;
  virtual float getCooldown() const = 0;  // seconds

  // A full cooldown from now.
  void resetCooldown();

  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  const engine::Handle<CooldownModule> backing;
  const bool filledOnStart;
  std::shared_ptr<PlayUI::PlayUIButton> fireButton;
  float currentCooldown = 0;
  float fireCooldown = 0;  // 0 until the first frame

 private:
  Actives actionsActive_;
};

class SimpleCooldownModule final : public CooldownModule::Init {
 public:
  SimpleCooldownModule(CooldownModule& backing, Actives actionsActive, const engine::PlayerAction* action,
                       com::quillbeam::WrenLib::Data::Duration cooldown, bool filledOnStart);
  void fire() override { _onClick->push(com::quillbeam::WrenLib::Functional::Unit{}); }
  float getCooldown() const override { return cooldown.seconds(); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  onClick() const {
    return _onClick;
  }

  const com::quillbeam::WrenLib::Data::Duration cooldown;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _onClick;
};

class TurboBoostModule : public CooldownModule {
 public:
  float turboDuration = 2;  // seconds of game time
  float turboCooldown = 5;  // seconds of game time
  Cars::CarSpeedParameters turboParameters;
  modules::module_sounds::SoundInfoOption turboSound;
  engine::Handle<engine::Template> defaultTurboParticles;  // an RCTurboParticles on its root
  engine::Vector2 defaultTurboParticlesOffset;

  void fields(engine::FieldVisitor& v) override;

  class Init;
};

class TurboBoostModule::Init final : public CooldownModule::Init {
 public:
  // Fires on gamepad `x`; the first use waits one full cooldown. The car must be a wheeled Car.
  Init(TurboBoostModule& backing, const StandardPlayUIBase::StandardPlayUIBaseParameters& parameters,
       Actives actionsActive);
  void fire() override;
  float getCooldown() const override { return turboBacking->turboCooldown; }

  const engine::Handle<TurboBoostModule> turboBacking;
  Cars::Car& car;
  const Cars::CarSpeedParameters initialParameters;
  RCTurboParticles* maybeRcParticles = nullptr;

 private:
  std::shared_ptr<int> running_ = std::make_shared<int>(0);  // turbos fired and not yet over
};

class RocketBoostModule : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _clickZone;
  engine::Handle<engine::SceneObject> _buttonSceneObject;
  engine::Handle<engine::Image> _progressIndicator;
  // A key that also fires the rocket, when set.
  com::quillbeam::WrenLib::stage_serialization::StageOptionKeyCode _editorShortcut;

  bool boostRunning = false;
  float lastBoost = 0;  // game clock, seconds

  void bind(Cars::RocketBoostComponent& rocket, EnableMovementControls setControlsActive,
            std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> actionsActive);
  void disable();
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<Cars::RocketBoostComponent> rocket_;
  EnableMovementControls setControlsActive_;
  float rocketCooldown_ = 0;
  bool bound_ = false;
};

// The editor's optional boost modules of a HUD.
class TurboBoostModuleOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<TurboBoostModule>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<TurboBoostModule>>;

 public:
  using Base::Base;
};
class RocketBoostModuleOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<RocketBoostModule>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<RocketBoostModule>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Screens
