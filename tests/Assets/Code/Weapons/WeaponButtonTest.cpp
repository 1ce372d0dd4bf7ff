// Weapon buttons: the level bar's tiers, and the upgrade-screen button following its weapon.

#include <gtest/gtest.h>

#include "Assets/Code/Weapons/WeaponButton.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace weapon_button_test {
namespace {

using namespace Assets::Code::Weapons;
using BarColor = WeaponBarElement::BarColor;
using State = WeaponButton::Init::State;

// The three sets differ in each of their colours, so a block's outline colour alone is enough to
// tell which set it was painted with.
const BarColor kGrey{{0.5f, 0.5f, 0.5f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.4f, 0.4f, 0.4f, 1}};
const BarColor kGreen{{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 0.5f, 0, 1}};
const BarColor kGold{{1, 0.8f, 0, 1}, {1, 0.9f, 0, 1}, {0.8f, 0.6f, 0, 1}};

// The tier is the level divided by the blocks in a row, and the blocks filled are the remainder
// plus one. Level 17 with 5 blocks is tier 3 with 2 + 1 = 3 filled. The unfilled blocks take the
// previous tier's colour, so a new row appears to be painted over the finished one.
TEST(WeaponBlockBar, TiersFillOneRowOfBlocksAfterAnother) {
  struct Case {
    std::int64_t level;
    bool locked;
    std::int32_t blocks;
    std::vector<BarColor> tiers;
    std::int32_t filled;
    BarColor active, inactive;
  };
  const std::vector<Case> cases = {
      {0, false, 5, {kGreen, kGold}, 1, kGreen, kGrey},
      {4, false, 5, {kGreen, kGold}, 5, kGreen, kGrey},
      {5, false, 5, {kGreen, kGold}, 1, kGold, kGreen},
      {17, false, 5, {kGreen, kGold}, 3, kGold, kGrey},  // tier 3: past the colours, the last stays
      {12, true, 5, {kGreen, kGold}, 0, kGold, kGold},   // locked: nothing filled, whatever the level
      {3, false, 0, {kGreen}, 4, kGreen, kGrey},         // no blocks: tier 0
      {7, false, 5, {}, 3, kGrey, kGrey},                // no tier colours at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const auto d = WeaponUpgradeBlockBar::compute(c.level, c.locked, c.blocks, c.tiers, kGrey);
    EXPECT_EQ(d.activeElements, c.filled);
    EXPECT_EQ(d.active, c.active) << toString(d);
    // At tier 3 the previous tier (2) is past the colours too: the plain inactive colour.
    EXPECT_EQ(d.inactive, c.inactive) << toString(d);
  }
}

// Builds one weapon with its model and a complete button by hand, wiring up the fields that the
// button's code reads. The tests then create the `Init` that ties the button to the model.
class WeaponButtonTest : public wren_test::UIFixture {
 protected:
  WeaponButtonTest() {
    // Models are kept in a static registry, so one left by an earlier test must be dropped before
    // this weapon asks for its own.
    WeaponModel::resetForTests();
    registerWeaponButtonTypes();
    weapon.sku = "saw";
    weapon.label = "Saw";
    // Two listed steps, at 5 and 8 gems. From level 2 on the endless step applies: 20 gems, and 10
    // more for each further level.
    for (std::uint32_t p : {5u, 8u}) weapon.weaponUpgrades.push_back({{}, p, "up"});
    weapon.endlessWeaponUpgrade.gemPrice = 20;
    weapon.endlessWeaponUpgrade.weaponPriceIncrease = 10;
    model = WeaponModel::a(weapon, file.storage());

    auto& canvas = makeCanvas();
    auto& root = rect(canvas.sceneObject(), "WeaponButton", {0, 0}, {200, 200}).sceneObject();
    auto& inner = root.addComponent<WeaponButton>();
    // The order matters to the tests: index 0 is the enabled look, 1 the disabled one and 2 the
    // selected one.
    for (const char* n : {"Enabled", "Disabled", "Selected"}) looks.push_back(&rect(root, n).sceneObject());
    inner.enabledGO = looks[0];
    inner.disabledGO = looks[1];
    inner.selectedGO = looks[2];
    auto& icon = image(root, "Icon", {0, 40}, {60, 60});
    inner.icons.emplace_back(icon);

    auto& b = root.addComponent<WeaponButtonWithText>();
    b.weaponButton = inner;
    b.iconGO = icon.sceneObject();
    b.outlineAnimation = rect(root, "Outline").sceneObject();
    b.level = rect(root, "Level").sceneObject().addComponent<engine::Text>();
    b.price = rect(root, "Price").sceneObject().addComponent<engine::Text>();
    b.lockedText = rect(root, "LockedText").sceneObject().addComponent<engine::Text>();
    auto& upgrade = image(root, "Upgrade", {0, -70}, {120, 50});
    b.upgradeBtn =
        upgrade.sceneObject().addComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>();

    auto& barObject = rect(root, "Bar", {0, -20}, {150, 20}).sceneObject();
    auto& bar = barObject.addComponent<WeaponUpgradeBlockBar>();
    // This block is the pattern for the bar's blocks and not one of them, which is why
    // `filledBlocks` leaves it out of the count.
    auto& block = image(barObject, "Block", {}, {20, 20});
    auto& element = block.sceneObject().addComponent<WeaponBarElement>();
    element.outline = block.sceneObject()
                          .createChild("Outline")
                          .addComponent<com::quillbeam::WrenLib::Components::ui::CustomImage>();
    element.background =
        block.sceneObject().addComponent<com::quillbeam::WrenLib::Components::ui::GradientSimple>();
    // Blocks take no touches, as in the templates.
    block.raycastTarget = false;
    element.outline->raycastTarget = false;
    // Kept inactive so that the pattern itself is not drawn next to the blocks made from it.
    block.sceneObject().setActive(false);
    // With three blocks to a row, levels 0 to 2 fill the first colour and level 3 begins the
    // second.
    bar._elementCount = 3;
    bar.blockParent = barObject.transform();
    bar.barElement = element;
    b.blockBar = bar;
    b.inactiveColor = kGrey;
    b.activeColors = {kGreen, kGold};
    button = &b;
    // Gives the new components a frame before a test attaches an `Init` to them.
    frame();
  }
  // How many of the bar's blocks are filled, by their outline colour.
  int filledBlocks(const WeaponButtonWithText::Init& init, const BarColor& fill) const {
    (void)init;
    int n = 0;
    // The `true` takes in inactive children as well. The pattern is one of them, so it has to be
    // skipped by pointer.
    for (auto* e :
         button->blockBar->blockParent->sceneObject().getComponentsInChildren<WeaponBarElement>(true))
      if (e != button->blockBar->barElement.get() && e->outline->color() == fill.outline) ++n;
    return n;
  }
  game_state_test::StoreFile file;
  Weapon weapon;
  std::shared_ptr<WeaponModel> model;
  std::vector<engine::SceneObject*> looks;
  WeaponButtonWithText* button = nullptr;
};

TEST_F(WeaponButtonTest, TheButtonFollowsItsWeaponsLockAndLevel) {
  WeaponButtonWithText::Init init(*button, model);
  init.setState(State::Locked);
  // A fresh store leaves the weapon locked, so no block is filled even though level 0 would
  // otherwise fill one.
  EXPECT_EQ(init.barData().activeElements, 0);
  EXPECT_FALSE(button->iconGO->activeSelf());
  EXPECT_EQ((std::vector<bool>{looks[0]->activeSelf(), looks[1]->activeSelf(), looks[2]->activeSelf()}),
            (std::vector<bool>{false, true, false}));

  // The unlock goes through the model, and the bar is expected to pick it up: one green block for
  // level 0.
  model->unlock();
  init.setState(State::Selected);
  EXPECT_TRUE(button->iconGO->activeSelf());
  EXPECT_TRUE(looks[2]->activeSelf());
  EXPECT_FALSE(looks[0]->activeSelf());
  // The label counts from one, so level 0 reads "1". The price is that of the first listed step.
  EXPECT_EQ(button->level->text(), "1");
  EXPECT_EQ(button->price->text(), "5");
  EXPECT_EQ(filledBlocks(init, kGreen), 1);

  for (int i = 0; i < 3; ++i) model->upgrade();  // level 3: a full first row, one block of the next
  // The state is not set again after the upgrades: the labels follow the model by themselves.
  // Level 3 reads "4", and its price is one level into the endless step, 20 + 10 = 30.
  EXPECT_EQ(button->level->text(), "4");
  EXPECT_EQ(button->price->text(), "30");
  EXPECT_EQ(filledBlocks(init, kGold), 1);
  EXPECT_EQ(filledBlocks(init, kGreen), 2);  // the rest of the row in the first tier's colour

  init.activateOutlineAnimation(false);
  EXPECT_FALSE(button->outlineAnimation->activeSelf());

  int clicks = 0;
  // The click stream is tied to the fixture's tracker, and a tap on the centre of the upgrade
  // button must arrive exactly once.
  init.onUpgradeClick()->subscribe(tracker, [&](const auto&) { ++clicks; });
  click(screen({0, -70}));
  EXPECT_EQ(clicks, 1);

  init.Dispose();
  // Lets the removal of the blocks finish. The sum over the three colours must then be zero, so no
  // block painted by the bar is left under its parent.
  frame();
  EXPECT_EQ(filledBlocks(init, kGold) + filledBlocks(init, kGreen) + filledBlocks(init, kGrey), 0);
}

}  // namespace
}  // namespace weapon_button_test
