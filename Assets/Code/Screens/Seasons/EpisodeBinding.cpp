/*
 * Turns three live booleans of an episode button (open by progress, selected, purchase stored)
 * into one State and shows the look that belongs to it. The constructor reads the optional price
 * once, zips the booleans through stateOf and subscribes a handler that switches the look objects.
 * The selected flag is written from outside, by the season panel, and the purchase flag by its buy
 * actions, so a button redraws itself without being told to.
 */
#include "Assets/Code/Screens/Seasons/EpisodeBinding.hpp"

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code::Screens::Seasons {

namespace W = com::quillbeam::WrenLib;
using State = EpisodeBinding::Init::State;

void EpisodeBinding::fields(engine::FieldVisitor& v) {
  v.field("unlocked", unlocked);
  v.field("locked", locked);
  v.field("selectedUnlocked", selectedUnlocked);
  v.field("lockedPremium", lockedPremium);
  v.field("selectedLockedPremium", selectedLockedPremium);
  v.field("_clickZone", _clickZone);
  engine::assetField(v, "_preview", _preview);
  v.field("_priceOpt", _priceOpt);
}

// The key addresses purchases already stored on the device: a stem "w1-3" gives
// "w1-3-premium-episode-unlocked". Changing the suffix or the stem would make bought episodes read
// as not bought.
std::string premiumEpisodeKey(const std::string& levelIdPrefKey) {
  return levelIdPrefKey + "-premium-episode-unlocked";
}

std::string toString(State s) {
  switch (s) {
    case State::Unlocked:
      return "Unlocked";
    case State::Locked:
      return "Locked";
    case State::LockedPremium:
      return "LockedPremium";
    case State::SelectedLockedPremium:
      return "SelectedLockedPremium";
    case State::SelectedUnlocked:
      return "SelectedUnlocked";
  }
  return "State(" + std::to_string(static_cast<std::int32_t>(s)) + ")";
}

std::string toString(const EpisodeBinding::PremiumContent& p) {
  return "PremiumContent(unlocked: " + std::string(p.unlocked && p.unlocked->value() ? "True" : "False") +
         ", price: " + std::to_string(p.price) + ")";
}

namespace {

// What counts is whether a price is set, not its amount. A purchase without a stored value reads
// as false, that is, not bought.
W::Functional::Option<EpisodeBinding::PremiumContent> premiumOf(
    const EpisodeBinding& b, const std::string& key,
    const std::shared_ptr<W::Data::PrefValStorage>& storage) {
  const auto price = b._priceOpt.value();
  if (price.isNone()) return {};
  auto& s = storage ? *storage : *W::Data::PrefVal<>::player();
  return W::Functional::Option<EpisodeBinding::PremiumContent>(
      EpisodeBinding::PremiumContent{s.boolean(premiumEpisodeKey(key), false), price.get()});
}

// For a premium episode that is not bought, progress plays no part: it is LockedPremium or
// SelectedLockedPremium. Once bought, an unselected one falls back to progress, so bought with
// progress false gives Locked. A plain episode without progress stays Locked even when selected.
State stateOf(bool progressUnlocked, bool selected, bool premium, bool premiumUnlocked) {
  if (!premium)
    return !progressUnlocked ? State::Locked : selected ? State::SelectedUnlocked : State::Unlocked;
  if (selected) return premiumUnlocked ? State::SelectedUnlocked : State::SelectedLockedPremium;
  if (!premiumUnlocked) return State::LockedPremium;
  return progressUnlocked ? State::Unlocked : State::Locked;
}

void setActive(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}
engine::SceneObject* objectOf(const engine::Handle<EpisodeButtonWithText>& look) {
  auto* c = look.get();
  return c ? &c->sceneObject() : nullptr;
}

}  // namespace

EpisodeBinding::Init::Init(EpisodeBinding& backing_, Models::LevelId levelId_, RxBool unlocked_,
                           const std::string& levelIdPrefKey, W::Functional::IDisposableTracker& tracker,
                           std::shared_ptr<W::Data::PrefValStorage> storage)
    : backing(backing_),
      levelId(levelId_),
      unlocked(std::move(unlocked_)),
      premiumOpt(premiumOf(backing_, levelIdPrefKey, storage)),
      preview(backing_._preview),
      selected(W::Reactive::RxRef<bool>::a(false)) {
  // Tests the member, as the parameter was moved from in the initializer list. It has to come
  // before the zip below, which reads the value.
  if (!unlocked) throw std::invalid_argument("EpisodeBinding: no unlocked value");
  if (auto* zone = backing_._clickZone.get())
    clicked = zone->onClick();
  else
    clicked = W::Reactive::Subject<W::Functional::Unit>::a();

  // A plain episode gets a constant false as its third input, so one zip serves both kinds;
  // stateOf ignores it when premium is false.
  const bool premium = premiumOpt.isSome();
  std::shared_ptr<W::Reactive::IRxVal<bool>> premiumUnlocked =
      premium ? std::shared_ptr<W::Reactive::IRxVal<bool>>(premiumOpt.get().unlocked)
              : std::shared_ptr<W::Reactive::IRxVal<bool>>(W::Reactive::RxRef<bool>::a(false));
  state = W::Reactive::RxValOps::zip(unlocked, selected, premiumUnlocked,
                                     [premium](bool u, bool s, bool p) { return stateOf(u, s, premium, p); });

  // Level ids count from 0 and the shown number from 1: id 0 shows "1". The two premium looks are
  // plain objects without a text and get no number.
  const std::string number = std::to_string(levelId.value() + 1);
  for (auto* look : {backing_.selectedUnlocked.get(), backing_.unlocked.get(), backing_.locked.get()})
    if (look && look->text()) look->text()->setText(number);

  // The handler holds a handle, not a reference, and does nothing once the component is gone.
  engine::Handle<EpisodeBinding> self(backing_);
  state->subscribe(tracker, [self](const State& s) {
    auto* b = self.get();
    if (!b) return;
    // The five tests exclude one another, so turning one look on turns the other four off.
    setActive(objectOf(b->locked), s == State::Locked);
    setActive(objectOf(b->unlocked), s == State::Unlocked);
    setActive(b->lockedPremium.get(), s == State::LockedPremium);
    setActive(objectOf(b->selectedUnlocked), s == State::SelectedUnlocked);
    setActive(b->selectedLockedPremium.get(), s == State::SelectedLockedPremium);
  });
}

}  // namespace Assets::Code::Screens::Seasons
