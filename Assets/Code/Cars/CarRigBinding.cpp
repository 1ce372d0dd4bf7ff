/*
 * Plays a requested kind of animation on one skeletal character and brings it back to its default
 * afterwards. Init::tryApplyAnimation looks the kind up in the binding's list, starts it through
 * runAnimation and schedules returnToDefault on the binding, keeping the routine so that the next
 * request can stop it. The dictionary resolves an object type to a binding, with the first entry
 * of a key deciding.
 */
#include "Assets/Code/Cars/CarRigBinding.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace Assets::Code::Cars {

namespace {
constexpr std::array<engine::EnumEntry, 3> kObjectTypes{
    {{"Character1", 0}, {"Character2", 1}, {"Character3", 2}}};
// The numbers are the enum's own values, so a new kind needs an enumerator, an entry here and a
// larger array size.
constexpr std::array<engine::EnumEntry, 23> kAnimTypes{{
    {"Idle", 0},  {"Walk", 1},  {"Run", 2},    {"Jump", 3},   {"Drive", 4},       {"Throw", 5},
    {"Kick", 6},  {"Hit", 7},   {"Scared", 8}, {"Cry", 9},    {"Angry", 10},      {"Dance", 11},
    {"Fail", 12}, {"Idea", 13}, {"Laugh", 14}, {"Point", 15}, {"Slip", 16},       {"Sneak", 17},
    {"Stop", 18}, {"Pull", 19}, {"Call", 20},  {"Blow", 21},  {"ScaredJump", 22},
}};

// Takes the handle by value and tests it again after the wait, as the binding can go away
// meanwhile. The time scale returns to 1 because runAnimation may have set another speed.
engine::Steps returnToDefault(engine::Handle<CarRigBinding> binding, float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  if (!binding || !binding->_skeleton) co_return;
  binding->_skeleton->setTimeScale(1.0f);
  if (auto* st = binding->_skeleton->state()) st->setAnimation(0, binding->_defaultAnimation, true);
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(CarRigObjectType) {
  return kObjectTypes;
}
std::span<const engine::EnumEntry> enumEntries(CarAnimationType) {
  return kAnimTypes;
}

void CarAnimation::fields(engine::FieldVisitor& v) {
  v.field("animType", animType);
  v.field("animationName", animationName);
}

void CarRigBinding::fields(engine::FieldVisitor& v) {
  v.field("_skeleton", _skeleton);
  v.field("_defaultAnimation", _defaultAnimation);
  v.field("_animations", _animations);
}

// Duplicates matter because tryApplyAnimation plays the first entry of a kind and never reaches a
// second. Idle, Run, Idle fails at the third insert, and only that first clash is reported.
std::vector<std::string> CarRigBinding::onObjectValidate() const {
  std::set<CarAnimationType> seen;
  for (const auto& a : _animations)
    if (!seen.insert(a.animType).second)
      return {fmt::format("All animation types should be distinct in {0}.", sceneObject().name())};
  return {};
}

void CarAnimationDict::Entry::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  v.field("value", value);
}

CarRigBinding* CarAnimationDict::find(CarRigObjectType key) const {
  for (const auto& e : entries)
    if (e.key == key) return e.value.get();
  return nullptr;
}

std::vector<CarAnimationDict::Entry> CarAnimationDict::distinct() const {
  std::vector<Entry> out;
  std::vector<CarRigObjectType> seen;
  for (const auto& e : entries) {
    if (std::find(seen.begin(), seen.end(), e.key) != seen.end()) continue;
    // Marked before the value is tested, so an unset first entry still hides later ones, as it
    // does in find.
    seen.push_back(e.key);
    if (e.value) out.push_back(e);
  }
  return out;
}

void CarAnimations::fields(engine::FieldVisitor& v) {
  v.field("animations", animations.entries);
}

void CarRigBinding::Init::runAnimation(const std::string& animationName, float timeScale) {
  if (!backing || !backing->_skeleton) return;
  backing->_skeleton->setTimeScale(timeScale);
  if (auto* st = backing->_skeleton->state()) st->setAnimation(0, animationName, true);
}

bool CarRigBinding::Init::tryApplyAnimation(CarAnimationType animType, CarRigObjectType type, float timeScale,
                                            std::uint32_t times) {
  if (type != carRigObjectType || !backing) return false;
  const CarAnimation* found = nullptr;
  for (const auto& a : backing->_animations)
    if (a.animType == animType) {
      found = &a;
      break;
    }
  if (found == nullptr) return false;
  // The pending return of an earlier request would otherwise cut the new animation short.
  if (runningCoroutine) runningCoroutine->stop();
  runAnimation(found->animationName, timeScale);

  float duration = 0.0f;
  engine::SkeletonAnimation* skel = backing->_skeleton.get();
  const auto* data = skel != nullptr ? skel->skeletonRenderer().skeletonData().get() : nullptr;
  const auto* anim = data != nullptr ? data->findAnimation(found->animationName) : nullptr;
  if (anim != nullptr) {
    duration = anim->duration;
  } else {
    engine::Log::error(
        fmt::format("{0} {1} doesn't have animation {2}", "SkeletonAnimation",
                    skel != nullptr ? skel->sceneObject().name() : std::string("?"), found->animationName),
        backing.get());
  }
  // The animation loops, so the wait alone sets the number of cycles: 2 s long, at time scale 2, 3
  // times, waits 2 / 2 * 3 = 3 s. A name missing from the skeleton data leaves the duration at 0.
  runningCoroutine =
      backing->startRoutine(returnToDefault(backing, duration / timeScale * static_cast<float>(times)));
  return true;
}

}  // namespace Assets::Code::Cars
