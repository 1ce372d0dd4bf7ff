/*
 * Implements prop components that face a target, pick random assets or durations, copy a terrain
 * style, and drive a prototype car that shoots. The facing components share `lookAt`, which builds
 * its rotation with `lookRotation`; the random asset pickers share `pick`. Objects that may go
 * away are held in handles and checked again at each use, also inside callbacks and the firing
 * routine. `registerPropExtrasTypes` registers the components and lists two methods by name.
 */
#include "Assets/MiniScripts/Util/PropExtras.hpp"

#include <array>
#include <cmath>
#include <span>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Decorations/WindySprite.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace Assets::MiniScripts::Util {

namespace {
using Assets::Code::Screens::PlayScreen;

constexpr std::array<engine::EnumEntry, 2> kTargetTypes{{{"Transform", 0}, {"Player", 1}}};

// Returns a pointer into the list, or null when the list is empty, so it must be used before the
// list changes. The index relies on the integer range leaving out its upper bound.
template <class A>
const A* pick(const std::vector<A>& xs) {
  if (xs.empty()) return nullptr;
  return &xs[static_cast<std::size_t>(
      engine::Random::global().range(0, static_cast<std::int32_t>(xs.size())))];
}
}  // namespace

// Builds three perpendicular axes from the direction and the up hint, then converts that matrix to
// a quaternion. Forward (0, 0, 1) with up (0, 1, 0) gives r = (1, 0, 0), a trace of 3, s = 4 and w
// = 1, which is no rotation.
engine::Quaternion lookRotation(engine::Vector3 forward, engine::Vector3 up) {
  using engine::Vector3;
  const Vector3 f = forward.normalized();
  // The cross product vanishes when up and f are parallel, and normalising it would then give no
  // usable axis. For f = (0, 1, 0) the second try gives (1, 0, 0); the last resort covers an f
  // that is parallel to the z axis as well.
  Vector3 r = Vector3::cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) r = Vector3::cross(Vector3{0, 0, -1}, f);  // looking straight up or down
  if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
  r = r.normalized();
  const Vector3 u = Vector3::cross(f, r);
  // The rotation matrix has the columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  engine::Quaternion q;
  // Each branch takes the root for a component that is large enough to divide by. A half turn
  // about y has the diagonal -1, 1, -1 and a trace of -1, where the first formula would divide by
  // zero; the third branch gives s = 4 and y = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

void lookAt(engine::Transform& t, engine::Vector3 target) {
  const engine::Vector3 d = target - t.position();
  // Within a millionth of a unit there is no usable direction, so the present rotation is kept.
  // The test compares squared lengths, hence 1e-12.
  if (d.sqrMagnitude() < 1e-12f) return;
  t.setRotation(lookRotation(d));
}

void Billboard::awake() {
  // The callback captures a handle rather than `this`, because the billboard may be destroyed
  // before the play screen is ready; the handle then yields null and the callback does nothing.
  engine::Handle<Billboard> self(this);
  PlayScreen::onPlayScreenInitialized([self](Assets::Code::LevelRun::ILevelRun&) {
    if (auto* b = self.get()) b->camera_ = engine::Handle<engine::Camera>(engine::Camera::main(b->engine()));
  });
}

void Billboard::update() {
  auto* cam = camera_.get();
  // The camera is empty until the play screen has been initialised, and the billboard keeps its
  // rotation until then.
  if (cam == nullptr) return;
  lookAt(transform(), cam->transform().position());
  const engine::Vector3 e = transform().localEulerAngles();
  // The locks come after the turn, since `lookAt` sets the whole rotation and would overwrite
  // them. An unlocked axis keeps the angle the turn just gave it.
  transform().setLocalEulerAngles(
      {lockX ? lockRotation.x : e.x, lockY ? lockRotation.y : e.y, lockZ ? lockRotation.z : e.z});
}

void Billboard::fields(engine::FieldVisitor& v) {
  v.field("lockRotation", lockRotation);
  v.field("lockX", lockX);
  v.field("lockY", lockY);
  v.field("lockZ", lockZ);
}

void TransformLookAt::update() {
  auto* looking = lookingObject.get();
  if (looking == nullptr) return;
  const auto run = PlayScreen::instance();
  auto* car = run.isSome() ? run.get()->car() : nullptr;
  // A running level with a car is required for both target types, so even a plain transform target
  // is not followed without one.
  if (car == nullptr) return;
  if (targetType == TargetType::Player) {
    // The `Util::` prefix is needed because the member `lookAt` hides the free function of the
    // same name.
    if (auto* body = car->body()) Util::lookAt(*looking, body->transform().position());
  } else if (auto* target = lookAt.get()) {
    Util::lookAt(*looking, target->position());
  }
}

// Takes a transform, or a scene object whose transform is then used. Null or another kind of
// object clears the target, and the looking object keeps its last rotation. `targetType` is not
// changed, so the new target counts only in Transform mode.
void TransformLookAt::ChangeTarget(engine::Object* target) {
  auto* t = dynamic_cast<engine::Transform*>(target);
  if (t == nullptr)
    if (auto* o = dynamic_cast<engine::SceneObject*>(target)) t = &o->transform();
  lookAt = engine::Handle<engine::Transform>(t);
}

void TransformLookAt::fields(engine::FieldVisitor& v) {
  v.field("targetType", targetType, kTargetTypes);
  v.field("lookingObject", lookingObject);
  v.field("lookAt", lookAt);
}

void RandomGlideDuration::awake() {
  for (auto& a : animations) {
    auto* anim = a.get();
    if (anim == nullptr) continue;
    // Each animation gets its own draw, so the durations in one list differ.
    anim->duration = engine::Random::global().range(from, to);
    // A tween already made on enabling restarts with its new duration.
    if (anim->tween()) anim->play();
  }
}

void RandomGlideDuration::fields(engine::FieldVisitor& v) {
  v.field("animations", animations);
  v.field("from", from);
  v.field("to", to);
}

void RandomSkeletonData::awake() {
  // The pick comes first, so an empty list ends quietly; the error is logged only when there is
  // data to assign but no component to take it.
  const auto* data = pick(dataAsset);
  if (data == nullptr) return;
  auto* anim = getComponent<engine::SkeletonAnimation>();
  if (anim == nullptr) {
    engine::Log::error("RandomSkeletonData: no skeleton animation on " + sceneObject().name(), this);
    return;
  }
  anim->skeletonRenderer().setSkeletonData(*data);
}

void RandomSkeletonData::fields(engine::FieldVisitor& v) {
  engine::assetListField(v, "dataAsset", dataAsset);
}

void RandomWindySprite::awake() {
  const auto* sprite = pick(sprites);
  if (sprite == nullptr) return;
  auto* windy = getComponent<Assets::Code::WindySprite>();
  if (windy == nullptr) {
    engine::Log::error("RandomWindySprite: no wind-swayed sprite on " + sceneObject().name(), this);
    return;
  }
  // The sprite has to be assigned before `regenerate`, which would otherwise still find the old
  // one.
  windy->sprite = *sprite;
  // An enabled one already shows its old sprite; a disabled one builds its mesh when enabled.
  if (windy->isActiveAndEnabled()) windy->regenerate(false);
}

void RandomWindySprite::fields(engine::FieldVisitor& v) {
  engine::assetListField(v, "sprites", sprites);
}

// Gives the listed terrains the style of the terrain on this object. The own terrain may be in the
// list and is passed over, as are empty entries.
void ChangeOtherTerraMaterials::start() {
  auto* own = getComponent<engine::Terrain2D>();
  if (own == nullptr) {
    engine::Log::error("ChangeOtherTerraMaterials: no terrain on " + sceneObject().name(), this);
    return;
  }
  for (auto& t : terrains)
    if (auto* other = t.get(); other != nullptr && other != own)
      other->setStyle(engine::sharedFrom(own->style()), false, false);
}

void ChangeOtherTerraMaterials::fields(engine::FieldVisitor& v) {
  v.field("terrains", terrains);
}

void DragonCarPrototype::start() {
  // Only the first bindings component found is kept, and it must be set before the routine starts,
  // because `fire` shoots at once. Without one the routine keeps running but `shoot` returns
  // early.
  for (auto* b : sceneObject().getComponentsInChildren<DragonCarPrototypeBindings>(true)) {
    bindings_ = engine::Handle<DragonCarPrototypeBindings>(b);
    break;
  }
  startRoutine(fire(engine::Handle<DragonCarPrototype>(this)));
}

void DragonCarPrototype::shoot() {
  auto* b = bindings_.get();
  if (b == nullptr) return;
  if (currentBullet >= 0 && currentBullet < static_cast<std::int32_t>(bullets.size())) {
    if (auto* t = bullets[static_cast<std::size_t>(currentBullet)].get()) {
      if (auto* scene = engine().scenes().activeScene()) {
        // The copy is made in the active scene rather than under the car, then placed at the
        // bindings object with no rotation.
        if (auto* copy = t->instantiate(*scene)) {
          copy->transform().setPosition(b->transform().position());
          copy->transform().setRotation(engine::Quaternion::identity());
        }
      }
    }
  }
  // The particles play even when no bullet was made, for example with an empty bullet list.
  if (auto* p = b->prefireParticles.get()) p->play();
}

engine::Steps DragonCarPrototype::fire(engine::Handle<DragonCarPrototype> self) {
  // The handle is tested after each wait and again after `shoot`, since the car may be destroyed
  // in either. The delay is read anew each round, so a change takes effect from the next shot.
  while (self) {
    self->shoot();
    if (!self) co_return;
    // A zero delay still waits a frame, so the loop never runs away.
    if (self->bulletShootDelay > 0) {
      co_yield engine::WaitForSeconds{self->bulletShootDelay};
    } else {
      co_yield engine::NextFrame{};
    }
  }
}

void DragonCarPrototype::fixedUpdate() {
  auto* body = carBody.get();
  if (body == nullptr) return;
  float v = 0;
  if (auto* input = engine().module<engine::InputModule>()) {
    const auto& in = input->input();
    // Down is tested last and wins when both keys are held. The velocity is replaced each physics
    // step, so despite their names the two force fields act as speeds.
    if (in.getKey(engine::KeyCode::UpArrow)) v = forceVertical;
    if (in.getKey(engine::KeyCode::DownArrow)) v = -forceVertical;
  }
  body->setVelocity({forceRight, v});
}

void DragonCarPrototype::AddBulletUpgrade(std::int32_t amount) {
  // The sum is made in 64 bits so a large amount cannot overflow. A result outside the list is
  // ignored, not clamped: with 3 bullets and index 1, adding 1 gives 2, while adding 2 leaves 1. A
  // negative amount steps back.
  const std::int64_t next = static_cast<std::int64_t>(currentBullet) + amount;
  if (next >= 0 && next < static_cast<std::int64_t>(bullets.size()))
    currentBullet = static_cast<std::int32_t>(next);
}

void DragonCarPrototype::fields(engine::FieldVisitor& v) {
  v.field("carBody", carBody);
  v.field("forceVertical", forceVertical);
  v.field("forceRight", forceRight);
  v.field("bullets", bullets);
  v.field("bulletShootDelay", bulletShootDelay);
}

void registerPropExtrasTypes() {
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<Billboard>("Billboard");
    registerComponentType<TransformLookAt>("TransformLookAt");
    registerComponentType<RandomGlideDuration>("RandomGlideDuration");
    registerComponentType<RandomSkeletonData>("RandomSkeletonData");
    registerComponentType<RandomWindySprite>("RandomWindySprite");
    registerComponentType<ChangeOtherTerraMaterials>("ChangeOtherTerraMaterials");
    registerComponentType<DrawBoxCollider2DInInspector>("DrawBoxCollider2DInInspector");
    registerComponentType<DragonCarPrototypeBindings>("DragonCarPrototypeBindings");
    registerComponentType<DragonCarPrototype>("DragonCarPrototype");
    {
      // `ChangeTarget` and `AddBulletUpgrade` are entered under their names, so renaming either
      // method means keeping its string in step with whatever refers to it.
      engine::EditorMethodTable<TransformLookAt> t("TransformLookAt");
      t.method("ChangeTarget", &TransformLookAt::ChangeTarget);
    }
    {
      engine::EditorMethodTable<DragonCarPrototype> t("DragonCarPrototype");
      t.method("AddBulletUpgrade", &DragonCarPrototype::AddBulletUpgrade);
    }
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts::Util
