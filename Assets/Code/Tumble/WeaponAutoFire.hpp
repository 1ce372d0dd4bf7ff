#pragma once

// WeaponAutoFire: a weapon on a car that fires by itself while it is the chosen one. Its attack runs at
// once after `firstShotDelay` and then every attack cooldown, on the scaled game clock (a paused or finished
// race holds fire). The weapon's activation events switch it on (WeaponAutoFireSwitch, `on` true) and its
// deactivation events switch it off, so only the weapon on show shoots.

#include <cstdint>

#include "Assets/Code/Tumble/Attacks.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Weapons {

class WeaponAutoFire final : public engine::Component {
 public:
  engine::Handle<BasicAttack> attack;
  float firstShotDelay = 0.3f;  // seconds

  void setFiring(bool on);
  bool firing() const { return firing_; }
  // Attacks started since the scene object was made.
  std::uint32_t shots() const { return shots_; }

  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  bool firing_ = false;
  float untilNextShot_ = 0;
  std::uint32_t shots_ = 0;
};

class WeaponAutoFireSwitch final : public modules::code_events::Events::CodeEvent {
 public:
  engine::Handle<WeaponAutoFire> autoFire;
  bool on = true;

  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

void registerAutoFireTypes();
// Everything the weapons' templates on cars and their projectiles are made of (attacks, auto-fire, runner
// projectiles, trigger reporters, code events): loading a weapon setup needs them.
void registerWeaponTemplateTypes();

}  // namespace Assets::Code::Weapons
