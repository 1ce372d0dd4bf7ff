/*
 * Settles which two weapons go into the race, either at once or through the player's clicks. The
 * constructor filters the list and, only with three or more unlocked weapons, creates the promise,
 * the buttons and the subscriptions. Clicks then run toggle, which edits selected_, a list of
 * indices into buttons_ in the order of marking, and refresh redraws the buttons from that list
 * and the stored flags. playPressed either fills up the list or completes the promise.
 */
#include "Assets/Code/Weapons/WeaponSelectPanel.hpp"

#include <algorithm>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Weapons {

using State = WeaponButton::Init::State;
using W::Functional::Unit;

void WeaponSelectPanel::registerType() {
  engine::registerComponentType<WeaponSelectPanel>("WeaponSelectPanel");
}

namespace {
// An unset template or a failed instantiation gives an empty handle, which refresh skips, so a
// badge is optional. It starts hidden because only refresh knows the button's state.
engine::Handle<engine::SceneObject> badge(const engine::Handle<engine::Template>& tmpl,
                                          engine::SceneObject& button) {
  auto* t = tmpl.get();
  if (!t) return {};
  auto* o = t->instantiate(button.transform());
  if (!o) return {};
  o->setActive(false);
  return engine::Handle<engine::SceneObject>(o);
}
}  // namespace

WeaponSelectPanel::Init::Init(WeaponSelectPanel& backing_, std::vector<Model> weapons,
                              const modules::module_sounds::SoundInfoOption& weaponSelectSound,
                              Models::Storage storage, W::Data::Rng::Seed seed)
    : backing(backing_), onWeaponsSelected(W::Concurrent::Future<Pair>::unfulfilled()) {
  backing_.sceneObject().setActive(false);

  std::vector<Model> unlocked;
  for (const auto& w : weapons)
    if (w && !w->isLocked()) unlocked.push_back(w);
  // Both early returns leave promise_ null and buttons_ empty, so toggle and playPressed do
  // nothing afterwards. In this one the future stays unfulfilled.
  if (unlocked.size() < 2) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               "This should never happen, there should not be less than 2 unlocked weapons.");
    return;
  }
  if (unlocked.size() == 2) {
    onWeaponsSelected = W::Concurrent::Future<Pair>::successful(Pair{unlocked[0], unlocked[1]});
    return;
  }

  onWeaponsSelected = W::Concurrent::Future<Pair>::async(promise_);
  if (auto s = weaponSelectSound.value(); s.isSome() && s.get()) s.get()->play(1.0f, 0.0f);
  backing_.sceneObject().setActive(true);
  if (auto* play = backing_.playButton.get()) play->setEnabled(true);

  auto* prefab = backing_.buttonPrefab.get();
  auto* parent = backing_.buttonsParent.get();
  if (!prefab || !parent)
    throw std::invalid_argument("The weapon select panel needs its button template and parent");
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const auto& w = weapons[i];
    // A null entry gets no button, so later indices in buttons_ fall behind those in the list; the
    // default of the "new" flag goes by the place in the list.
    if (!w) continue;
    auto* obj = prefab->instantiate(*parent);
    auto* button = obj ? obj->getComponent<WeaponButton>() : nullptr;
    if (!button) throw std::invalid_argument("The weapon select button template has no WeaponButton");
    ButtonWithNewTag b;
    b.weaponButtonInit = std::make_shared<WeaponButton::Init>(*button, w);
    // The two weapons every player starts with were never "new".
    b.isNewPref = storage->boolean(isNewKey(w->data.sku), i >= 2);
    b.newSelected = badge(backing_.newSelected, *obj);
    b.newUnlocked = badge(backing_.newUnlocked, *obj);
    buttons_.push_back(std::move(b));
  }
  refresh();
  // The handlers keep the index and a raw this: buttons_ must keep its order from here on, and dt
  // must end them before this object goes.
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i].weaponButtonInit->onClick()->subscribe(dt, [this, i](const Unit&) { toggle(i); });

  rng_ = W::Data::Rng(seed.isInitialized() ? seed : W::Data::RngSeeder::global()->nextSeed());
  if (auto* play = backing_.playButton.get())
    play->uiClick()->subscribe(dt, [this](const Unit&) { playPressed(); });
}

bool WeaponSelectPanel::Init::isSelected(std::size_t index) const {
  return std::find(selected_.begin(), selected_.end(), index) != selected_.end();
}

void WeaponSelectPanel::Init::refresh() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto& b = buttons_[i];
    const State s = b.model()->isLocked() ? State::Locked : isSelected(i) ? State::Selected : State::Unlocked;
    b.weaponButtonInit->setState(s);
    const bool isNew = b.isNewPref->value();
    if (auto* o = b.newSelected.get()) o->setActive(isNew && s == State::Selected);
    if (auto* o = b.newUnlocked.get()) o->setActive(isNew && s == State::Unlocked);
  }
}

void WeaponSelectPanel::Init::toggle(std::size_t index) {
  if (index >= buttons_.size() || !promise_) return;
  if (buttons_[index].model()->isLocked()) return;
  if (auto it = std::find(selected_.begin(), selected_.end(), index); it != selected_.end()) {
    selected_.erase(it);
  } else {
    // The front is the oldest mark: with {0, 3} marked, a click on 4 leaves {3, 4}.
    if (selected_.size() >= 2) selected_.erase(selected_.begin());
    selected_.push_back(index);
  }
  refresh();
}

void WeaponSelectPanel::Init::playPressed() {
  // Answered once: a press after the answer is the HUD's to hide the panel, not a second pair.
  if (!promise_ || onWeaponsSelected.value().isSome()) return;
  if (selected_.size() < 2) {
    std::vector<std::size_t> pool;
    // Marked weapons stay out, so the pair can't hold one twice. With 0, 1 and 3 unlocked and 1
    // marked, the pool is {0, 3}; a draw of 1 adds button 3, giving {1, 3}.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (!buttons_[i].model()->isLocked() && !isSelected(i)) pool.push_back(i);
    while (selected_.size() < 2 && !pool.empty()) {
      W::Data::Rng next;
      const auto last = static_cast<std::int32_t>(pool.size()) - 1;
      const auto draw =
          static_cast<std::size_t>(std::clamp(rng_.nextIntInRange(W::Data::Range(0, last), next), 0, last));
      // Carries the generator's state on, so the next draw doesn't start from the same state
      // again.
      rng_ = next;
      selected_.push_back(pool[draw]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(draw));
    }
    // Shows the filled pair without answering, so the player can still change it before the next
    // press.
    refresh();
    return;
  }
  auto& s0 = buttons_[selected_[0]];
  auto& s1 = buttons_[selected_[1]];
  s0.isNewPref->setValue(false);
  s1.isNewPref->setValue(false);
  // Newest mark first: marks {1, 3} answer with the weapons of buttons 3 and 1.
  promise_->tryComplete(Pair{s1.model(), s0.model()});
}

}  // namespace Assets::Code::Weapons
