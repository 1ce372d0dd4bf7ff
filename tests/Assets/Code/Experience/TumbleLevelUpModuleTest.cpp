#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace tumble_level_up_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace E = Assets::Code::Experience;
namespace M = Assets::Code::Models;
using Module = E::TumbleLevelUpModule;

class FakeWeapon final : public E::IWeaponModel {
 public:
  explicit FakeWeapon(bool locked) : locked(locked) {}
  bool isLocked() const override { return locked; }
  void unlock() override { locked = false; }
  bool locked;
};

// Weapons "cannon", "saw", "spring" (all locked); every reward popup shown is written down.
class FakeUpgradeData final : public E::IWeaponUpgradeData {
 public:
  class Popup final : public E::IWeaponRewardPopup {
   public:
    explicit Popup(FakeUpgradeData& data) : data(data) {}
    void showPopup(const M::CarsSkinModel& car, E::IWeaponModel& weapon) override {
      for (const auto& [w, m] : data.all)
        if (m.get() == &weapon) data.popups.push_back(w.id + " on " + car.binding->uniqueIdentifier());
    }
    bool tryClose() override { return false; }
    FakeUpgradeData& data;
  };
  FakeUpgradeData() {
    for (const char* id : {"cannon", "saw", "spring"})
      all.emplace_back(E::Weapon{id}, std::make_shared<FakeWeapon>(true));
  }
  std::vector<std::pair<E::Weapon, std::shared_ptr<E::IWeaponModel>>> weapons() const override { return all; }
  std::shared_ptr<E::IWeaponModel> model(const E::Weapon& weapon) override {
    for (const auto& [w, m] : all)
      if (w == weapon) return m;
    throw std::out_of_range(weapon.id);
  }
  std::unique_ptr<E::IWeaponRewardPopup> makeRewardPopup(engine::Transform&) override {
    return std::make_unique<Popup>(*this);
  }
  bool locked(const std::string& id) { return model(E::Weapon{id})->isLocked(); }
  std::vector<std::pair<E::Weapon, std::shared_ptr<E::IWeaponModel>>> all;
  std::vector<std::string> popups;
};

Module::GemReward gem(std::uint32_t level, std::uint32_t count) {
  return {{level}, count};
}
Module::WeaponReward weapon(std::uint32_t level, std::string id) {
  return {{level}, std::move(id)};
}

// The experience view built in code, a gem counter (icon and amount text at the top right), thresholds of
// 100 per level, and the module's stored values in a preferences file of the test's own.
class TumbleLevelUpModuleTest : public wren_test::UIFixture {
 protected:
  TumbleLevelUpModuleTest() {
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    auto& canvas = makeCanvas();
    parent = &canvas.sceneObject().transform();
    auto& view = rect(canvas.sceneObject(), "ExperienceView", {-120, 120}, {200, 40});
    auto& binding = view.sceneObject().addComponent<E::ExperienceBinding>();
    binding._number = rect(view.sceneObject(), "Number").sceneObject().addComponent<engine::Text>();
    binding._levelTransform = rect(view.sceneObject(), "Badge");
    view.sceneObject().setActive(false);
    templ = std::make_unique<engine::Template>("ExperienceView", "test:ExperienceView",
                                               engine::writeObjectTree(view.sceneObject()));
    asset._experienceBinding = templ.get();
    asset._experienceModule._playerLevelExp = std::vector<std::uint32_t>(8, 100);
    gemIcon = &image(canvas.sceneObject(), "Gem", {150, 120}, {30, 30}).transform();
    gemText = &rect(canvas.sceneObject(), "GemAmount", {180, 120}, {40, 30}).transform();
    gemsModel = std::make_unique<M::CurrencyModel>("premium-currency", file.storage());
    car = std::make_shared<M::CarsSkinModel>(std::make_shared<game_state_test::TestCar>("jeep"),
                                             W::Reactive::RxRef<bool>::a(false), file.storage());
  }
  ~TumbleLevelUpModuleTest() override {
    module.reset();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
  }

  Module::Init& make() {
    E::GemCounter gems;
    gems.model = gemsModel.get();
    gems.icon = gemIcon;
    gems.amountText = gemText;
    gems.shown = counterShown;
    module = std::make_unique<Module::Init>(asset, weapons, *parent, gems, selected, false, file.storage());
    return *module;
  }
  void storeLevel(std::int32_t level) { file.storage()->integer("player-level", 0)->setValue(level); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }

  game_state_test::StoreFile file;
  std::unique_ptr<engine::Template> templ;
  Module asset;
  FakeUpgradeData weapons;
  engine::Transform* parent = nullptr;
  engine::Transform* gemIcon = nullptr;
  engine::Transform* gemText = nullptr;
  std::unique_ptr<M::CurrencyModel> gemsModel;
  std::shared_ptr<M::CarsSkinModel> car;
  std::shared_ptr<W::Reactive::RxRef<bool>> counterShown = W::Reactive::RxRef<bool>::a(true);
  std::shared_ptr<W::Reactive::RxRef<W::Functional::Option<Module::Init::CarPtr>>> selected =
      W::Reactive::RxRef<W::Functional::Option<Module::Init::CarPtr>>::a({});
  std::unique_ptr<Module::Init> module;
};

TEST_F(TumbleLevelUpModuleTest, RewardsOfALevelAndTheirValidation) {
  asset._gemRewards = {gem(2, 5), gem(4, 10), gem(4, 99)};
  asset._weaponRewards = {weapon(4, "saw"), weapon(4, "spring"), weapon(3, "cannon")};
  struct Case {
    std::int64_t level;  // 0-based
    std::vector<std::string> want;
  };
  for (const Case& c : std::vector<Case>{{0, {}},
                                         {1, {"gem 5"}},
                                         {2, {"weapon cannon"}},
                                         {3, {"gem 10", "weapon saw"}},
                                         {4, {}},
                                         {-1, {}}}) {
    std::vector<std::string> got;
    for (const auto& r : asset.getRewardForLevel(c.level))
      got.push_back(std::holds_alternative<Module::GemReward>(r)
                        ? "gem " + std::to_string(std::get<Module::GemReward>(r)._count)
                        : "weapon " + std::get<Module::WeaponReward>(r)._weapon);
    EXPECT_EQ(got, c.want) << "level " << c.level;
  }
  EXPECT_TRUE(asset.onObjectValidate().empty());
  EXPECT_EQ(Module::rewardText({4}), "Reward will unlock at level 4");
  asset._weaponRewards.push_back(weapon(0, "saw"));
  EXPECT_EQ(asset.onObjectValidate(), (std::vector<std::string>{"Reward unlock levels should start at 1"}));
  EXPECT_TRUE(asset.getRewardForLevel(-1).empty()) << "a level-0 reward is never granted";
}

// At start: a weapon without a reward is unlocked; one with a reward when the stored (0-based) level has
// reached the reward's level minus one; a reward at level 0 never unlocks; nothing is locked.
TEST_F(TumbleLevelUpModuleTest, WeaponLocksFollowTheStoredLevel) {
  asset._weaponRewards = {weapon(3, "cannon"), weapon(0, "saw")};
  struct Case {
    std::int32_t stored;
    bool cannonLocked;
  };
  for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {5, false}}) {
    SCOPED_TRACE(c.stored);
    for (auto& [w, m] : weapons.all) static_cast<FakeWeapon&>(*m).locked = true;
    storeLevel(c.stored);
    make();
    EXPECT_EQ(weapons.locked("cannon"), c.cannonLocked);
    EXPECT_TRUE(weapons.locked("saw"));
    EXPECT_FALSE(weapons.locked("spring"));
    module.reset();
  }
}

// From the third to the fifth level in one gain: the gems are stored at once; as the animation shows the
// fourth and then the fifth level, a gem flies for each and the fifth level's weapon shows on the car.
TEST_F(TumbleLevelUpModuleTest, TwoLevelsAtOnceGrantBothLevelsInOrder) {
  asset._gemRewards = {gem(4, 5), gem(4, 99), gem(5, 7)};
  asset._weaponRewards = {weapon(5, "saw")};
  selected->setValue(W::Functional::Option<Module::Init::CarPtr>(car));
  storeLevel(2);
  auto& m = make();
  m.addExperience(200);
  EXPECT_EQ(gemsModel->savedValue(), 12) << "stored with the level";
  EXPECT_EQ(gemsModel->viewValue(), 0);
  seconds(1.7f);  // bar full, the fourth level shown: the first gem is flying
  EXPECT_EQ(m.gemsInFlight(), 1u);
  EXPECT_TRUE(weapons.popups.empty());
  EXPECT_TRUE(weapons.locked("saw"));
  seconds(2.0f);
  EXPECT_EQ(m.gemsInFlight(), 0u);
  EXPECT_EQ(gemsModel->viewValue(), 12);
  seconds(1.0f);  // second bar, second pop: the fifth level
  EXPECT_EQ(weapons.popups, (std::vector<std::string>{"saw on jeep"}));
  EXPECT_FALSE(weapons.locked("saw"));
  EXPECT_EQ(m.gemsInFlight(), 1u);
  seconds(10.0f);
  EXPECT_EQ(m.gemsInFlight(), 0u);
  EXPECT_EQ(parent->childCount(), 4u) << "the flying copies are gone";
}

TEST_F(TumbleLevelUpModuleTest, WeaponWithoutASelectedCarIsUnlockedAndLogged) {
  asset._weaponRewards = {weapon(2, "spring")};
  asset._gemRewards = {};
  auto& m = make();
  for (auto& [w, mod] : weapons.all) static_cast<FakeWeapon&>(*mod).locked = true;
  m.addExperience(100);
  seconds(3.0f);
  EXPECT_FALSE(weapons.locked("spring"));
  EXPECT_TRUE(weapons.popups.empty());
  EXPECT_TRUE(log_.contains(
      engine::LogKind::Error,
      "Got new weapon reward but wasn't able to show weaponRewardBinding because selectedCar was None"));
}

// With the gem counter hidden the shown gems catch up at once; hiding it during a flight lands the gem.
TEST_F(TumbleLevelUpModuleTest, HiddenCounterSkipsOrEndsTheFlight) {
  asset._gemRewards = {gem(2, 3), gem(3, 4)};
  auto& m = make();
  counterShown->setValue(false);
  m.addExperience(100);
  seconds(4.2f);  // the whole level-up, with the empty bar of the next level
  EXPECT_EQ(m.gemsInFlight(), 0u);
  EXPECT_EQ(gemsModel->viewValue(), 3);
  counterShown->setValue(true);
  m.addExperience(100);
  seconds(1.7f);
  ASSERT_EQ(m.gemsInFlight(), 1u);
  EXPECT_EQ(gemsModel->viewValue(), 3);
  counterShown->setValue(false);
  EXPECT_EQ(m.gemsInFlight(), 0u);
  EXPECT_EQ(gemsModel->viewValue(), 7);
  frame();
  EXPECT_EQ(parent->childCount(), 4u);
}

// A run that ends right after the gain, before the animation showed the new level, keeps the gems.
TEST_F(TumbleLevelUpModuleTest, GemsSurviveAnEarlyEnd) {
  asset._gemRewards = {gem(2, 6)};
  make().addExperience(150);
  module.reset();
  file.restart();
  EXPECT_EQ(file.storage()->integer("premium-currency", 0)->value(), 6);
  EXPECT_EQ(file.storage()->integer("player-level", 0)->value(), 1);
}

}  // namespace
}  // namespace tumble_level_up_test
