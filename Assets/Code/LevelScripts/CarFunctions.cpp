/*
 * Carries out the actions that level events call by name. Most operations start with WITH_RUN or
 * WITH_CAR, which fetch the current run or car, or log the failed call and return; the health
 * operations do the same by hand, because they need the run's health object. What remains is one
 * short request to the controls, the car, its sprites, the health or the camera. editorMethods at
 * the end ties the event names to the methods.
 */
#include "Assets/Code/LevelScripts/CarFunctions.hpp"

#include <fmt/format.h>

#include <limits>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/LevelScripts/CarSpritesFade.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ParticleSystemExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::LevelScripts {

namespace {
namespace Lg = com::quillbeam::WrenLib::Logger;
using Screens::PlayScreen;

const std::string& noRun() {
  static const std::string text = fmt::format("{0} is empty!", "PlayScreen");
  return text;
}
// The call overloads build the text of a call for the log, such as "setCameraMove(True)" or
// "setHealth(5)"; the one without an argument gives "restoreMaterial()".
std::string call(const char* name, bool arg) {
  return fmt::format("{0}({1})", name, arg ? "True" : "False");
}
std::string call(const char* name, float arg) {
  return fmt::format("{0}({1})", name, com::quillbeam::WrenLib::Functional::formatFloat(arg));
}
std::string call(const char* name, std::int32_t arg) {
  return fmt::format("{0}({1})", name, arg);
}
std::string call(const char* name) {
  return fmt::format("{0}()", name);
}
}  // namespace

std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<CarFunctions::Option<Cars::BaseCar*>>>
CarFunctions::rxCarOpt() {
  return PlayScreen::rxCarInstance();
}
// A snapshot of the value at this moment; code that must follow a change of car subscribes to
// rxCarOpt instead.
CarFunctions::Option<Cars::BaseCar*> CarFunctions::carOpt() {
  return rxCarOpt()->value();
}

// For an object named Gate the line reads "CarFunctions(Gate) - setHealth(5): car does not have
// HP!".
void CarFunctions::logError(const std::string& callText, const std::string& error) const {
  Lg::ILogExts::error(*Lg::Log::d(), fmt::format("{0}({1}) - {2}: {3}", "CarFunctions", sceneObject().name(),
                                                 callText, error));
}

// The run operations: the run is looked up at the moment of the call.
#define WITH_RUN(CALL_TEXT)             \
  auto runOpt = PlayScreen::instance(); \
  if (runOpt.isNone()) {                \
    logError(CALL_TEXT, noRun());       \
    return;                             \
  }                                     \
  LevelRun::ILevelRun& run = *runOpt.get()

// Like WITH_RUN, this declares a reference in the caller's scope and may return from the caller,
// so it fits only void methods and must come before any use of car. CALL_TEXT is expanded inside
// the failure branch, so its text is built only when there is something to log.
#define WITH_CAR(CALL_TEXT)      \
  auto carOpt_ = carOpt();       \
  if (carOpt_.isNone()) {        \
    logError(CALL_TEXT, NO_CAR); \
    return;                      \
  }                              \
  Cars::BaseCar& car = *carOpt_.get()

void CarFunctions::setControlsActive(bool active) {
  WITH_RUN(call("setControlsActive", active));
  // One flag drives all three control states, and the health display is told to follow the go
  // button, so it needs no flag of its own.
  run.controls().setControlsActive(active, active, active, LevelRun::HealthBindingState::SameAsGoButton);
}

void CarFunctions::lockWheelPositions(bool locked) {
  WITH_CAR(call("lockWheelPositions", locked));
  // A car that isn't a BaseCarWithWheels has nothing to lock and is passed over without a log
  // entry.
  if (auto* wheeled = dynamic_cast<Cars::BaseCarWithWheels*>(&car)) wheeled->lockWheelPositions(locked);
}

void CarFunctions::setMaterial(const std::shared_ptr<engine::Material>& material) {
  WITH_CAR(fmt::format("{0}({1})", "setMaterial", material ? material->name() : std::string("null")));
  car.setMaterial(material);
}

// Three cases: null goes on as a null material, a material goes on as a shared pointer, and
// anything else is logged and stops here. The cast gives null for both the first and the last
// case, so the test must look at the argument as well.
void CarFunctions::setMaterialObject(engine::Object* material) {
  auto* m = dynamic_cast<engine::Material*>(material);
  if (material != nullptr && m == nullptr) {
    logError(fmt::format("{0}({1})", "setMaterial", material->name()), "not a material!");
    return;
  }
  setMaterial(m == nullptr ? nullptr : engine::sharedFrom(m));
}

void CarFunctions::restoreMaterial() {
  WITH_CAR(call("restoreMaterial"));
  car.restoreMaterial();
}

void CarFunctions::gameOver() {
  WITH_CAR(call("gameOver"));
  // Only raises the car's flag; nothing else about the run is changed here.
  car.lost = true;
}

void CarFunctions::setCarActive(bool active) {
  // Does without WITH_CAR: when there is no car the call ends without a log entry.
  auto c = carOpt();
  if (c.isSome()) c.get()->sceneObject().setActive(active);
}

void CarFunctions::fadeOut(float time) {
  WITH_CAR(call("fadeOut", time));
  // Having a car is not enough: one that is not the player's own, or that has no sprites, is left
  // alone without a log entry.
  if (car.maybePlayerCar().isNone()) return;
  Cars::CarSprites* sprites = car.maybePlayerCar().get().sprites.get();
  if (sprites == nullptr) return;
  // Starts the fade and returns at once; the alpha then changes over the following frames, while
  // the emission below is switched off immediately.
  CarSpritesFade::fadeAllSpritesAndSkeletons(sprites->sceneObject(), 0, time);
  for (auto* ps : sprites->sceneObject().getComponentsInChildren<engine::ParticleSystem>(true))
    com::quillbeam::WrenLib::Extensions::ParticleSystemExts::setEmissionEnabled(*ps, false);
}

void CarFunctions::fadeIn(float time) {
  WITH_CAR(call("fadeIn", time));
  if (car.maybePlayerCar().isNone()) return;
  Cars::CarSprites* sprites = car.maybePlayerCar().get().sprites.get();
  if (sprites == nullptr) return;
  // Brings back the alpha only; particle emission is not touched here.
  CarSpritesFade::fadeAllSpritesAndSkeletons(sprites->sceneObject(), 1, time);
}

void CarFunctions::setHealth(std::int32_t hp) {
  auto run = PlayScreen::instance();
  // No run and a run without health both end up as null, so both are logged with the NO_HP text.
  auto* health = run.isSome() ? run.get()->health() : nullptr;
  if (health == nullptr) {
    logError(call("setHealth", hp), NO_HP);
    return;
  }
  // Negative values become 0 before the cast; without that, -5 would wrap to 4294967291 as an
  // unsigned number.
  health->set(hp < 0 ? 0u : static_cast<std::uint32_t>(hp));
}

void CarFunctions::addHealth(std::int32_t hpToAdd) {
  auto run = PlayScreen::instance();
  auto* health = run.isSome() ? run.get()->health() : nullptr;
  if (health == nullptr) {
    logError(call("addHealth", hpToAdd), NO_HP);
    return;
  }
  // The signed amount is passed on unchanged, so a negative one asks for health to be taken away.
  health->add(hpToAdd);
}

void CarFunctions::setCameraMove(bool move) {
  WITH_RUN(call("setCameraMove", move));
  run.camera().setFollow(move);
}
void CarFunctions::setCameraMoveSpeed(float speed) {
  WITH_RUN(call("setCameraMoveSpeed", speed));
  // For the speed, the zoom and the zoom speed alike, a filled option sets a value and an empty
  // one, passed by the reset methods, withdraws it. That keeps 0 usable as a real value.
  run.camera().setMoveSpeed(Option<float>(speed));
}
void CarFunctions::resetCameraMoveSpeed() {
  WITH_RUN("resetCameraMoveSpeed");
  run.camera().setMoveSpeed(Option<float>());
}
void CarFunctions::setCameraZoom(float value) {
  WITH_RUN(call("setCameraZoom", value));
  run.camera().setZoom(Option<float>(value));
}
void CarFunctions::resetCameraZoom() {
  WITH_RUN("resetCameraZoom");
  run.camera().setZoom(Option<float>());
}
void CarFunctions::setCameraZoomSpeed(float value) {
  WITH_RUN(call("setCameraZoomSpeed", value));
  run.camera().setZoomSpeed(Option<float>(value));
}
void CarFunctions::resetCameraZoomSpeed() {
  WITH_RUN("resetCameraZoomSpeed");
  run.camera().setZoomSpeed(Option<float>());
}

#undef WITH_RUN
#undef WITH_CAR

// Events find a method by the text given here, so renaming a C++ method is harmless, while
// changing a text breaks the events that use it.
void CarFunctions::editorMethods(engine::EditorMethodTable<CarFunctions>& m) {
  m.method("setControlsActive", &CarFunctions::setControlsActive);
  m.method("lockWheelPositions", &CarFunctions::lockWheelPositions);
  // Bound to the variant that takes an engine object, since that is what an event can pass; its
  // log text uses this same name.
  m.method("setMaterial", &CarFunctions::setMaterialObject);
  m.method("restoreMaterial", &CarFunctions::restoreMaterial);
  m.method("gameOver", &CarFunctions::gameOver);
  m.method("setCarActive", &CarFunctions::setCarActive);
  m.method("fadeOut", &CarFunctions::fadeOut);
  m.method("fadeIn", &CarFunctions::fadeIn);
  m.method("setHealth", &CarFunctions::setHealth);
  m.method("addHealth", &CarFunctions::addHealth);
  m.method("setCameraMove", &CarFunctions::setCameraMove);
  m.method("setCameraMoveSpeed", &CarFunctions::setCameraMoveSpeed);
  m.method("resetCameraMoveSpeed", &CarFunctions::resetCameraMoveSpeed);
  m.method("setCameraZoom", &CarFunctions::setCameraZoom);
  m.method("resetCameraZoom", &CarFunctions::resetCameraZoom);
  m.method("setCameraZoomSpeed", &CarFunctions::setCameraZoomSpeed);
  m.method("resetCameraZoomSpeed", &CarFunctions::resetCameraZoomSpeed);
}

}  // namespace Assets::Code::LevelScripts
