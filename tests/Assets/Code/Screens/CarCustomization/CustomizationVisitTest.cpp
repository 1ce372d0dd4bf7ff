// One customisation visit: reset and randomise, the tab lists and their tile states, tile clicks with coin
// and ad unlocks, the tutorial's picks, the end of the visit and the per-frame tile set-up.

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "tests/Assets/Code/Screens/CarCustomization/CustomizationFixture.hpp"

namespace customise_test {
namespace {

const CarPartData& partIn(const CarCustomizationVisit& v, CarPartSelectionTab tab, std::size_t group,
                          std::size_t i) {
  return v.tabData(tab).groups.at(group).dataGroup.at(i);
}

TEST_F(Customisation, ResetRestoresTheDefaultsAndTheResetButtonFollowsTheChoice) {
  auto v = visit();
  EXPECT_FALSE(v->resetButtonEnabled());
  v->onAccessorySet(ma(hat1));
  EXPECT_TRUE(v->resetButtonEnabled());
  v->onAccessorySet(&hatT);  // the defaults again, by hand
  EXPECT_FALSE(v->resetButtonEnabled());
  v->setBody(mb(body3));
  v->onPartTileClick(partIn(*v, CarPartSelectionTab::Body, 0, 0), ButtonAction::Select);
  v->setBody(mb(body3));
  const auto before = v->reevaluations();
  v->reset();
  EXPECT_EQ(v->selectedCarParts->value(), defaults());
  EXPECT_FALSE(v->currentlySelectedPart().has_value());
  EXPECT_EQ(v->reevaluations(), before + 1);
}

TEST_F(Customisation, RandomiseUsesOnlyUsablePartsAndOnePerSlot) {
  mb(body2, &red)->unlockPermanentlyFor("other car");  // locked for this car
  ma(hat1)->unlockPermanentlyFor("jeep");
  ma(cap1)->unlockPermanentlyFor("jeep");
  ma(flag1)->unlockPermanentlyFor("jeep");
  std::map<std::string, int> bodies;
  int emptyFlags = 0, runs = 400;
  for (int i = 0; i < runs; ++i) {
    seed = 1000 + static_cast<std::uint64_t>(i);
    picks = {0, 0, static_cast<std::size_t>(i)};  // body type, wheel type, the pick within the hat/cap slot
    auto v = visit();
    v->randomize();
    const auto c = v->selectedCarParts->value();
    bodies[c.body->prefKey()]++;
    EXPECT_NE(c.body.get(), mb(body2, &red).get());
    EXPECT_NE(c.body.get(), mb(body3).get());
    int inHatSlot = 0;
    bool flag = false;
    for (const auto& a : c.accessories) {
      EXPECT_NE(a.get(), ma(hat2).get());
      if (a.get() == ma(hat1).get() || a.get() == ma(cap1).get()) ++inHatSlot;
      if (a.get() == ma(flag1).get()) flag = true;
    }
    EXPECT_LE(inHatSlot, 1);
    if (!flag) ++emptyFlags;
    EXPECT_TRUE(c.rightWheels.isSome());  // wheels cannot be removed
  }
  EXPECT_EQ(bodies.size(), 1u);
  // a removable type with one usable part stays empty about one time in two
  EXPECT_GT(emptyFlags, runs / 4);
  EXPECT_LT(emptyFlags, runs * 3 / 4);

  everything->setValue(true);
  bool sawLocked = false;
  for (int i = 0; i < 50 && !sawLocked; ++i) {
    seed = 5000 + static_cast<std::uint64_t>(i);
    auto v = visit();
    v->randomize();
    sawLocked = v->selectedCarParts->value().body.get() != mb(body1).get();
  }
  EXPECT_TRUE(sawLocked);
}

TEST_F(Customisation, RandomiseWithoutAUsableBodyLogsAndKeepsTheChoice) {
  FittingPartsData none = fitting();
  none.bodies = {{&bodyT, {mb(body3)}}};
  auto w = std::make_unique<CarCustomizationVisit>(
      "jeep", cfg, none, defaults(), defaults(), true, true, everything,
      CarCustomizationVisit::Services{{},
                                      {},
                                      {},
                                      {},
                                      {},
                                      {},
                                      [this](const std::string& e) { errors.push_back(e); },
                                      [](std::size_t) { return std::size_t{0}; },
                                      {}},
      W::Data::Rng(W::Data::Rng::Seed(3)));
  w->randomize();
  EXPECT_EQ(errors, std::vector<std::string>{"randomBodyOpt is none. This should not happen"});
  EXPECT_EQ(w->selectedCarParts->value(), defaults());
  EXPECT_EQ(w->reevaluations(), 0u);
}

TEST_F(Customisation, TabListPutsSpecialGroupsFirstAndLaysOutRows) {
  auto v = visit();
  const auto entries = v->panelEntries(v->tabData(CarPartSelectionTab::Accessories));
  std::vector<std::string> shape;
  for (const auto& e : entries) {
    switch (e.kind()) {
      case PanelEntry::Kind::Separator:
        shape.push_back("# " + e.separator()->title);
        break;
      case PanelEntry::Kind::RemoveTile:
        shape.push_back(e.isSpecial() ? "X2" : "X");
        break;
      case PanelEntry::Kind::PartTile:
        shape.push_back(e.isSpecial() ? "P2" : "P");
        break;
      case PanelEntry::Kind::Blank:
        shape.push_back("_");
        break;
    }
  }
  EXPECT_EQ(shape, (std::vector<std::string>{"# Flags", "X2", "P2", "# Hats", "X", "P", "P", "# Caps", "X",
                                             "P", "_"}));
  EXPECT_EQ(entries[1].height(), 300.0f);
  EXPECT_EQ(entries[1].width(), 0.5f);
  EXPECT_EQ(entries[4].height(), 150.0f);

  // a single non-removable part makes no entry at all
  const auto body = v->panelEntries(v->tabData(CarPartSelectionTab::Character));
  EXPECT_EQ(body.size(), 1u);

  std::vector<PanelEntry> tiles(6, PanelEntry{CarPartItem{}});
  tiles.insert(tiles.begin() + 5, PanelEntry{SeparatorItem{}});
  tiles.push_back(PanelEntry{EmptyElement{}});
  const auto rows = layoutRows(tiles);
  ASSERT_EQ(rows.size(), 5u);  // four, one, the separator, one, the blank end
  EXPECT_EQ(rows[0].size(), 4u);
  EXPECT_EQ(rows[1].size(), 1u);
  EXPECT_EQ(rows[2], std::vector<std::size_t>{5});
}

TEST_F(Customisation, TileStatesChangeOnlyWhenTheLayoutIsReevaluated) {
  auto v = visit();
  const auto& wheel1Data = partIn(*v, CarPartSelectionTab::Wheels, 0, 0);
  const auto& hats = v->tabData(CarPartSelectionTab::Accessories).groups.at(0);
  EXPECT_EQ(v->partTileState(wheel1Data), (ButtonStateData{false, false, true}));  // before the first push
  EXPECT_EQ(v->removeTileState(hats), (ButtonStateData{false, false, false}));
  v->reevaluateLayout();
  EXPECT_EQ(v->partTileState(wheel1Data), (ButtonStateData{false, true, true}));
  EXPECT_EQ(v->removeTileState(hats), (ButtonStateData{false, true, true}));  // no hat: shows as set

  // an already set tile: selected, centred, but no push, so the highlight waits for the next one
  const auto n = v->reevaluations();
  v->onPartTileClick(wheel1Data, ButtonAction::Select);
  EXPECT_EQ(v->reevaluations(), n);
  EXPECT_FALSE(v->partTileState(wheel1Data).isSelected);
  EXPECT_TRUE(sounds.empty());

  // a locked tile: its locked sound, selected, not on the car
  const auto& hat = hats.dataGroup.at(0);
  v->onPartTileClick(hat, ButtonAction::Select);
  EXPECT_EQ(sounds, std::vector<std::string>{"locked Hats"});
  EXPECT_EQ(v->partTileState(hat), (ButtonStateData{true, false, false}));
  EXPECT_FALSE(v->isAccessoryTypeSet(&hatT));

  // the remove tile takes the part off and becomes the selected one
  v->onAccessorySet(std::static_pointer_cast<AccessoryPartModel>(hat.part));
  v->onRemoveTileClick(hats);
  EXPECT_FALSE(v->isAccessoryTypeSet(&hatT));
  EXPECT_EQ(v->removeTileState(hats), (ButtonStateData{true, true, true}));
  EXPECT_FALSE(v->partTileState(hat).isSelected);
}

TEST_F(Customisation, CoinAndAdUnlocksPutThePartOnAndReport) {
  auto v = visit();
  const auto& body3Data = partIn(*v, CarPartSelectionTab::Body, 0, 1);
  v->onPartTileClick(body3Data, ButtonAction::BuyWithCoins);
  ASSERT_EQ(coinRequests.size(), 1u);
  EXPECT_EQ(coinRequests[0].uniqueId, mb(body3)->prefKey());
  EXPECT_EQ(coinRequests[0].price, 100);
  EXPECT_FALSE(body3Data.usable->value());  // nothing until the coin flow has taken the coins
  coinRequests[0].unlock();
  EXPECT_TRUE(body3Data.usable->value());
  EXPECT_EQ(v->selectedCarParts->value().body.get(), mb(body3).get());
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(reports, std::vector<std::string>{mb(body3)->prefKey() + " ok 100 Body Body"});

  const auto& body2Data = partIn(*v, CarPartSelectionTab::Body, 0, 2);
  v->onPartTileClick(body2Data, ButtonAction::BuyWithAd);
  pendingAd(false);  // closed early: nothing unlocked, still reported
  EXPECT_FALSE(body2Data.usable->value());
  v->onPartTileClick(body2Data, ButtonAction::BuyWithAd);
  pendingAd(true);
  EXPECT_TRUE(body2Data.usable->value());
  EXPECT_EQ(v->selectedCarParts->value().body.get(), mb(body2, &red).get());
  EXPECT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1], mb(body2, &red)->prefKey() + " failed 300 Body Body");
  EXPECT_EQ(reports[2], mb(body2, &red)->prefKey() + " ok 300 Body Body");

  adReady = false;
  pendingAd = nullptr;
  v->onPartTileClick(partIn(*v, CarPartSelectionTab::Wheels, 0, 1), ButtonAction::BuyWithAd);
  EXPECT_FALSE(pendingAd);
  EXPECT_EQ(reports.size(), 3u);
  // the unlock is for this car only and is kept for later visits
  EXPECT_TRUE(partIn(*visit(), CarPartSelectionTab::Body, 0, 0).usable->value());
}

TEST_F(Customisation, TutorialPicksFromTheFirstQualifyingTab) {
  // wheels: wheel1 usable (default), wheel2 locked: a locked one goes on the car, the usable one is the item
  auto v = visit();
  auto t = v->collectItemToUnlock(v->tabInits());
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->tab->tab, CarPartSelectionTab::Wheels);
  EXPECT_EQ(t->item->part.get(), mw(wheel1).get());
  EXPECT_TRUE(t->others.empty());
  EXPECT_EQ(v->selectedCarParts->value().rightWheels.get().get(), mw(wheel2).get());
  v->unlockTutorialItem(*t->item);
  EXPECT_EQ(v->selectedCarParts->value().rightWheels.get().get(), mw(wheel1).get());

  // only locked parts (the hats): the first locked one, unlocked for free by the two taps
  std::vector<const TabData*> acc{&v->tabData(CarPartSelectionTab::Accessories)};
  auto h = v->collectItemToUnlock(acc);
  ASSERT_TRUE(h.has_value());
  EXPECT_FALSE(h->item->usable->value());
  EXPECT_FALSE(v->isAccessoryTypeSet(&hatT));
  v->unlockTutorialItem(*h->item);
  EXPECT_TRUE(h->item->usable->value());
  EXPECT_TRUE(coinRequests.empty());

  std::vector<const TabData*> character{&v->tabData(CarPartSelectionTab::Character)};
  EXPECT_TRUE(v->collectItemToUnlock(character).has_value());  // the first group is taken before filtering
  EXPECT_FALSE(v->collectItemToUnlock({}).has_value());

  EXPECT_EQ(tutorialTileState(0), (ButtonStateData{false, false, false}));
  EXPECT_EQ(tutorialTileState(1), (ButtonStateData{true, false, false}));
  EXPECT_EQ(tutorialTileState(5), (ButtonStateData{true, true, true}));
}

TEST(CustomisationTutorial, RunsByOverrideElseConfigurationWhileUnwatched) {
  struct Case {
    std::optional<bool> force;
    bool cfg, watched, runs;
  };
  const Case cases[] = {{std::nullopt, true, false, true}, {std::nullopt, false, false, false},
                        {false, true, false, false},       {true, false, false, true},
                        {true, true, true, false},         {std::nullopt, true, true, false}};
  for (const auto& c : cases) EXPECT_EQ(tutorialRuns(c.force, c.cfg, c.watched), c.runs);
}

TEST_F(Customisation, TheVisitEndsWithTheChoiceOfTheMoment) {
  auto v = visit();
  std::vector<CustomizationResult> results;
  v->onSelectionCompleted = [&](const CustomizationResult& r) { results.push_back(r); };
  v->coinsAndBackPressEnabled = false;  // during the entrance animation
  EXPECT_TRUE(v->handleBack());
  EXPECT_TRUE(results.empty());
  v->coinsAndBackPressEnabled = true;
  v->setBody(mb(body3));
  EXPECT_TRUE(v->handleBack());
  v->confirm();
  v->setBody(mb(body1));
  v->play();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_FALSE(results[0].goToPlay);
  EXPECT_EQ(results[0].parts.body.get(), mb(body3).get());
  EXPECT_FALSE(results[1].goToPlay);
  EXPECT_TRUE(results[2].goToPlay);
  EXPECT_EQ(results[2].parts, defaults());
}

TEST(CustomisationTiles, SetUpWithinTheFrameBudget) {
  using namespace std::chrono;
  steady_clock::time_point now{};
  PlacedTileQueue q([&] { return now; });
  std::vector<int> done;
  auto tile = [&](int id, bool* ready, bool* disposed) {
    return PlacedTileQueue::Tile{[disposed] { return disposed != nullptr && *disposed; },
                                 [&, id, ready] {
                                   if (ready != nullptr && !*ready) return false;
                                   now += milliseconds(4);
                                   done.push_back(id);
                                   return true;
                                 }};
  };
  bool notReady = false, gone = true;
  for (int i = 0; i < 4; ++i) q.push(tile(i, nullptr, nullptr));
  q.push(tile(4, &notReady, nullptr));
  q.push(tile(5, nullptr, nullptr));
  q.push(tile(6, nullptr, &gone));
  q.onLateUpdate();
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));  // 4 ms each: the fourth starts past 10 ms
  q.onLateUpdate();
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3}));  // then the tile that is not ready blocks
  EXPECT_EQ(q.size(), 3u);
  notReady = true;
  q.onLateUpdate();
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(q.size(), 0u);  // the disposed one dropped without being tried
}

TEST(CustomisationScroll, CentresATileInTheMask) {
  // content 1000 high, mask 200: a tile at the top maps to above 1, one in the middle to one half
  EXPECT_NEAR(centerScrollTarget(1000, 200, -500), 0.5f, 1e-5f);
  EXPECT_NEAR(centerScrollTarget(1000, 200, -100), 1.0f, 1e-5f);
  EXPECT_NEAR(centerScrollTarget(1000, 200, -900), 0.0f, 1e-5f);
  EXPECT_GT(centerScrollTarget(1000, 200, 0), 1.0f);  // not clamped here; the tween clamps
  // a list no taller than its mask, or empty, stays at the top instead of giving NaN
  EXPECT_EQ(centerScrollTarget(200, 200, -100), 1.0f);
  EXPECT_EQ(centerScrollTarget(0, 200, 0), 1.0f);
}

TEST(CustomisationTileLooks, FollowTheState) {
  struct Case {
    ButtonStateData s;
    TileLook look;
  };
  const Case cases[] = {
      {{false, false, false}, {true, false, false, true, false}},
      {{false, true, false}, {true, false, false, true, false}},
      {{true, false, false}, {false, true, false, false, true}},
      {{false, false, true}, {false, false, false, true, false}},
      {{false, true, true}, {false, false, true, true, false}},
      {{true, false, true}, {false, false, false, true, true}},
      {{true, true, true}, {false, false, true, true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(partTileLook(c.s), c.look) << toString(c.s);
  EXPECT_FALSE(removeTileLook({true, false, false}).lockedSelectedGO);
  EXPECT_FALSE(selectClickPasses({true, false, true}));
  EXPECT_TRUE(selectClickPasses({false, true, true}));

  BodyType special;
  CarPartListItemSounds sounds{{"locked", "apply"}, {{&special, {"locked2", "apply2"}}}};
  BodyType plain;
  EXPECT_EQ(sounds.getSoundForLockedCarPart(&plain), "locked");
  EXPECT_EQ(sounds.getSoundForSetCarPart(&special), "apply2");
}

}  // namespace
}  // namespace customise_test
