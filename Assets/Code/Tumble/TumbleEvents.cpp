/*
 * Applies both actions to the play screen's current run. Without a run they do nothing; a run of
 * the wrong kind only gets an error in the log.
 */
#include "Assets/Code/Tumble/TumbleEvents.hpp"

#include <fmt/format.h>

#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Tumble {

void TumbleEventChangeSpeed::onEvent() {
  auto car = Screens::PlayScreen::carInstance();
  if (car.isNone() || car.get() == nullptr) return;
  if (auto* hero = dynamic_cast<TumbleHeroCar*>(car.get()))
    hero->changeSpeed(speed);
  else
    engine::Log::error(fmt::format("Wrong car physics, should be {0}", "TumbleHeroCar"), &sceneObject());
}

void TumbleEventChangeSpeed::resetSpeed() {
  // A speed of -3 becomes 0 and 4 stays 4. The event passes the speed on unchecked, so the clamp
  // has to come after the field is read.
  if (speed < 0) speed = 0;
}

void TumbleEventChangeSpeed::Reset() {
  CodeEvent::Reset();
  resetSpeed();
}

void TumbleEventChangeSpeed::fields(engine::FieldVisitor& v) {
  v.field("speed", speed);
  // What the editor's check does: a negative speed in the data runs as 0.
  resetSpeed();
}

void TumbleEventDeath::onEvent() {
  auto run = Screens::PlayScreen::instance();
  if (run.isNone()) return;
  if (!run.get()->outcome().heroHudDeath())
    engine::Log::error(fmt::format("Wrong play UI type, should be {0}", "InitHero"), &sceneObject());
}

}  // namespace Assets::Code::Tumble
