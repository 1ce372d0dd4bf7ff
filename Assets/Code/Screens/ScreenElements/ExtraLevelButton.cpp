/*
 * Drives an extra-level button that shows one of three looks: locked, unlocked with gems left, or
 * unlocked with none left. Each panel refresh picks the look from the unlock state and the stored
 * gem flags. The first refresh that finds the level unlocked with gems left starts a one-time
 * flight instead. A shared flag ties the parts together: it is true during the flight, holds
 * refreshes off, and stops the routine when the button is disabled.
 */
#include "Assets/Code/Screens/ScreenElements/ExtraLevelButton.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace W = com::quillbeam::WrenLib;
using Eases = W::Tween::fun_tween::Eases;

namespace {

void shown(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}

// One stored flag per gem, indexed from 0, each false until collected. A level without gems gives
// an empty list.
std::vector<Models::PrefValPtr<bool>> gemPrefs(const Models::ExtraLevelId& level, const std::string& worldId,
                                               const Models::Storage& storage) {
  std::vector<Models::PrefValPtr<bool>> out;
  if (level.maybeCollectableGems.isNone()) return out;
  const auto n = level.maybeCollectableGems.get();
  for (std::uint32_t i = 0; i < n; ++i)
    out.push_back(storage->boolean(
        ExtraLevelButtonTumble::gemCollectedKey(worldId, level, static_cast<int>(i)), false));
  return out;
}

// The unlock flight: along the path and up to 1.6 times its size in 1 s, then, 0.3 s later, back to its
// size in 0.3 s; the locked look goes when it ends.
engine::Steps unlockFlight(engine::Handle<ExtraLevelButtonTumble> button, std::shared_ptr<bool> animating) {
  auto* b = button.get();
  // Without a look to move the flight ends at once, and the flag must be cleared or later
  // refreshes would stay blocked.
  if (!b || !b->unlockedAndHasGems.get()) {
    *animating = false;
    co_return;
  }
  engine::Handle<engine::SceneObject> look = b->unlockedAndHasGems;
  std::shared_ptr<const W::Tween::fun_tween::Vector3Path> path;
  if (auto* p = b->_newlyUnlocked.get()) path = p->path();
  // The look is fetched anew on each call because it may vanish between frames. Without a path
  // only the size changes.
  auto place = [&](float pathFraction, float scale) {
    auto* o = look.get();
    if (!o) return;
    if (path) o->transform().setLocalPosition(path->evaluate(pathFraction, true));
    o->transform().setLocalScale({scale, scale, 1});
  };
  float t = 0;
  while (t < 1) {
    co_yield engine::NextFrame{};
    if (!button.alive() || !*animating) co_return;
    // Clamping to 1 makes the last step land exactly on the path's end at size 1.6. Halfway,
    // quartIn(0.5) = 0.0625 gives a size of only 1.0375, so most of the growth comes late.
    t = std::min(1.0f, t + button->engine().time().deltaTime());
    place(Eases::fn::sineIn(t), 1 + 0.6f * Eases::fn::quartIn(t));
  }
  co_yield engine::WaitForSeconds{0.3f};
  t = 0;
  while (t < 1) {
    co_yield engine::NextFrame{};
    if (!button.alive() || !*animating) co_return;
    t = std::min(1.0f, t + button->engine().time().deltaTime() / 0.3f);
    // The size runs from 1.6 to exactly 1. elasticOut passes 1 on its way, so the look briefly
    // shrinks below its normal size before settling.
    place(1, 1.6f - 0.6f * Eases::fn::elasticOut(t));
  }
  *animating = false;
  if (auto* bb = button.get()) shown(bb->locked, false);
}

}  // namespace

ExtraLevelButtonBase::Init::Init(ExtraLevelButtonBase& backing_, RxBool levelIsUnlocked_)
    : backing(backing_), levelIsUnlocked(std::move(levelIsUnlocked_)) {
  // onClick dereferences the click zone unchecked, so a missing one is refused here.
  if (!backing_._clickZone.get())
    throw std::invalid_argument("Extra-level button '" + backing_.sceneObject().name() +
                                "' has no click zone");
}

std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> ExtraLevelButtonBase::Init::onClick() const {
  return backing->_clickZone->onClick();
}

std::string ExtraLevelButtonTumble::unlockAnimShownKey(const Models::ExtraLevelId& level) {
  return "bonus-level-unlock-anim-shown-" + level.prefKey();
}

// Collected gems are found again by this exact text; with another format they would read as the
// default, not collected.
std::string ExtraLevelButtonTumble::gemCollectedKey(const std::string& worldId,
                                                    const Models::ExtraLevelId& level, int gem) {
  return fmt::format("gem-collected|{0}|{1}|{2}", worldId, level.prefKey(), gem);
}

void ExtraLevelButtonTumble::awake() {
  shown(locked, true);
  shown(unlockedAndHasGems, false);
  shown(unlockedAndNoGemsLeft, false);
}

// Disabling mid-flight jumps to the state the flight would have ended in. The flight is already
// stored as shown and will not play again, so a half-way position or size would otherwise remain.
void ExtraLevelButtonTumble::onDisable() {
  if (!flight_ || !*flight_) return;
  *flight_ = false;
  if (auto* look = unlockedAndHasGems.get()) {
    if (auto* p = _newlyUnlocked.get(); p && p->path())
      look->transform().setLocalPosition(p->path()->evaluate(1, true));
    look->transform().setLocalScale({1, 1, 1});
  }
  shown(locked, false);
}

std::shared_ptr<ExtraLevelButtonBase::Init> ExtraLevelButtonTumble::create(
    ExtraLevelButtonBase& backing, W::Functional::IDisposableTracker& tracker, Refreshes panelWasRefreshed,
    RxBool levelIsUnlocked, const Models::ExtraLevelId& extraLevelId, const std::string& worldId,
    const Models::Storage& storage) {
  auto* self = dynamic_cast<ExtraLevelButtonTumble*>(&backing);
  if (!self) throw std::invalid_argument("ExtraLevelButtonTumble::create over another kind of button");
  return std::make_shared<Init>(*self, tracker, std::move(panelWasRefreshed), std::move(levelIsUnlocked),
                                extraLevelId, worldId, storage);
}

ExtraLevelButtonTumble::Init::Init(ExtraLevelButtonTumble& backing_,
                                   W::Functional::IDisposableTracker& tracker, Refreshes panelWasRefreshed,
                                   RxBool levelIsUnlocked_, const Models::ExtraLevelId& extraLevelId,
                                   const std::string& worldId, const Models::Storage& storage)
    : ExtraLevelButtonBase::Init(backing_, std::move(levelIsUnlocked_)),
      unlockAnimShown(storage->boolean(unlockAnimShownKey(extraLevelId), false)),
      maybeGemPrefs(gemPrefs(extraLevelId, worldId, storage)),
      hasGems(extraLevelId.maybeCollectableGems.isSome()) {
  // The panel owns the init for as long as its tracker lives; the flag guards late refreshes.
  backing_.flight_ = animating_;
  // The callback captures copies and a handle instead of this, so it does not depend on the init's
  // lifetime.
  auto animating = animating_;
  auto self = engine::Handle<ExtraLevelButtonTumble>(backing_);
  auto unlocked = levelIsUnlocked;
  auto shownFlag = unlockAnimShown;
  auto gems = maybeGemPrefs;
  const bool withGems = hasGems;
  panelWasRefreshed->subscribe(tracker, [self, animating, unlocked, shownFlag, gems,
                                         withGems](const W::Functional::Unit&) {
    auto* b = self.get();
    if (!b) return;
    const bool isUnlocked = unlocked->value();
    // A refresh during the flight leaves it alone.
    if (*animating) return;
    shown(b->locked, !isUnlocked);
    if (!withGems) return;
    const bool allCollected = std::all_of(gems.begin(), gems.end(), [](const auto& g) { return g->value(); });
    // Cases without a flight: a locked level hides both unlocked looks; an unlocked one with 1 of
    // 3 gems collected and the flight already shown gets the gems look; with 3 of 3 it gets the
    // no-gems look.
    if (!isUnlocked || allCollected || shownFlag->value()) {
      shown(b->unlockedAndHasGems, isUnlocked && !allCollected);
      shown(b->unlockedAndNoGemsLeft, isUnlocked && allCollected);
      return;
    }
    // Stored before the flight starts, so an interrupted flight still counts as shown.
    shownFlag->setValue(true);
    // The locked look, hidden a few lines above, comes back to stay visible until the flight ends.
    shown(b->locked, true);
    shown(b->unlockedAndHasGems, true);
    *animating = true;
    // The flag is raised before the routine starts; raised afterwards, it could overwrite the
    // routine's own early clearing.
    b->startRoutine(unlockFlight(self, animating));
  });
}

}  // namespace Assets::Code::Screens::ScreenElements
