/*
 * Runs the weapon screen as one long-lived Init, which owns the buttons, the selection and the
 * event streams, and a Refresh per visit, which answers upgrade clicks. A click travels from a
 * button through upgradeClick to the visit, which checks the gems and opens the popup. A confirmed
 * purchase raises the model's level; Init's level subscription sees that and pushes
 * weaponUpgraded, which the visit shows. Subscriptions live in trackers, so disposing the visit
 * leaves Init's own wiring in place for the next one.
 */
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"

#include <fmt/format.h>

#include "Assets/Code/Screens/Events/ScreenEventNeedMorePremiumCurrency.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeVisit.hpp"
#include "Assets/Code/Weapons/WeaponUpgradeBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Weapons {

namespace R = com::quillbeam::WrenLib::Reactive;
namespace RxValOps = R::RxValOps;
using com::quillbeam::WrenLib::Functional::Unit;
using State = WeaponButton::Init::State;
using WeaponToShow = WeaponUpgradeScreen::WeaponToShow;

void WeaponUpgradeScreen::fields(engine::FieldVisitor& v) {
  v.field("weaponButtonPrefab", weaponButtonPrefab);
  v.field("playButton", playButton);
  v.field("popupYes", popupYes);
  v.field("popupNo", popupNo);
  v.field("buttonParent", buttonParent);
  v.field("popupParent", popupParent);
  v.field("title", title);
  v.field("popupPrice", popupPrice);
  v.field("popupDescription", popupDescription);
  v.field("tutorial", tutorial);
  v.field("gemForRewardedAdOffer", gemForRewardedAdOffer);
  v.field("carPreview", carPreview);
  v.field("upgradeWeaponPreview", upgradeWeaponPreview);
  v.field("upgradeAnimation", upgradeAnimation);
}

std::string toString(const WeaponToShow& w) {
  return "WeaponToShow[model: " + (w.model ? w.model->data.sku : std::string("None")) +
         ", invokeUiEvents: " + (w.invokeUiEvents ? "True" : "False") + "]";
}

namespace {
// Runs before selectedWeapon is initialised, so weapons.front() never meets an empty list.
std::vector<std::shared_ptr<WeaponModel>> nonEmpty(std::vector<std::shared_ptr<WeaponModel>> weapons) {
  if (weapons.empty()) throw std::invalid_argument("The weapon screen needs at least one weapon");
  return weapons;
}
// The result is kept as a reference, so the currency model must outlive the screen.
Models::CurrencyModel& gemsOf(const WeaponUpgradeScreen::Init::Deps& d) {
  if (!d.gems) throw std::invalid_argument("The weapon screen needs the gems");
  return *d.gems;
}
}  // namespace

// deps_ is declared after the members that read deps, so the move happens last. Moving it up in
// the class would leave weapons and tutorialWatched reading an emptied deps.
WeaponUpgradeScreen::Init::Init(WeaponUpgradeScreen& backing_, Deps deps)
    : DefaultScreen(Screens::ScreensEnum::WeaponsUpgrade, ""),
      backing(backing_),
      weapons(nonEmpty(deps.weapons)),
      gemsModel(gemsOf(deps)),
      selectedWeapon(R::RxRef<WeaponToShow>::a(WeaponToShow{weapons.front(), true})),
      weaponUpgraded(R::Subject<std::shared_ptr<WeaponModel>>::a()),
      upgradeClick(R::Subject<std::shared_ptr<WeaponModel>>::a()),
      refreshWeapon(R::Subject<WeaponToShow>::a()),
      backPressed(R::Subject<Unit>::a()),
      tutorialWatched(deps.storage->boolean(tutorialKey, false)),
      timesPlayerEnteredThisScreen(R::RxRef<std::uint32_t>::a(0)),
      deps_(std::move(deps)) {
  // offer stays null without both a card and ads, so each use of it tests for that.
  if (auto* card = backing_.gemForRewardedAdOffer.get(); card && deps_.ads)
    offer = std::make_unique<GemForRewardedAdOfferBinding::Init>(
        *card, *deps_.ads, baseScreenName(),
        GemForRewardedAdOfferBinding::Init::Gems{&gemsModel, deps_.flyGemsToCounter}, deps_.showInfo);

  // Entries 3, 6, 9 and so on try to show the card, but not until the tutorial has been watched.
  timesPlayerEnteredThisScreen->subscribe(tracker, [this](const std::uint32_t& n) {
    if (n % 3 == 0 && tutorialWatched->value() && offer) offer->tryShow();
  });

  // Subscribed ahead of selectedWeapon below, so the first weapon's refresh already finds the
  // title listening.
  refreshWeapon->subscribe(tracker, [this](const WeaponToShow& w) {
    if (auto* b = backing.get())
      if (auto* t = b->title.get()) t->setText(w.model->data.label);
  });
  // Following the selected weapon's level: a change of level is an upgrade to show, anything else (a new
  // selection, its first delivery) a plain refresh.
  selectedWeapon->subscribe(tracker, [this](const WeaponToShow& selected) {
    // Drops the previous weapon's subscription first; otherwise its later level changes would be
    // announced under the new selection.
    levelTracker_.Dispose();
    // Starts empty for each selection. If level 2 arrives first it is only remembered and
    // refreshed; a following 3 differs from it and counts as an upgrade.
    auto prev = std::make_shared<std::optional<std::uint32_t>>();
    auto model = selected.model;
    model->upgradeLevel->subscribe(levelTracker_, [this, prev, model](const std::uint32_t& level) {
      const bool upgraded = prev->has_value() && **prev != level;
      *prev = level;
      if (upgraded)
        weaponUpgraded->push(model);
      else
        refreshWeapon->push(selectedWeapon->value());
    });
  });

  auto* prefab = backing_.weaponButtonPrefab.get();
  auto* parent = backing_.buttonParent.get();
  if (!prefab || !parent)
    throw std::invalid_argument("The weapon screen needs its button template and parent");
  for (const auto& model : weapons) {
    auto* obj = prefab->instantiate(*parent);
    auto* buttonBacking = obj ? obj->getComponent<WeaponButtonWithText>() : nullptr;
    if (!buttonBacking) throw std::invalid_argument("The weapon button template has no WeaponButtonWithText");
    auto button = std::make_unique<WeaponButtonWithText::Init>(*buttonBacking, model);
    // The button is heap-allocated and owned by weaponButtons, so this pointer stays valid when
    // the vector grows.
    auto* b = button.get();
    const WeaponReward* reward = nullptr;
    // There is no early exit, so with duplicate skus the last reward wins.
    for (const auto& r : deps_.weaponRewards)
      if (r.sku == model->data.sku) reward = &r;
    if (model->isLocked() && reward)
      if (auto* t = b->lockedText()) t->setText(std::to_string(reward->unlockAtPlayerLevel));

    // Locked outranks selected: a locked weapon that is also the selection still shows as Locked.
    RxValOps::zip(model->isLockedRx, selectedWeapon, [model](bool locked, const WeaponToShow& sel) {
      return locked ? State::Locked : sel.model == model ? State::Selected : State::Unlocked;
    })->subscribe(tracker, [b](const State& s) { b->setState(s); });
    // The sign is tested before the cast, because -1 as unsigned is 4294967295 and would cover any
    // price. Having exactly the price is enough.
    RxValOps::zip(model->isLockedRx, gemsModel.rx(), [model](bool locked, std::int32_t shownGems) {
      return !locked && shownGems >= 0 &&
             static_cast<std::uint32_t>(shownGems) >= model->getCurrentGemPrice();
    })->subscribe(tracker, [b](const bool& on) { b->activateOutlineAnimation(on); });
    // The price moves with the level too.
    model->upgradeLevel->subscribe(tracker, [this, b, model](const std::uint32_t&) {
      // The zip above reacts to the lock and the gems but not to the level, so the same test is
      // repeated here with fresh values.
      const auto shown = gemsModel.viewValue();
      b->activateOutlineAnimation(!model->isLocked() && shown >= 0 &&
                                  static_cast<std::uint32_t>(shown) >= model->getCurrentGemPrice());
    });

    const std::optional<WeaponReward> rewardCopy =
        reward ? std::optional<WeaponReward>(*reward) : std::nullopt;
    b->init.onClick()->subscribe(tracker, [this, model, rewardCopy](const Unit&) {
      // A locked weapon with a known reward explains its unlock level and leaves the selection
      // alone. A locked one without a reward falls through and can be looked at.
      if (model->isLocked() && rewardCopy) {
        if (deps_.showInfo)
          deps_.showInfo(fmt::format(lockedInfo, rewardCopy->unlockAtPlayerLevel, model->data.label));
      } else {
        selectedWeapon->setValue(WeaponToShow{model, true});
      }
    });
    // Sent for locked weapons too; the visit filters them out.
    b->onUpgradeClick()->subscribe(tracker, [this, model](const Unit&) { upgradeClick->push(model); });
    weaponButtons.push_back(std::move(button));
  }
}

WeaponUpgradeScreen::Init::~Init() {
  Dispose();
}

void WeaponUpgradeScreen::Init::Dispose() {
  // Subscriptions go before the buttons, since their callbacks hold raw pointers to those buttons.
  // The destructor runs this again after an explicit call.
  levelTracker_.Dispose();
  tracker.Dispose();
  if (offer) offer->Dispose();
  for (auto& b : weaponButtons) b->Dispose();
}

void WeaponUpgradeScreen::Init::onEnter() {
  DefaultScreen::onEnter();
  // Shown before the counter moves, because the counter's subscriber may bring up the offer card
  // on this object.
  if (auto* o = sceneObject().get()) o->setActive(true);
  timesPlayerEnteredThisScreen->setValue(engine::saturatingAdd(timesPlayerEnteredThisScreen->value(), 1u));
}

bool WeaponUpgradeScreen::Init::popupOpen() const {
  auto* b = backing.get();
  auto* p = b ? b->popupParent.get() : nullptr;
  return p && p->activeSelf();
}

bool WeaponUpgradeScreen::Init::handleBack() {
  // The offer card takes the back press first, then the popup, one layer per press. False means
  // nothing here used it.
  if (offer && offer->isActive()->value()) {
    offer->hide();
    return true;
  }
  if (popupOpen()) {
    backPressed->push(Unit{});
    return true;
  }
  return false;
}

engine::Handle<engine::SceneObject> WeaponUpgradeScreen::Init::sceneObject() const {
  auto* b = backing.get();
  return b ? engine::Handle<engine::SceneObject>(b->sceneObject()) : engine::Handle<engine::SceneObject>();
}

// --- one visit ------------------------------------------------------------------------------------------

WeaponUpgradeScreen::Init::Refresh::Refresh(std::shared_ptr<WeaponUpgradeScreen::Init> screen, Act<> play,
                                            CarVisit makeCarVisit)
    : ForwardedScreen(std::move(screen)) {
  auto& s = *backing;
  // The car visit receives a reference to this visit's own flag, through which it can block back
  // presses.
  if (makeCarVisit) carVisit_ = makeCarVisit(s, backIsDisabled);
  auto* b = s.backing.get();
  if (b) {
    // The scene object is shared between visits, so whatever an earlier one left open is hidden
    // here.
    if (auto* t = b->tutorial.get()) t->setActive(false);
    if (auto* p = b->popupParent.get()) p->setActive(false);
  }
  // The tutorial explains the upgrade buttons once, when the first two weapons can both be bought.
  const auto saved = s.gemsModel.savedValue();
  const auto affordable = [saved](const WeaponModel& m) {
    return saved >= 0 && static_cast<std::uint32_t>(saved) >= m.getCurrentGemPrice();
  };
  // Each price is compared with the whole balance, not with the sum: 5 gems and two prices of 5
  // pass. The size checks guard the indexing here and below.
  if (!s.tutorialWatched->value() && s.weapons.size() > 1 && affordable(*s.weapons[0]) &&
      affordable(*s.weapons[1]) && s.weaponButtons.size() > 1) {
    if (b)
      if (auto* t = b->tutorial.get()) t->setActive(true);
    // Stored even when there is no car to run the guided part, so the tutorial is not repeated.
    s.tutorialWatched->setValue(true);
    s.tutorialWatched->save();
    tutorialShown_ = true;
    if (carVisit_)
      if (auto* a = s.weaponButtons[0]->upgradeBtn())
        if (auto* c = s.weaponButtons[1]->upgradeBtn()) carVisit_->startTutorial(*a, *c);
  }
  if (b)
    if (auto* playBtn = b->playButton.get())
      playBtn->onClick()->subscribe(dt, [play](const Unit&) {
        if (play) play();
      });
  // With a car the visit shows upgrades on it; without one the new level is shown as a plain refresh.
  if (!carVisit_)
    s.weaponUpgraded->subscribe(dt, [this](const std::shared_ptr<WeaponModel>&) {
      // Shown as a plain refresh of the new level (the animation's end state).
      backing->refreshWeapon->push(WeaponToShow{backing->selectedWeapon->value().model, true});
    });
  s.upgradeClick->subscribe(dt, [this](const std::shared_ptr<WeaponModel>& m) { onUpgradeClick(m); });
}

void WeaponUpgradeScreen::Init::Refresh::onUpgradeClick(const std::shared_ptr<WeaponModel>& model) {
  if (model->isLocked()) return;
  auto& s = *backing;
  // Taken before the upgrade and carried into the answer, because the model's current price can
  // change with its level.
  const std::uint32_t price = model->getCurrentGemPrice();
  const auto saved = s.gemsModel.savedValue();
  // With a price of 10 and 9 gems saved, the event is sent and no popup opens. The saved balance
  // decides here, while the buttons' outlines follow the shown one.
  if (saved < 0 || static_cast<std::uint32_t>(saved) < price) {
    if (s.screenEvents())
      s.screenEvents()->push(Screens::Events::ScreenEventNeedMorePremiumCurrency::instance());
    return;
  }
  auto* b = s.backing.get();
  if (!b) return;
  if (auto* t = b->popupPrice.get()) t->setText(std::to_string(price));
  if (auto* t = b->popupDescription.get()) t->setText(model->getNextLevelDescription());
  auto* popup = b->popupParent.get();
  // The picture is filled before the popup becomes visible.
  if (carVisit_) carVisit_->showUpgradePreview(model);
  if (popup) popup->setActive(true);

  // The first of yes, no or a back press answers; the others are dropped with the answer's tracker.
  auto answer = std::make_shared<com::quillbeam::WrenLib::Functional::DisposableTracker>();
  auto* screen = backing.get();
  const engine::Handle<engine::SceneObject> popupH =
      popup ? engine::Handle<engine::SceneObject>(*popup) : engine::Handle<engine::SceneObject>();
  auto done = [answer, popupH, screen, model, price](bool confirm) {
    if (auto* p = popupH.get()) p->setActive(false);
    if (confirm) {
      // Selecting first makes Init follow this model's level. After upgrade() it would be too
      // late: the new level would arrive as a first delivery and show as a plain refresh.
      screen->selectedWeapon->setValue(WeaponToShow{model, false});
      model->upgrade();
      // The balance is read again at confirmation: 12 saved with a price of 5 leaves 7. The cast
      // fits, as the price was no higher than a signed balance at the click.
      screen->gemsModel.setValue(screen->gemsModel.savedValue() - static_cast<std::int32_t>(price));
    }
    // Also breaks a cycle, as the tracker holds handlers that hold the tracker.
    answer->Dispose();
  };
  if (auto* yes = b->popupYes.get()) yes->onClick()->subscribe(*answer, [done](const Unit&) { done(true); });
  if (auto* no = b->popupNo.get()) no->onClick()->subscribe(*answer, [done](const Unit&) { done(false); });
  s.backPressed->subscribe(*answer, [done](const Unit&) { done(false); });
  // Kept so that ending the visit also drops a popup nobody answered.
  answers_.push_back(answer);
}

bool WeaponUpgradeScreen::Init::Refresh::handleBack() {
  // Reports the press as handled, so nothing further acts on it while an upgrade plays.
  if (backIsDisabled) return true;
  return backing->handleBack();
}

WeaponUpgradeScreen::Init::Refresh::~Refresh() {
  Dispose();
}

void WeaponUpgradeScreen::Init::Refresh::Dispose() {
  // Both an explicit call and the destructor come through here, so the second does nothing.
  if (disposed_) return;
  disposed_ = true;
  // Clicks stop first and the car visit goes last, because the click handler uses it. The popup
  // itself is not closed; the next visit's constructor hides it.
  dt.Dispose();
  for (auto& a : answers_) a->Dispose();
  answers_.clear();
  if (carVisit_) carVisit_->Dispose();
}

void registerWeaponScreenTypes() {
  // Brings in the button types the template needs, so one call covers the whole screen.
  registerWeaponButtonTypes();
  engine::registerComponentType<GemForRewardedAdOfferBinding>("GemForRewardedAdOfferBinding");
  engine::registerComponentType<WeaponUpgradeScreen>("WeaponUpgradeScreen");
  engine::registerComponentType<WeaponUpgradeBinding>("WeaponUpgradeBinding");
}

}  // namespace Assets::Code::Weapons
