/*
 * Draws random looks and placements for level props and applies them to the object, its renderer
 * or a freshly made copy of a template. The RandomOnAwake subclasses supply only setChoice, which
 * the base calls with its pick during awake; the others draw for themselves in awake, start or
 * onEnable. Missing renderers, empty handles and failed copies are passed over, in some cases with
 * a warning. InstantiateOnAwake and PoliceLights draw nothing and just bring in their template.
 */
#include "Assets/Code/LevelScripts/RandomProps.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/TransformExts.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::LevelScripts {

namespace {
namespace Lg = com::quillbeam::WrenLib::Logger;
engine::Random& rnd() {
  return engine::Random::global();
}
void warn(const std::string& text) {
  if (Lg::ILogExts::isWarn(Lg::Log::d())) Lg::ILogExts::warn(Lg::Log::d(), text);
}
}  // namespace

void RandomMaterial::setChoice(const std::shared_ptr<engine::Material>& m) {
  if (auto* r = getComponent<engine::Renderer>()) r->setSharedMaterial(m);
}

void RandomMaterialMultiple::awake() {
  // The base picks and applies first, through the setChoice override below; the check afterwards
  // only reports that the pick had nowhere to go.
  RandomOnAwake::awake();
  if (targets.empty())
    warn(fmt::format("{0}#{1} is empty on scene object '{2}'", "RandomMaterialMultiple", "targets",
                     sceneObject().name()));
}
void RandomMaterialMultiple::setChoice(const std::shared_ptr<engine::Material>& m) {
  for (auto& t : targets)
    if (t) t->setSharedMaterial(m);
}

void RandomSprite::setChoice(const std::shared_ptr<engine::Sprite>& s) {
  if (auto* r = getComponent<engine::SpriteRenderer>()) r->setSprite(s);
}

void RandomPrefab::setChoice(const engine::Handle<engine::Template>& t) {
  // An empty entry among the choices is a valid pick and leaves the object without a child.
  if (!t) return;
  engine::SceneObject* copy = t->instantiate(transform());
  if (copy == nullptr) return;
  com::quillbeam::WrenLib::Extensions::TransformExts::resetLocalScalePosition(copy->transform());
  copy->transform().setLocalRotation(engine::Quaternion::identity());
}

void RandomObjectSpawner::start() {
  // Returning here keeps the draw below from indexing an empty list.
  if (prefabs.empty()) {
    warn(fmt::format("No prefabs set for {0} in scene object '{1}'.", "RandomObjectSpawner",
                     sceneObject().name()));
    return;
  }
  // The upper bound has to be exclusive: with three prefabs the call is range(0, 3) and the valid
  // indexes are 0 to 2.
  const auto& t =
      prefabs[static_cast<std::size_t>(rnd().range(0, static_cast<std::int32_t>(prefabs.size())))];
  if (!t) return;
  engine::SceneObject* copy = t->instantiate(sceneObject().scene());
  if (copy == nullptr) return;
  auto& ct = copy->transform();
  if (inheritTransform) {
    // Attaching with the world placement kept and then overwriting local position and scale leaves
    // only the copy's world rotation, which is cleared too unless inheritRotation is set.
    ct.setParent(&transform(), true);
    ct.setLocalPosition({0, 0, 0});
    ct.setLocalScale({1, 1, 1});
    if (!inheritRotation) ct.setLocalRotation(engine::Quaternion::identity());
  } else {
    ct.setPosition(transform().position());
  }
}

void RandomPosition::awake() {
  // Three separate draws spread the positions through the whole box between the corners; one
  // shared draw would keep them on its diagonal. From (0, 0, 0) to (4, 2, 0), draws of 0.5 and
  // 0.25 give (2, 0.5, 0).
  const float tx = rnd().value(), ty = rnd().value(), tz = rnd().value();
  transform().setLocalPosition({engine::Mathf::lerp(start_.x, end.x, tx),
                                engine::Mathf::lerp(start_.y, end.y, ty),
                                engine::Mathf::lerp(start_.z, end.z, tz)});
}

engine::Color RandomSpriteColor::blend(engine::Color from, engine::Color to, float t, bool hsv) {
  namespace CE = com::quillbeam::WrenLib::Extensions::ColorExts;
  // Blends four channels with one t, whether they hold RGBA or the converted hue, saturation and
  // value. Hues of 0.9 and 0.1 therefore meet at 0.5 halfway.
  auto lerp = [t](engine::Color a, engine::Color b) {
    return engine::Color{engine::Mathf::lerp(a.r, b.r, t), engine::Mathf::lerp(a.g, b.g, t),
                         engine::Mathf::lerp(a.b, b.b, t), engine::Mathf::lerp(a.a, b.a, t)};
  };
  if (!hsv) return lerp(from, to);
  return CE::HSVToRGB(lerp(CE::RGBToHSV(from), CE::RGBToHSV(to)));
}

void RandomSpriteColor::start() {
  const float t = rnd().value();
  if (auto* r = getComponent<engine::SpriteRenderer>()) r->color = blend(from, to, t, hsv);
}

void RotateRandomlyOnStart::start() {
  // The reset must come before the turn, which is added to whatever rotation is there. For an
  // object placed at 90 degrees, a draw of 15 ends at 15 with the reset and at 105 without it.
  if (resetRotation) transform().setLocalRotation(engine::Quaternion::identity());
  const float angle = rnd().range(from, to);
  transform().setLocalRotation(transform().localRotation() * engine::Quaternion::euler(0, 0, angle));
}

void RandomSize::awake() {
  // One draw serves all three axes, so the result is uniform and replaces the scale the object was
  // placed with.
  const float s = rnd().range(StartSize, EndSize);
  transform().setLocalScale({s, s, s});
}

void RandomTransparency::awake() {
  sprite = engine::Handle<engine::SpriteRenderer>(getComponent<engine::SpriteRenderer>());
  if (!sprite) {
    engine::Log::warning("This object " + sceneObject().name() + " has no Sprite Renderer", this);
    return;
  }
  // Only alpha changes; the sprite's tint is kept.
  sprite->color.a = rnd().range(randomFrom, randomTo);
}

// An index outside the list, such as NOT_FOUND or a negative one, switches every object off. Empty
// entries are skipped but still count as positions.
void RandomSelectObject::EnableOnlyOne(std::int32_t index) {
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (auto* o = objects[i].get()) o->setActive(static_cast<std::int32_t>(i) == index);
}

std::int32_t RandomSelectObject::FindIndex(const std::string& name) const {
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i] && objects[i]->name() == name) return static_cast<std::int32_t>(i);
  // NOT_FOUND is a large positive number, so callers must compare with it; a test for a negative
  // result would miss it.
  return NOT_FOUND;
}

void RandomSelectObject::RemoveElement(const std::string& name) {
  const std::int32_t i = FindIndex(name);
  if (i == NOT_FOUND) {
    engine::Log::error("No name was found on scene object(Random Select Object): " + sceneObject().name(),
                       this);
    return;
  }
  // Drops only the first match and shifts later entries down by one, so indexes obtained earlier
  // may no longer fit. The object's active state is not changed.
  objects.erase(objects.begin() + i);
}

void RandomSelectObject::onEnable() {
  EnableOnlyOne(rnd().range(0, static_cast<std::int32_t>(objects.size())));
}

void RandomToggleObject::toggle() {
  // Flips the object's own flag, so the outcome depends on its state when the delay ends, not when
  // it was scheduled.
  if (auto* o = gameObj.get()) o->setActive(!o->activeSelf());
}

void RandomToggleObject::onEnable() {
  // The component may be gone by the time the delay ends, so the callback goes through a handle.
  const engine::Handle<RandomToggleObject> self(this);
  com::quillbeam::WrenLib::Concurrent::ASync::WithDelayFixedUpdate(sceneObject(),
                                                                   rnd().range(0.0f, duringTime), [self] {
                                                                     if (self) self->toggle();
                                                                   });
}

void InstantiateOnAwake::awake() {
  if (!toInstantiate) return;
  engine::SceneObject* copy = toInstantiate->instantiate(sceneObject().scene());
  if (copy == nullptr) return;
  auto* parent = sceneObject().parent();
  // The parent is set first because the local values copied below are relative to it. With no
  // parent the copy stays at the top level.
  copy->transform().setParent(parent != nullptr ? &parent->transform() : nullptr, false);
  copy->transform().setLocalPosition(transform().localPosition());
  copy->transform().setLocalRotation(transform().localRotation());
  copy->transform().setLocalScale(transform().localScale());
}

void PoliceLights::start() {
  if (policeLights) policeLights->instantiate(sceneObject().scene());
}

}  // namespace Assets::Code::LevelScripts
