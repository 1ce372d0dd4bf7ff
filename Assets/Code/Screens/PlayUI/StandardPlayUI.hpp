#pragma once
// StandardPlayUI: the standard HUD: go, optional back and tilt, optional health, its own pause panel
// (cloned from `_pausePanel` under the HUD), and an optional race-place counter that the level run sets
// up. `ORBPlayUI` is the same HUD in a brand edition; its type alone makes the run end with the
// episode-finished event.

#include <memory>

#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/Screens/PlayUI/CooldownModule.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUIBase.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace Assets::Code::Screens {

class StandardPlayUI : public StandardPlayUIBase, public IFinishPlaceCounterHud {
 public:
  using FinishPlaceCounterOpt =
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Component>>;

  struct StandardPlayUIParameters {
    StandardPlayUIBaseParameters baseParameters;
    EnableMovementControls setControlsActive;
    // The run's race-place set-up, given the HUD's counter display when it has one.
    Act<FinishPlaceCounterOpt> finishCounterInit;
    operator const StandardPlayUIBaseParameters&() const { return baseParameters; }  // NOLINT
  };

  engine::Handle<engine::Template> _pausePanel;  // a template with a PausePanelBinding on its root
  RocketBoostModuleOption maybeRocketBoostModule;
  TurboBoostModuleOption maybeTurboBoostModule;
  // The race-place display when the HUD shows the place.
  LevelEffects::FinishPlaceCounterOption finishPlaceCounter;

  bool hasFinishPlaceCounter() const override { return finishPlaceCounter.isSome(); }
  bool hasRocketBoostModule() const;
  void fields(engine::FieldVisitor& v) override { standardFields(v); }

  class Init;

 protected:
  void standardFields(engine::FieldVisitor& v);
};

class ORBPlayUI : public StandardPlayUI {
 public:
  PlayUISeam::PlayUIKind playUIKind() const override { return PlayUISeam::PlayUIKind::ORB; }
};

class StandardPlayUI::Init : public StandardPlayUIBase::Init {
 public:
  Init(StandardPlayUI& backing, const StandardPlayUIParameters& parameters);
  ~Init() override;

  // The clone of the pause panel template, under the HUD.
  static PausePanelBinding& clonePausePanel(StandardPlayUI& backing);

  const engine::Handle<StandardPlayUI> standardUIBacking;
};

class JumpPlayUI : public StandardPlayUI {
 public:
  engine::Handle<engine::Image> jumpImage;  // filled as the jump cooldown runs down
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> jump;
  modules::module_sounds::SoundInfoOption jumpSound;
  float jumpForce = 10;    // impulse, N*s
  float jumpCooldown = 1;  // seconds of game time
  engine::Vector2 multiplyVelocityBeforeJump{1, 0};
  engine::Handle<engine::Template> defaultJumpParticles;  // a JumpParticles on its root
  engine::Vector2 defaultJumpParticlesOffset;

  void fields(engine::FieldVisitor& v) override;
  PlayUISeam::PlayUIKind playUIKind() const override { return PlayUISeam::PlayUIKind::Jump; }

  class Init;
};

class JumpPlayUI::Init : public StandardPlayUI::Init {
 public:
  // The car must be a wheeled Car.
  Init(JumpPlayUI& backing, const StandardPlayUIParameters& parameters);

  std::shared_ptr<PlayUIButton> jumpButton;
  float nextJumpTime = 0;
  float jumpStartTime = 0;
};

}  // namespace Assets::Code::Screens
