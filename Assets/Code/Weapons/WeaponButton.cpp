/*
 * Draws weapon buttons and their upgrade bars from a WeaponModel. The model's level and lock state
 * are zipped into a RefreshData by `compute`, and the bar's subscription paints the blocks from
 * it; another subscription writes the level and price texts. Selection does not come from the
 * model here: the owner passes it in through `setState`. Callbacks reach the components through
 * handles, so a destroyed button or bar is skipped.
 */
#include "Assets/Code/Weapons/WeaponButton.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Weapons {

namespace RxValOps = W::Reactive::RxValOps;
using BarColor = WeaponBarElement::BarColor;
using RefreshData = WeaponUpgradeBlockBar::RefreshData;
using State = WeaponButton::Init::State;

namespace {
std::string colorText(engine::Color c) {
  return fmt::format("RGBA({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a);
}
}  // namespace

std::string toString(const BarColor& c) {
  return "BarColor[outline: " + colorText(c.outline) + ", gradientTop: " + colorText(c.gradientTop) +
         ", gradientBottom: " + colorText(c.gradientBottom) + "]";
}

std::string toString(const RefreshData& d) {
  return fmt::format("RefreshData[activeElements: {0}, active: {1}, inactive: {2}]", d.activeElements,
                     toString(d.active), toString(d.inactive));
}

std::string toString(State s) {
  switch (s) {
    case State::Locked:
      return "Locked";
    case State::Unlocked:
      return "Unlocked";
    case State::Selected:
      return "Selected";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

// --- bar ------------------------------------------------------------------------------------------------

void WeaponBarElement::setColor(const BarColor& color) {
  if (auto* o = outline.get()) o->setColor(color.outline);
  // Outline and background are each optional. The gradient colours are plain fields, so
  // `setAllDirty` has to follow them for the change to be drawn.
  if (auto* g = background.get()) {
    g->topColor = engine::Color32::fromColor(color.gradientTop);
    g->bottomColor = engine::Color32::fromColor(color.gradientBottom);
    g->setAllDirty();
  }
}

// Each full run of `blockCount` levels is a tier, and a new tier paints over the colour of the one
// before. With 5 blocks, level 7 is tier 1 with 7 % 5 + 1 = 3 filled blocks: three in colour 1,
// the other two in colour 0.
RefreshData WeaponUpgradeBlockBar::compute(std::int64_t level, bool locked, std::int32_t blockCount,
                                           const std::vector<BarColor>& activeColors,
                                           const BarColor& inactiveColor) {
  const std::int64_t m = blockCount;
  // Without blocks there are no tiers, and the guard also avoids a division by zero.
  const std::int64_t tier = m > 0 ? level / m : 0;
  const auto colorAt = [&](std::int64_t i, const BarColor& fallback) {
    return i >= 0 && i < static_cast<std::int64_t>(activeColors.size())
               ? activeColors[static_cast<std::size_t>(i)]
               : fallback;
  };
  RefreshData d;
  // Past the last tier the last colour stays; with no tier colours at all, the plain inactive one.
  d.active = tier < static_cast<std::int64_t>(activeColors.size()) ? colorAt(tier, inactiveColor)
             : activeColors.empty()                                ? inactiveColor
                                                                   : activeColors.back();
  // In tier 0 the index is -1, so the unfilled blocks take the plain inactive colour.
  d.inactive = colorAt(tier - 1, inactiveColor);
  // Level 0 already fills one block and level 4 of a 5-block bar fills all five; level 5 starts
  // the next tier at one. A locked weapon fills none.
  const std::int64_t filled = locked ? 0 : m > 0 ? level % m + 1 : level + 1;
  d.activeElements = static_cast<std::int32_t>(std::min<std::int64_t>(filled, INT32_MAX));
  return d;
}

WeaponUpgradeBlockBar::Init::Init(WeaponUpgradeBlockBar& backing,
                                  std::shared_ptr<W::Reactive::IRxVal<RefreshData>> data)
    : current(std::make_shared<RefreshData>(data->value())) {
  // Made before the subscription, so the bar is set up by the time the refresh looks for blocks.
  // Its own callback is empty because the colouring is done below.
  bar_ = std::make_unique<BlockBar<WeaponBarElement>::Init>(backing, [](WeaponBarElement&, bool) {});
  // The blocks are looked up under their parent at each refresh: every block shows, a filled one in the
  // tier's colour and the rest in the colour beneath it.
  const engine::Handle<engine::Transform> parent(backing.blockParent.get());
  const engine::Handle<WeaponBarElement> templ(backing.barElement.get());
  auto shown = current;
  // Captures the shared data and handles, not `this`, and gives up when the parent is gone.
  data->subscribe(tracker, [shown, parent, templ](const RefreshData& d) {
    *shown = d;
    auto* p = parent.get();
    if (!p) return;
    std::int32_t i = 0;
    for (std::size_t c = 0; c < p->childCount(); ++c) {
      auto* e = p->child(c).sceneObject().getComponent<WeaponBarElement>();
      // The parent may also hold the template block and blocks about to be destroyed. They are
      // passed over without advancing `i`, so the filled count applies to live blocks only.
      if (!e || e == templ.get() || e->sceneObject().pendingDestroy()) continue;
      e->sceneObject().setActive(true);
      e->setColor(i < d.activeElements ? d.active : d.inactive);
      ++i;
    }
  });
}

void WeaponUpgradeBlockBar::Init::Dispose() {
  // The subscription ends first, so no refresh runs while the bar is being disposed.
  tracker.Dispose();
  if (bar_) bar_->Dispose();
}

// --- plain button -------------------------------------------------------------------------------------

WeaponButton::Init::Init(WeaponButton& backing_, std::shared_ptr<WeaponModel> model_)
    : backing(backing_), model(std::move(model_)) {
  std::shared_ptr<engine::Sprite> icon;
  // Resource sprites are owned by the resources: an aliasing pointer when nothing shares them.
  icon = engine::sharedFrom(model->data.uiIcon.get());
  for (const auto& img : backing_.icons)
    if (auto* i = img.get()) i->setSprite(icon);
}

std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> WeaponButton::Init::onClick() const {
  auto* b = backing.get();
  auto* c = b ? b->click.get() : nullptr;
  // Without a click component the caller gets an observable that is empty, not null, and can
  // subscribe without a check.
  return c ? c->onClick() : W::Reactive::Observable<W::Functional::Unit>::empty();
}

void WeaponButton::Init::setState(State state) {
  auto* b = backing.get();
  if (!b) return;
  // The three objects exclude each other: a selected weapon shows only `selectedGO`, not the
  // enabled look as well.
  if (auto* o = b->enabledGO.get()) o->setActive(state == State::Unlocked);
  if (auto* o = b->disabledGO.get()) o->setActive(state == State::Locked);
  if (auto* o = b->selectedGO.get()) o->setActive(state == State::Selected);
}

// --- upgrade-screen button ------------------------------------------------------------------------------

void WeaponButtonWithText::fields(engine::FieldVisitor& v) {
  v.field("weaponButton", weaponButton);
  v.field("lockedText", lockedText);
  v.field("level", level);
  v.field("price", price);
  v.field("upgradeBtn", upgradeBtn);
  v.field("blockBar", blockBar);
  v.field("inactiveColor", inactiveColor);
  v.field("activeColors", activeColors);
  v.field("iconGO", iconGO);
  v.field("outlineAnimation", outlineAnimation);
}

namespace {
// Called from the initialiser list, where `init` needs a reference. A missing inner button
// therefore stops construction with the object's name in the message.
WeaponButton& innerButton(WeaponButtonWithText& b) {
  if (auto* inner = b.weaponButton.get()) return *inner;
  throw std::invalid_argument("WeaponButtonWithText '" + b.sceneObject().name() + "' has no weaponButton");
}
}  // namespace

WeaponButtonWithText::Init::Init(WeaponButtonWithText& backing_, std::shared_ptr<WeaponModel> model)
    : backing(backing_), init(innerButton(backing_), model) {
  const engine::Handle<WeaponButtonWithText> self(backing_);
  const auto weapon = model;
  model->upgradeLevel->subscribe(tracker, [self, weapon](const std::uint32_t& l) {
    auto* b = self.get();
    if (!b) return;
    // Levels are stored from 0 and shown from 1. Widening before the addition lets the largest
    // 32-bit level show as 4294967296 instead of wrapping to 0.
    if (auto* t = b->level.get()) t->setText(std::to_string(static_cast<std::uint64_t>(l) + 1));
    if (auto* t = b->price.get()) t->setText(std::to_string(weapon->getCurrentGemPrice()));
  });
  // Zero blocks is valid: `compute` then treats the level as one tier.
  const std::int32_t blocks = backing_.blockBar ? backing_.blockBar->elementCount() : 0;
  // The colours are copied, so the mapping below does not depend on the component; later edits to
  // its lists have no effect on this bar.
  const auto active = backing_.activeColors;
  const auto inactive = backing_.inactiveColor;
  auto* m = model.get();
  // Recomputed when either the level or the lock changes. The level passed in serves only as a
  // trigger; the value used comes from `m->level()`.
  barDataVal_ = RxValOps::zip(
      model->upgradeLevel, model->isLockedRx, [m, blocks, active, inactive](std::uint32_t, bool locked) {
        return WeaponUpgradeBlockBar::compute(m->level(), locked, blocks, active, inactive);
      });
  if (auto* bar = backing_.blockBar.get())
    blockBarInit = std::make_unique<WeaponUpgradeBlockBar::Init>(*bar, barDataVal_);
}

void WeaponButtonWithText::Init::setState(State state) {
  // The icon shows for both Unlocked and Selected; the inner button then switches its own three
  // looks.
  if (auto* b = backing.get())
    if (auto* icon = b->iconGO.get()) icon->setActive(state != State::Locked);
  init.setState(state);
}

void WeaponButtonWithText::Init::activateOutlineAnimation(bool on) {
  if (auto* b = backing.get())
    if (auto* o = b->outlineAnimation.get()) o->setActive(on);
}

std::shared_ptr<W::Reactive::IRxObservable<W::Functional::Unit>> WeaponButtonWithText::Init::onUpgradeClick()
    const {
  auto* c = upgradeBtn();
  // The same fallback as the inner button's `onClick`: no upgrade button means no events, not a
  // null pointer.
  return c ? c->onClick() : W::Reactive::Observable<W::Functional::Unit>::empty();
}

void WeaponButtonWithText::Init::Dispose() {
  // The text updates stop first, then the bar, which exists only if the component had one.
  tracker.Dispose();
  if (blockBarInit) blockBarInit->Dispose();
}

void registerWeaponButtonTypes() {
  // The registered names are plain strings, so renaming a class in C++ does not change them.
  engine::registerComponentType<WeaponBarElement>("WeaponBarElement");
  engine::registerComponentType<WeaponUpgradeBlockBar>("WeaponUpgradeBlockBar");
  engine::registerComponentType<WeaponButton>("WeaponButton");
  engine::registerComponentType<WeaponButtonWithText>("WeaponButtonWithText");
}

}  // namespace Assets::Code::Weapons
