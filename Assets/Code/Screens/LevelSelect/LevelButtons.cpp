/*
 * Fills level buttons from a world and a level id, and turns taps into a stream of level ids. Each
 * kind's setWorld runs the base version first, which stores the id, writes the number and applies
 * the world's label style, and then sets its own look from canPlayLevel. Two of the kinds also
 * compare the id with the completed count to single out the next level. The calls may be repeated
 * on the same button as progress changes.
 */
#include <fmt/format.h>

#include "Assets/Code/Models/WorldMenuLooks.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButton.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonCubeland.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonTumble.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code::Screens::LevelSelect {

namespace W = com::quillbeam::WrenLib;
using Models::LevelId;
using Models::WorldModel;

namespace {

// Both overloads skip an empty handle, so a button may leave out parts of its look.
void setShown(const engine::Handle<engine::SceneObject>& o, bool shown) {
  if (auto* p = o.get()) p->setActive(shown);
}
template <class C>
void setShown(const engine::Handle<C>& c, bool shown) {
  // Switches the whole scene object the component sits on, not just the component.
  if (auto* p = c.get()) p->sceneObject().setActive(shown);
}
}  // namespace

// ---- LevelButtonBase

std::shared_ptr<W::Reactive::IRxObservable<LevelId>> LevelButtonBase::onClick() {
  if (!onClick_) {
    // The stream captures the shared level cell rather than its present value. setLevelId writes
    // into the same cell, so a button moved from level 2 to level 7 reports 7 without a new
    // subscription.
    auto level = levelId_;
    onClick_ = W::Reactive::ObservableOps::map(W::Extensions::UIExts::uiClick(*this),
                                               [level](const W::Functional::Unit&) { return *level; });
  }
  return onClick_;
}

void LevelButtonBase::setLevelId(LevelId id) {
  *levelId_ = id;
  // Widened before the addition so that the largest 32-bit index cannot overflow.
  if (auto* l = label.get()) l->setText(std::to_string(static_cast<long long>(id.value()) + 1));
}

void LevelButtonBase::setWorld(const WorldModel& world, LevelId id) {
  // A virtual call: on a LevelButtonTumble it reaches the override, which fills the locked look's
  // text too.
  setLevelId(id);
  // Looks may be null, and the label then keeps the style it has.
  const auto* looks = world.binding->looks();
  if (auto* l = label.get(); l && looks) {
    if (const auto* style = looks->_levelNumberStyle.get()) style->applyStyle(*l);
  }
}

int LevelButtonBase::getLabelSiblingIndex() const {
  const auto* l = label.get();
  return l ? static_cast<int>(l->sceneObject().transform().siblingIndex()) : -1;
}

// ---- LevelButton

float LevelButton::pulseTimeShift(int i) {
  // The integer division i / 4 is deliberate: it gives four neighbouring levels the same second
  // term. For index 5 the sum is 1 * 0.25 + 1 / 6 = 0.4167, and times -0.3 that is a shift of
  // -0.125.
  return ((i % 4) * 0.25f + static_cast<float>(i / 4) / 6.0f) * -0.3f;
}

void LevelButton::setWorld(const WorldModel& world, LevelId id) {
  LevelButtonBase::setWorld(world, id);
  if (const auto* own = world.binding->looks()) {
    const auto& looks = *own;
    // A world without its own art keeps the template's.
    if (auto* b = background.get(); b && looks._levelButtonImage) b->setSprite(looks._levelButtonImage);
    // The icon meant for level select wins over the general lock icon; with neither set, the
    // template's sprite stays.
    auto lock = looks._optionalLockIconLevelSelect ? looks._optionalLockIconLevelSelect : looks._lockIcon;
    if (auto* l = lockImage.get(); l && lock) l->setSprite(lock);
  }
  const bool playable = world.canPlayLevel(id);
  setShown(label, playable);
  setShown(lockImage, !playable);
  if (auto* press = sceneObject().getComponent<W::Components::UIDownScale>()) press->setEnabled(playable);
  if (auto* pulse = sceneObject().getComponent<W::Components::SinusoidScale>()) {
    pulse->setEnabled(playable);
    pulse->setTimeShift(pulseTimeShift(id.value()));
  }
  // Replaces the whole colour, so a tint set on the background in the template gives way to white.
  if (auto* b = background.get()) b->setColor(engine::Color{1, 1, 1, playable ? 1.0f : lockedAlpha});
}

// ---- LevelButtonCubeland

void LevelButtonCubeland::fields(engine::FieldVisitor& v) {
  LevelButtonBase::fields(v);
  v.field("buttonImage", buttonImage);
  engine::assetField(v, "unlocked", unlocked);
  engine::assetField(v, "current", current);
  v.field("downScaleWithSound", downScaleWithSound);
}

void LevelButtonCubeland::setWorld(const WorldModel& world, LevelId id) {
  LevelButtonBase::setWorld(world, id);
  const bool playable = world.canPlayLevel(id);
  if (playable) {
    // The count is compared with a 0-based id: after 3 completed levels the next one is id 3,
    // which shows the number 4.
    const bool next = world.levelsCompleted()->value() == id.value();
    if (auto* image = buttonImage.get()) image->setMaterial(next ? current : unlocked);
  }
  if (auto* press = downScaleWithSound.get()) press->setEnabled(playable);
}

// ---- LevelButtonTumble

void LevelButtonTumble::setLevelId(LevelId id) {
  LevelButtonBase::setLevelId(id);
  // Plain decimal: the two-significant-digit general format would print level 100 as "1E+02".
  if (auto* t = inactiveText.get()) t->setText(std::to_string(static_cast<long long>(id.value()) + 1));
}

void LevelButtonTumble::setWorld(const WorldModel& world, LevelId id) {
  LevelButtonBase::setWorld(world, id);
  const bool playable = world.canPlayLevel(id);
  const bool next = world.levelsCompleted()->value() == id.value();
  // Exactly one of the three looks ends up on. The next-level test is combined with playable, so a
  // next level that cannot be played yet shows the locked look alone.
  setShown(inactive, !playable);
  setShown(unlocked, playable && !next);
  setShown(current, playable && next);
  setShown(label, playable);
  setShown(inactiveText, !playable);
}

}  // namespace Assets::Code::Screens::LevelSelect
