/*
 * Grants gems and weapons as the player's level rises. Two signals drive it: a change of the
 * stored level writes the gem rewards to the stored balance at once, while a change of the shown
 * level, which the base module's animation moves along later, unlocks weapons and starts the gem
 * flight. A flight carries no amount; on landing it sets the shown gem balance to the stored one.
 * Subscriptions hang on own_ and flights_ holds the copies in the air, so Dispose clears both
 * before it hands over to the base module.
 */
#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Experience {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Components::DebugConsole::DConsole;

namespace {
// Nothing reads the bool; its initialiser runs the registration during static initialisation.
[[maybe_unused]] const bool registered = [] {
  engine::registerDataAssetType<TumbleLevelUpModule>("TumbleLevelUpModule");
  engine::ObjectChecks::add<TumbleLevelUpModule>(
      [](const TumbleLevelUpModule& m) { return m.onObjectValidate(); });
  return true;
}();

// The outer max also floors the result at 0, so a negative balance cannot come out of a grant.
std::int32_t saturatingAdd(std::int32_t a, std::uint32_t b) {
  return std::max(0, engine::saturatingAdd(a, b));
}
}  // namespace

std::string TumbleLevelUpModule::rewardText(const Level& level) {
  return fmt::format("Reward will unlock at level {0}", level.levelNumber());
}

// Takes the 0-based level, so a reward with _level 5 is found by 4. A reward with _level 0 has an
// empty levelId, which equals no number and is never granted. When two gem rewards name the same
// level, the earlier one in the list wins and the other is ignored.
std::vector<TumbleLevelUpModule::Reward> TumbleLevelUpModule::getRewardForLevel(std::int64_t level) const {
  std::vector<Reward> out;
  const auto at = [level](const Level& l) { return l.levelId() == level; };
  if (auto g = std::find_if(_gemRewards.begin(), _gemRewards.end(),
                            [&](const GemReward& r) { return at(r._unlockAtPlayerLevel); });
      g != _gemRewards.end())
    out.emplace_back(*g);
  if (auto w = std::find_if(_weaponRewards.begin(), _weaponRewards.end(),
                            [&](const WeaponReward& r) { return at(r._unlockAtPlayerLevel); });
      w != _weaponRewards.end())
    out.emplace_back(*w);
  return out;
}

// Gives a single message however many rewards are at level 0, and an empty list when none is.
std::vector<std::string> TumbleLevelUpModule::onObjectValidate() const {
  const bool zero = std::any_of(_gemRewards.begin(), _gemRewards.end(),
                                [](const GemReward& r) { return r._unlockAtPlayerLevel._level == 0; }) ||
                    std::any_of(_weaponRewards.begin(), _weaponRewards.end(),
                                [](const WeaponReward& r) { return r._unlockAtPlayerLevel._level == 0; });
  if (zero) return {"Reward unlock levels should start at 1"};
  return {};
}

// One gem copy in the air with the animation that moves it. `done` makes the landing happen once,
// whichever of its two triggers comes first.
struct TumbleLevelUpModule::Init::Flight {
  engine::Handle<engine::SceneObject> copy;
  std::shared_ptr<FT::TweenManager> manager;
  bool done = false;
};

TumbleLevelUpModule::Init::Init(const TumbleLevelUpModule& backing_, IWeaponUpgradeData& upgradeData_,
                                engine::Transform& bindingParent_, GemCounter gems, SelectedCar selectedCar_,
                                bool developerConsolePages, Models::Storage storage)
    : LevelUpModule::Init(backing_, bindingParent_, developerConsolePages, storage),
      backing(backing_),
      upgradeData(upgradeData_),
      bindingParent(bindingParent_),
      gems_(std::move(gems)),
      selectedCar(std::move(selectedCar_)) {
  if (gems_.model == nullptr) throw std::invalid_argument("TumbleLevelUpModule needs the gems module");
  popup_ = upgradeData.makeRewardPopup(bindingParent);

  // Weapon locks follow the stored level; nothing is ever locked here.
  const std::int64_t stored = playerLevelModel->savedValue();
  // A weapon that no reward names is unlocked straight away. One with a reward at _level 3 has id
  // 2, so it is unlocked from stored level 2 upwards; below that its lock state is left as it was.
  for (const auto& [weapon, model] : upgradeData.weapons()) {
    const auto reward = std::find_if(backing._weaponRewards.begin(), backing._weaponRewards.end(),
                                     [&](const WeaponReward& r) { return r.weapon() == weapon; });
    if (reward == backing._weaponRewards.end()) {
      model->unlock();
    } else if (const auto id = reward->_unlockAtPlayerLevel.levelId(); id && stored >= *id) {
      model->unlock();
    }
  }

  // `previous` starts at the level stored now, so gems for levels reached in earlier runs are not
  // granted again. It lives inside the mutable lambda and moves on after each change.
  playerLevelModel->savedRx()->subscribeWithoutEmit(
      own_, [this, previous = static_cast<std::int64_t>(playerLevelModel->savedValue())](
                const std::int32_t& l) mutable {
        storeGems(previous, l);
        previous = l;
      });
  playerLevelModel->rx()->subscribeWithoutEmit(own_, [this](const std::int32_t& l) { showRewards(l); });

  if (developerConsolePages) {
    onShowToken_ = DConsole::instance().addOnShow([this](DConsole& console) {
      auto r = console.registrarFor("Unlock stuff");
      commands.push_back(r.register_("Unlock all weapons", [this] {
        for (const auto& reward : backing._weaponRewards) upgradeData.model(reward.weapon())->unlock();
      }));
    });
  }
}

TumbleLevelUpModule::Init::~Init() {
  Dispose();
}

// The destructor calls this too, so the token is reset and the lists emptied to leave a second
// call nothing to repeat here. own_ goes first, so that a level or counter change can no longer
// reach the flights while they are torn down.
void TumbleLevelUpModule::Init::Dispose() {
  if (onShowToken_) {
    DConsole::instance().removeOnShow(*onShowToken_);
    onShowToken_.reset();
  }
  for (auto& c : commands) c->unsubscribe();
  commands.clear();
  own_.Dispose();
  for (auto& f : flights_) {
    if (f->manager) f->manager->Dispose();
    if (auto* o = f->copy.get()) o->destroy();
  }
  flights_.clear();
  LevelUpModule::Init::Dispose();
}

// Covers the levels above fromLevel up to and including toLevel, so a gain of several levels at
// once skips none: from 1 to 3 grants ids 2 and 3, the rewards with _level 3 and 4. If the level
// falls, the loop does not run.
void TumbleLevelUpModule::Init::storeGems(std::int64_t fromLevel, std::int64_t toLevel) {
  for (std::int64_t level = fromLevel + 1; level <= toLevel; ++level)
    for (const auto& reward : backing.getRewardForLevel(level))
      if (const auto* g = std::get_if<GemReward>(&reward))
        gems_.model->setSavedValue(saturatingAdd(gems_.model->savedValue(), g->_count));
}

void TumbleLevelUpModule::Init::showRewards(std::int64_t level) {
  for (const auto& reward : backing.getRewardForLevel(level)) {
    if (std::holds_alternative<GemReward>(reward)) {
      // Without both ends of the flight there is nothing to animate, so the shown balance catches
      // up at once.
      if (auto* icon = gems_.icon.get(); icon && gems_.amountText.get())
        animateGem(*icon, *gems_.amountText.get(), gems_.shown);
      else
        gems_.model->setViewValue(gems_.model->savedValue());
    } else {
      const auto& w = std::get<WeaponReward>(reward);
      auto model = upgradeData.model(w.weapon());
      // Unlocking comes before the car is looked up, so the player gets the weapon even when no
      // car is selected and the popup is skipped with a logged error.
      model->unlock();
      const auto car = selectedCar ? selectedCar->value() : W::Functional::Option<CarPtr>();
      if (car.isSome() && car.get()) {
        popup_->showPopup(*car.get(), *model);
      } else {
        W::Logger::ILogExts::error(
            *W::Logger::Log::d(),
            fmt::format("Got new weapon reward but wasn't able to show {0} because {1} was None",
                        "weaponRewardBinding", "selectedCar"));
      }
    }
  }
}

void TumbleLevelUpModule::Init::animateGem(engine::Transform& icon, engine::Transform& target,
                                           const std::shared_ptr<W::Reactive::IRxVal<bool>>& counterShown) {
  Models::CurrencyModel* model = gems_.model;
  // A null counterShown counts as hidden.
  if (!counterShown || !counterShown->value()) {
    // Copies the whole stored balance rather than adding one reward. With 50 gems and rewards of
    // 10 and 20 stored together, the first landing already shows 80 and the second changes
    // nothing.
    model->setViewValue(model->savedValue());
    return;
  }
  // Starts at the level number, or at the icon itself when the experience view has no number.
  engine::Transform* number = expBindingInit->number().get() ? &expBindingInit->number()->transform() : &icon;
  const engine::Vector3 a = number->position();
  const engine::Vector3 b = target.position();
  // The resting point lies halfway across and 2 units below the start: from (0, 4) to (6, 10) it
  // is (3, 2).
  const engine::Vector3 m{(a.x + b.x) * 0.5f, a.y - 2.0f, a.z};
  engine::SceneObject* copy = engine::instantiate(icon.sceneObject(), &bindingParent);
  if (copy == nullptr) {
    model->setViewValue(model->savedValue());
    return;
  }
  copy->setActive(true);
  copy->transform().setPosition(a);
  const engine::Handle<engine::Transform> t(copy->transform());
  // Moves out and grows to triple size from 0 to 1 s, rests until 1.5 s, then shrinks while flying
  // to the target, arriving at 2 s.
  constexpr float out = 1.0f, pause = 0.5f, in = 0.5f;
  auto timeline = FT::TweenTimeline::builder();
  timeline.insert(0.0f, FT::Tweener<>::tweenPosition(t, a, m, FT::Eases::quadOut, out, false));
  timeline.insert(0.0f, FT::Tweener<>::tweenScale(t, {1, 1, 1}, {3, 3, 3}, FT::Eases::quadOut, out));
  timeline.insert(out + pause, FT::Tweener<>::tweenPosition(t, m, b, FT::Eases::quadIn, in, false));
  timeline.insert(out + pause, FT::Tweener<>::tweenScale(t, {3, 3, 3}, {1, 1, 1}, FT::Eases::quadIn, in));
  auto flight = std::make_shared<Flight>();
  flight->copy = engine::Handle<engine::SceneObject>(copy);
  flight->manager = FT::TweenManager::create(timeline.build(), FT::TweenTime::OnUpdate,
                                             FT::TweenManager::Loop::single(), "animateGem", true);
  // The manager keeps the end callback and the flight keeps the manager, so a shared pointer in
  // the callback would form a cycle and neither would be freed.
  std::weak_ptr<Flight> weak = flight;
  const auto land = [this, weak, model] {
    auto f = weak.lock();
    if (!f || f->done) return;
    // Set before the manager is stopped, so a nested call to land returns at once. The local `f`
    // keeps the flight alive past its removal from flights_.
    f->done = true;
    model->setViewValue(model->savedValue());
    if (f->manager) f->manager->stop();
    if (auto* o = f->copy.get()) o->destroy();
    std::erase(flights_, f);
  };
  flight->manager->addOnEndCallback([land](const FT::TweenManager::Event&) { land(); });
  // Hiding the counter lands the gem early. This subscription stays on own_ after the flight is
  // gone; the weak pointer then fails to lock and land does nothing.
  counterShown->subscribeWithoutEmit(own_, [land](const bool& shown) {
    if (!shown) land();
  });
  // Timed to end as the gem arrives.
  if (auto* sound = gems_.collectSound.get())
    sound->play(1.0f, std::max(0.0f, out + pause + in - sound->maxAudioClipLength()));
  // From here flights_ keeps the flight alive once this function returns, as the callbacks hold it
  // only weakly.
  flights_.push_back(flight);
  flight->manager->play(true);
}

}  // namespace Assets::Code::Experience
