// Customisation tabs and groups: free parts, prices and order, which tabs get buttons, setting parts, the
// tab radio group.

#include <gtest/gtest.h>

#include "tests/Assets/Code/Screens/CarCustomization/CustomizationFixture.hpp"

namespace customise_test {
namespace {

TEST_F(Customisation, FreeExtraPartsByFractionAndMaximum) {
  struct Case {
    float fraction;
    std::uint32_t max;
    std::size_t total, defaults;
    std::int64_t free;
  };
  const Case cases[] = {
      {0.0f, 0, 10, 1, -1},  // built-in: nothing extra is free
      {0.5f, 3, 10, 1, 2},   // min(3, 5) - 1
      {0.5f, 9, 5, 0, 2},    // 2.5 goes to the even 2
      {0.5f, 9, 7, 0, 4},    // 3.5 goes to the even 4
      {0.5f, 9, 4, 3, -1},   // more defaults than computed
  };
  for (const auto& c : cases) {
    auto k = cfg;
    k.percentOfCarPartsUnlockedFromGroupByDefault = {c.fraction, c.max};
    EXPECT_EQ(numberOfAdditionalCarPartsToUnlock(k, c.total, c.defaults), c.free)
        << c.fraction << " " << c.max << " " << c.total << " " << c.defaults;
  }
}

TEST_F(Customisation, GroupOrdersUsableFirstThenPriceThenKeyAndFreesTheFirstOthers) {
  // bodies: body1 default (100), body2 in red (1.5 * 100 * 2 = 300), body3 (100)
  auto v = visit();
  const auto& g = v->tabData(CarPartSelectionTab::Body).groups.at(0);
  ASSERT_EQ(g.dataGroup.size(), 3u);
  EXPECT_EQ(g.dataGroup[0].part.get(), mb(body1).get());
  EXPECT_TRUE(g.dataGroup[0].usable->value());
  EXPECT_EQ(g.dataGroup[1].part.get(), mb(body3).get());  // locked, 100
  EXPECT_EQ(g.dataGroup[2].part.get(), mb(body2, &red).get());
  EXPECT_EQ(g.dataGroup[2].price, 300);
  EXPECT_FALSE(g.dataGroup[1].usable->value());

  // unlocking follows at once, without moving the entry
  mb(body3)->unlockPermanentlyFor("jeep");
  EXPECT_TRUE(g.dataGroup[1].usable->value());

  // half of three, rounded to 2, minus one default: the first other (body2, in set order) is free
  cfg.percentOfCarPartsUnlockedFromGroupByDefault = {0.5f, 5};
  auto v2 = visit();
  const auto& g2 = v2->tabData(CarPartSelectionTab::Body).groups.at(0);
  EXPECT_EQ(g2.dataGroup[1].part.get(), mb(body3).get());  // unlocked above, 100
  EXPECT_EQ(g2.dataGroup[2].part.get(), mb(body2, &red).get());
  EXPECT_TRUE(g2.dataGroup[2].usable->value());

  // equal usability and price: key order
  std::vector<std::string> keys;
  for (const auto& d : v->tabData(CarPartSelectionTab::Accessories).groups.at(0).dataGroup)
    keys.push_back(d.part->prefKey());
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(Customisation, TabsGetButtonsWhenAGroupOffersAChoice) {
  auto v = visit();
  std::vector<CarPartSelectionTab> tabs;
  for (const auto* t : v->tabInits()) tabs.push_back(t->tab);
  // the rider type has one part and cannot be removed: no Character tab; removable single caps show
  EXPECT_EQ(tabs, (std::vector{CarPartSelectionTab::Wheels, CarPartSelectionTab::Accessories,
                               CarPartSelectionTab::Body}));
  const auto& acc = v->tabData(CarPartSelectionTab::Accessories).groups;
  ASSERT_EQ(acc.size(), 3u);  // hats, caps, flags in the dictionary's order
  EXPECT_TRUE(acc[1].shouldBeShownInUI());
  EXPECT_FALSE(v->tabData(CarPartSelectionTab::Character).groups.at(0).shouldBeShownInUI());
}

TEST_F(Customisation, AccessoriesReplaceWithinTheirSlotAndWheelsFollowThePlacements) {
  auto v = visit(/*right=*/true, /*left=*/false);
  v->onAccessorySet(ma(flag1));
  v->onAccessorySet(ma(hat1));
  v->onAccessorySet(ma(cap1));  // same slot as the hat: replaces it
  EXPECT_EQ(v->selectedCarParts->value().accessories,
            (PartModelsForSingleCar::Accessories{ma(rider1), ma(flag1), ma(cap1)}));
  EXPECT_TRUE(v->isAccessoryTypeSet(&hatT));  // the slot that takes hats holds the cap
  v->onAccessorySet(&hatT);                   // clearing a type empties its whole slot
  EXPECT_EQ(v->selectedCarParts->value().accessories,
            (PartModelsForSingleCar::Accessories{ma(rider1), ma(flag1)}));
  EXPECT_FALSE(v->isAccessoryTypeSet(&capT));

  AccessoryType nowhere;
  AccessoryPartBinding stray;
  stray._guid = parts_test::guidBytes(99);
  stray._type = nowhere;
  v->onAccessorySet(ma(stray));  // no slot: nothing happens
  EXPECT_FALSE(v->isAccessoryTypeSet(&nowhere));
  EXPECT_EQ(v->selectedCarParts->value().accessories.size(), 2u);

  v->setWheels(mw(wheel2));
  EXPECT_TRUE(v->selectedCarParts->value().rightWheels.isSome());
  EXPECT_FALSE(v->selectedCarParts->value().leftWheels.isSome());
}

TEST_F(Customisation, SettingAPartPlaysItsTypeSound) {
  auto v = visit();
  v->tabData(CarPartSelectionTab::Wheels).groups.at(0).dataGroup.at(1).setPart();
  EXPECT_EQ(v->selectedCarParts->value().rightWheels.get().get(), mw(wheel2).get());
  EXPECT_EQ(sounds, std::vector<std::string>{"set Wheels"});
}

TEST_F(Customisation, RadioGroupOpensOnlyAnotherTab) {
  std::vector<std::string> log;
  auto tab = [&](CarPartSelectionTab t) {
    return TabInit{t, [&log, t] { log.push_back(tabName(t)); }, nullptr};
  };
  std::vector<TabInit> tabs{tab(CarPartSelectionTab::Wheels), tab(CarPartSelectionTab::Body)};
  std::vector<std::string> lit;
  RadioGroup group(tabs, tabs[0], [&](const TabInit& t, bool on) {
    if (on) lit.push_back(tabName(t.tab));
  });
  group.refreshButtons(tabs[0]);  // the open tab again: no rebuild
  group.refreshButtons(tabs[1]);
  EXPECT_EQ(log, (std::vector<std::string>{"Wheels", "Body"}));
  EXPECT_EQ(lit, (std::vector<std::string>{"Wheels", "Body"}));
  EXPECT_EQ(group.selected()->tab, CarPartSelectionTab::Body);
}

}  // namespace
}  // namespace customise_test
