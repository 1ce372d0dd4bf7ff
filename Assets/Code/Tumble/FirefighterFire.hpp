#pragma once

// FirefighterFire: a fire that a water cannon puts out. Each step of spraying takes the step's time from
// its life; its flames thin out as it burns down (to a tenth of their start rate just before it goes out),
// and at zero it is out for good: its event runs once, its triggers switch off so cannons let go of it,
// its crackle stops and the extinguishing sound plays.

#include <vector>

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Tumble {

inline constexpr const char* kFireTag = "fire";

class FirefighterFire final : public engine::Component {
 public:
  struct ParticleData {
    engine::Handle<engine::ParticleSystem> system;
    float startRate = 0;  // particles per second at full life
  };

  float lifeTime = 2;  // seconds of spraying that put the fire out
  engine::EditorEvent fireExtinguished;
  engine::Handle<modules::module_sounds::SoundInfo> extinguishedSound;

  float hp = 0;
  bool finished = false;
  std::vector<ParticleData> particles;
  engine::Handle<modules::module_sounds::ContinuousSoundPlayer> sound;

  // `amount`: seconds of spray.
  void takeDamage(float amount);

  void awake() override;
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Tumble
