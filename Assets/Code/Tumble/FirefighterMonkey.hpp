#pragma once

// FirefighterMonkey: a monkey that runs forward with a water cannon, sprays the first fire it finds
// (keeping `walkDistanceFromFire` from it) and, when its time is up or its fire is gone, turns round and
// walks back as an enemy. It goes RUNNING -> ACTIVE -> RETURNING, and never leaves RETURNING.

#include <cstdint>
#include <ostream>
#include <span>

#include "Assets/Code/Tumble/FirefighterCannon.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Tumble {

class FirefighterMonkey final : public engine::Component {
 public:
  enum class State : std::uint8_t { RUNNING = 0, ACTIVE = 1, RETURNING = 2 };

  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<FirefighterCannon> cannon;
  float maxSpeed = 20;   // units per second
  float force = 10;      // newtons
  float activeTime = 5;  // seconds before it turns back whatever happens
  float brakeRatio = 1;
  float walkDistanceFromFire = 17;  // units

  float timeElapsed = 0;
  engine::Handle<engine::Collider2D> cannonTarget;
  State curState() const { return curState_; }

  void changeState(State next);
  void goForward();
  void stop();

  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  State curState_ = State::RUNNING;
};

std::span<const engine::EnumEntry> enumEntries(FirefighterMonkey::State);
const char* toString(FirefighterMonkey::State s);
inline std::ostream& operator<<(std::ostream& o, FirefighterMonkey::State s) {
  return o << toString(s);
}

}  // namespace Assets::Code::Tumble
