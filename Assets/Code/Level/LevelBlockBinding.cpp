/*
 * Hides a block as it wakes, shows it once it has been placed, and checks its three marker points
 * for whoever edits the block. Removing its motorcycles is a separate step, made on request.
 */
#include "Assets/Code/Level/LevelBlockBinding.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

void LevelBlockBinding::awake() {
  if (shouldDisableOnAwake) sceneObject().setActive(false);
}

void LevelBlockBinding::activate() {
  // Cleared before the object is switched on: if that wakes the block, awake would otherwise still
  // see true and hide it again.
  shouldDisableOnAwake = false;
  sceneObject().setActive(true);
}

void LevelBlockBinding::destroyEnemyBikers() {
  // Gathered first and destroyed afterwards, so the search never runs over objects that are going
  // away.
  std::vector<engine::Handle<engine::SceneObject>> doomed;
  for (auto* car : sceneObject().getComponentsInChildren<IMotorcycleModeCar>(true))
    if (car->isMotorcycleOn()) doomed.emplace_back(&dynamic_cast<engine::Component*>(car)->sceneObject());
  for (auto& o : doomed)
    if (o) o->destroy();
}

com::quillbeam::WrenLib::Functional::Option<std::string> LevelBlockBinding::errorMsg() const {
  using R = com::quillbeam::WrenLib::Functional::Option<std::string>;
  // Must come before the loop, which dereferences all three.
  if (!startPos || !endPos || !spawnPos) return R(std::string("Missing references"));
  for (const auto* t : {startPos.get(), endPos.get(), spawnPos.get()})
    if (t->sceneObject().parent() != &sceneObject())
      return R(std::string("One of the fields parent is not this object"));
  return {};
}

void LevelBlockBinding::fields(engine::FieldVisitor& v) {
  v.field("startPos", startPos);
  v.field("endPos", endPos);
  v.field("spawnPos", spawnPos);
  v.field("deathOffset", deathOffset);
  v.field("shouldDisableOnAwake", shouldDisableOnAwake);
}

}  // namespace Assets::Code
