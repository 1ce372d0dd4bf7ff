// The Meadow demo level run headless on fixed steps: the demo jeep spawned at the level's start position,
// driven by a HUD with go held, followed by the camera, finished, killed, revived after a rewarded ad or
// lost. Each run ends with exactly one finished event whose result record is checked.

#include "tests/Assets/Code/PlayScreen/LevelRunFixture.hpp"

namespace {

using namespace level_run_test;

TEST_F(LevelRun, GoHeldReachesTheFinishWithOneFinishedEventAndItsResult) {
  start();
  ASSERT_TRUE(S::PlayScreen::instance().isSome());
  EXPECT_EQ(S::PlayScreen::instance().get(), run.get());
  ASSERT_NE(run->car(), nullptr);
  // Placed at the start position (the root there; the body above it), the start marker hidden.
  const auto startBody = run->car()->body()->transform().position();
  EXPECT_NEAR(startBody.x, -10.5f, 1e-3);
  EXPECT_NEAR(startBody.y, -0.4f, 1e-3);
  EXPECT_FALSE(eng().scenes().findObject("Level/Start Position", true)->activeSelf());
  ASSERT_TRUE(run->placement().revivePointsManagerOpt().isSome());

  frames(60, 0.02f);
  render->screenshot(testOut("level_run_driving.png"));
  const int steps = 60 + stepUntil([&] { return run->playState() != PlayState::PLAYING; });
  ASSERT_GT(steps, 0) << "the car never reached the finish; body at x=" << run->car()->body()->position().x;
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  ASSERT_EQ(hud->completed.size(), 1u);
  EXPECT_TRUE(events.empty());  // the finish delay (0.5 s) runs first
  const float finishedAt = run->levelPlayTime();

  // The camera followed the car: ahead of it by the world's offset, at the zoom.
  const auto cam = mainCamera()->transform().position();
  EXPECT_NEAR(cam.x, run->car()->body()->position().x + 7, 1.0);
  EXPECT_LT(cam.z, -28.3f + 0.01f);

  stepUntil([&] { return !events.empty(); }, 100);
  frames(50, 0.02f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(run->playState(), PlayState::ENDED);
  const auto& vox = voxResult();
  ASSERT_TRUE(vox.coinMultiplier.isSome());
  EXPECT_FLOAT_EQ(vox.coinMultiplier.get(), 1.0f);
  const auto& common = *vox.levelCompleteData.commonData;
  EXPECT_EQ(common.state, Assets::Code::Models::LevelCompleteState::FinishedWon);
  // The clock stopped at the finish; the time is the play time then, the distance the path driven.
  EXPECT_FLOAT_EQ(common.time, finishedAt);
  EXPECT_NEAR(common.time, steps * 0.02f, 0.05f);
  EXPECT_GT(common.distance, 19.0f);
  EXPECT_GT(common.averageFPS, 0.0f);
  EXPECT_TRUE(common.coinsReward.options.addCoinsForDistance());
  EXPECT_EQ(common.coinsReward.options.additionalCoins(), 5u);
  EXPECT_TRUE(common.coinsReward.coinsCollectedInLevelOpt.isNone());
  // The stored advantage (9) was lowered to the level's cap (7), then by the win.
  EXPECT_EQ(advantage->value().value, 6u);

  // A second touch of the finish or a console finish after the end push nothing more.
  run->outcome().finish();
  run->outcome().consoleFinish();
  frames(5, 0.02f);
  EXPECT_EQ(events.size(), 1u);

  // Disposal: the hooks and the run reference gone, the empty scene in place of the level.
  run->Dispose();
  EXPECT_TRUE(S::PlayScreen::instance().isNone());
  EXPECT_TRUE(hud->disposed);
  frame(0.02f);
  EXPECT_EQ(eng().scenes().findObject("Level"), nullptr);
  EXPECT_NE(eng().scenes().findScene("Empty"), nullptr);
}

TEST_F(LevelRun, FallingBelowTheDeathLineOffersAReviveAndTheWatchedAdPutsTheCarBack) {
  auto ads = std::make_shared<ScriptedRewardedAds>();
  auto popup = std::make_shared<TestRevivePopup>(ads);
  start(popup);
  hud->input = {DM::AccelerateBackward, 0};  // off the left end of the ground
  ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0);
  EXPECT_EQ(run->playState(), PlayState::REVIVING);
  EXPECT_EQ(popup->opened, 1);
  EXPECT_TRUE(run->outcome().timeStoppedForRevive());
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
  EXPECT_FALSE(run->car()->body()->sceneObject().activeSelf());
  const float playTime = run->levelPlayTime();

  // Time stands still, frames go on: the camera glides to the revive point on unscaled time.
  const float gameTime = eng().time().time();
  frames(250, 0.02f);
  EXPECT_FLOAT_EQ(eng().time().time(), gameTime);
  EXPECT_FLOAT_EQ(run->levelPlayTime(), playTime);
  EXPECT_NEAR(mainCamera()->transform().position().x, -2.0f, 0.5f);
  render->screenshot(testOut("level_run_revive_offer.png"));

  popup->watch();
  ASSERT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(ads->shown[0], "revive-popup:Revive");
  frame(0.02f);
  EXPECT_EQ(run->playState(), PlayState::REVIVING);  // until the ad is over
  ads->watched->complete(true);
  EXPECT_EQ(run->playState(), PlayState::PLAYING);
  EXPECT_EQ(run->outcome().revivesUsed(), 1u);
  EXPECT_FALSE(run->outcome().timeStoppedForRevive());
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
  // At the last revive point ahead of the death (the path's second vertex), upright, controls on.
  const auto body = run->car()->body()->transform().position();
  EXPECT_NEAR(body.x, -2.0f, 1e-3);
  EXPECT_NEAR(body.y, 0.0f, 1e-3);
  EXPECT_TRUE(run->car()->body()->sceneObject().activeSelf());
  EXPECT_EQ(run->controls().go(), Seam::ButtonState::Enabled);
  // Every body of the car comes back at rest, the main body (switched off while the offer was open) included.
  for (auto* b : run->car()->sceneObject().getComponentsInChildren<engine::Rigidbody2D>(true)) {
    EXPECT_FLOAT_EQ(b->velocity().x, 0.0f) << b->sceneObject().name();
    EXPECT_FLOAT_EQ(b->velocity().y, 0.0f) << b->sceneObject().name();
    EXPECT_FLOAT_EQ(b->angularVelocity(), 0.0f) << b->sceneObject().name();
  }

  // The run goes on: the wheels are back on their joints and the car drives to the finish.
  hud->input = {DM::AccelerateForward, 0};
  frames(10, 0.02f);
  const auto wheels = run->car()->sceneObject().getComponentsInChildren<engine::Rigidbody2D>();
  for (auto* w : wheels)
    EXPECT_LT(std::abs(w->position().x - run->car()->body()->position().x), 1.5f) << w->sceneObject().name();
  ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0);
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  stepUntil([&] { return !events.empty(); }, 100);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(voxResult().levelCompleteData.commonData->state,
            Assets::Code::Models::LevelCompleteState::FinishedWon);
  EXPECT_GT(voxResult().levelCompleteData.commonData->time, playTime);
}

TEST_F(LevelRun, ARefusedReviveOrNoAdIsALoss) {
  struct Case {
    const char* what;
    bool available;
    bool watchedToTheEnd;  // else declined
  };
  for (const Case c : {Case{"declined", true, false}, Case{"no ad available", false, false},
                       Case{"ad closed early", true, true}}) {
    SCOPED_TRACE(c.what);
    events.clear();
    auto ads = std::make_shared<ScriptedRewardedAds>();
    ads->availability->setValue(c.available ? Ads::AdAvailability::Available
                                            : Ads::AdAvailability::NotAvailable);
    auto popup = std::make_shared<TestRevivePopup>(ads);
    if (run) {
      run->Dispose();
      run.reset();
      eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
      frames(2, 0.02f);
    }
    start(popup);
    hud->input = {DM::AccelerateBackward, 0};
    ASSERT_GT(stepUntil([&] { return run->playState() != PlayState::PLAYING; }), 0);
    if (c.available) {
      EXPECT_EQ(run->playState(), PlayState::REVIVING);
      EXPECT_TRUE(events.empty());
      if (c.watchedToTheEnd) {
        popup->watch();
        ads->watched->complete(false);
      } else {
        popup->decline();
      }
    } else {
      // No offer: lost in the same frame, time never stopped.
      EXPECT_EQ(popup->opened, 0);
    }
    EXPECT_FALSE(run->outcome().timeStoppedForRevive());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
    EXPECT_EQ(run->playState(), PlayState::ENDED);
    ASSERT_EQ(events.size(), 1u);
    const auto& vox = voxResult();
    EXPECT_TRUE(vox.coinMultiplier.isNone());
    EXPECT_EQ(vox.levelCompleteData.commonData->state, Assets::Code::Models::LevelCompleteState::Failed);
    EXPECT_EQ(run->outcome().revivesUsed(), 0u);
  }
}

TEST_F(LevelRun, LeavingDuringTheReviveOfferOrTheFinishDelayEndsNothingLater) {
  // Disposed while the revive offer is open: time runs again and a late answer does nothing.
  auto ads = std::make_shared<ScriptedRewardedAds>();
  auto popup = std::make_shared<TestRevivePopup>(ads);
  start(popup);
  hud->input = {DM::AccelerateBackward, 0};
  ASSERT_GT(stepUntil([&] { return run->playState() == PlayState::REVIVING; }), 0);
  run->Dispose();
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
  popup->decline();
  EXPECT_TRUE(events.empty());

  // Disposed during the finish delay: the delayed finish never comes.
  run.reset();
  eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
  frames(2, 0.02f);
  start();
  run->outcome().finish();
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  // A death during the finish delay does not end the run a second time.
  run->outcome().die();
  EXPECT_EQ(run->playState(), PlayState::FINISHED);
  run->Dispose();
  frames(60, 0.02f);
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelRun, ALevelWithoutItsLevelComponentFailsWithItsTextAndLeavesNothing) {
  eng().scenes().registerScene("Broken", [](engine::Scene& s) { s.createObject("Level"); });
  eng().scenes().loadScene("Broken", engine::LoadSceneMode::Single);
  frame(0.02f);
  try {
    start();
    FAIL() << "built";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Can't initialize level. [scene name=Broken][levelComponent=None][startPos=None]");
  }
  EXPECT_TRUE(S::PlayScreen::instance().isNone());
  EXPECT_EQ(eng().scenes().findObject("DemoJeep"), nullptr);
}

TEST_F(LevelRun, CoinsTaggedCoinArePickedUpOnceAndOthersAreLeft) {
  auto coin = [&](const char* name, float x, const char* tag, bool active) {
    auto& o = eng().createObject(name);
    o.transform().setPosition({x, -0.4f, 0});
    if (tag) o.setTag(tag);
    o.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
    o.setActive(active);
    return &o;
  };
  auto* first = coin("Coin 1", -6, "coin", true);
  auto* untagged = coin("Pebble", -4, nullptr, true);
  auto* inactive = coin("Coin 2", -3, "coin", false);
  auto* second = coin("Coin 3", 0, "coin", true);
  start();
  stepUntil([&] { return run->car()->body()->position().x > 2; });
  EXPECT_EQ(run->wallet().counter(S::PlayScreen::Collectible::COINS)->value(), 2u);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(untagged->activeSelf());
  EXPECT_FALSE(inactive->activeSelf());
}

// With the edition's coins: the counter comes with the first coin and counts them; the coins go to the
// player at once, or only through the result, as the coin data says. The counter goes with the run.
class LevelRunCoins : public LevelRun {
 protected:
  void collectThreeCoins(Assets::Code::Currency::LevelCoinsData::CoinsCollectOptions option,
                         std::int32_t coinsAfter);
};

void LevelRunCoins::collectThreeCoins(Assets::Code::Currency::LevelCoinsData::CoinsCollectOptions option,
                                      std::int32_t coinsAfter) {
  LevelRunCoins& t = *this;
  namespace C = Assets::Code::Currency;
  // This engine has no UI: the counter's texts are the counter's own concern.
  auto counter = std::make_shared<engine::Template>(
      "Counter", "test counter",
      nlohmann::json::parse(
          R"({"id": 1, "name": "Level Coins Counter", "components": [{"type": "LevelCurrencyCounterView", "id": 2}]})"));
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  engine::PlayerPrefs::shared().setInt("currency-total", 40);
  F::DisposableTracker coinsTracker;
  Assets::Code::Models::GameCoinsModel model(coinsTracker);
  auto& parent = t.eng().createObject("Coin Parent");
  C::VirtualCoinsModule settings;
  auto module = C::VirtualCurrencyModule::Init::coins(settings, parent.transform(), parent.transform(),
                                                      R::RxRef<bool>::a(false), model);
  C::LevelCoinsData data;
  data._currencyCounterPrefab = engine::Handle<engine::Template>(counter.get());
  data._coinsCollectOptions = option;
  for (float x : {-6.0f, -3.0f, 0.0f}) {
    auto& o = t.eng().createObject("Coin");
    o.transform().setPosition({x, -0.4f, 0});
    o.setTag("coin");
    o.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
  }
  t.start(nullptr, F::Option<C::LevelCoinsData>(data), module.get());
  auto& screen = t.playScreen->sceneObject().transform();
  EXPECT_EQ(screen.find("Level Coins Counter"), nullptr);  // none before the first coin
  t.stepUntil([&] { return t.run->car()->body()->position().x > 2; });
  ASSERT_EQ(t.run->wallet().counter(S::PlayScreen::Collectible::COINS)->value(), 3u);
  auto* shown = screen.find("Level Coins Counter");
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->sceneObject().getComponent<C::LevelCurrencyCounterView>(), nullptr);
  EXPECT_EQ(model.value(), coinsAfter);
  t.run->Dispose();
  t.frame();
  EXPECT_EQ(screen.find("Level Coins Counter"), nullptr);
  t.run.reset();
  module.reset();
  coinsTracker.Dispose();
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
}

TEST_F(LevelRunCoins, CollectedCoinsAreCountedFromTheFirstAndGoToThePlayerAtOnce) {
  collectThreeCoins(Assets::Code::Currency::LevelCoinsData::CoinsCollectOptions::InstantlyAddedToPlayerCoins,
                    43);
}

TEST_F(LevelRunCoins, CoinsCollectedForTheRewardAreCountedButLeaveThePlayersCoinsAlone) {
  collectThreeCoins(Assets::Code::Currency::LevelCoinsData::CoinsCollectOptions::CollectedForLevelReward, 40);
}

// A brand run with the edition's gems: a gem of the level pays once, into the player's gems and the run's
// count; the run's gem counter comes with it, and the result carries the count.
TEST_F(LevelRun, AGemPaysOnceAndTheRunsGemCounterShowsIt) {
  namespace C = Assets::Code::Currency;
  namespace Tb = Assets::Code::Tumble;
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  Tb::GemRewardBinding::resetForTests();
  auto counter = std::make_shared<engine::Template>(
      "Counter", "test counter",
      nlohmann::json::parse(
          R"({"id": 1, "name": "Level Gems Counter", "components": [{"type": "LevelCurrencyCounterView", "id": 2}]})"));
  Assets::Code::Models::PremiumCurrencyModel model;
  auto& parent = eng().createObject("Gem Parent");
  C::VirtualPremiumCurrencyModule settings;
  auto module = C::VirtualCurrencyModule::Init::premium(settings, parent.transform(), parent.transform(),
                                                        R::RxRef<bool>::a(false), model);
  C::LevelPremiumCurrencyData data;
  data._currencyCounterPrefab = engine::Handle<engine::Template>(counter.get());
  premiumData = F::Option<C::LevelPremiumCurrencyData>(data);
  premium = module.get();
  auto& gemObject = eng().createObject("Gem");
  auto& gem = gemObject.addComponent<Tb::GemRewardBinding>();
  hudTemplate = hudOfKind(Seam::PlayUIKind::Tumble);
  start();

  auto& screen = playScreen->sceneObject().transform();
  EXPECT_EQ(screen.find("Level Gems Counter"), nullptr);  // none before the first gem
  ASSERT_TRUE(gem.initialised());
  gem.collect();
  gem.collect();
  frame(0.02f);
  ASSERT_TRUE(run->wallet().gemReward().isSome());
  EXPECT_EQ(run->wallet().gemReward().get()->value(), 1u);
  EXPECT_EQ(model.value(), 1);
  EXPECT_NE(screen.find("Level Gems Counter"), nullptr);
  run->outcome().finish();
  stepUntil([&] { return !events.empty(); }, 100);
  ASSERT_EQ(events.size(), 1u);
  auto* t = dynamic_cast<const S::Events::ScreenEventFinishedTumbleLevel*>(events[0].get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->levelData.gemsCollected, 1u);
  run->Dispose();
  run.reset();
  premium = nullptr;
  module.reset();
  Tb::GemRewardBinding::resetForTests();
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
}

// The finished event by HUD kind and reported race place, with the result state it carries.
TEST_F(LevelRun, FinishedEventByHudKindAndPlace) {
  using State = Assets::Code::Models::LevelCompleteState;
  using Place = Assets::Code::Models::FinishData;
  struct Row {
    const char* what;
    Seam::PlayUIKind kind;
    F::Option<Place> place;
    const char* event;
    State state;
    std::uint32_t expectedPlace;
    bool expectedWinner;
  };
  const std::vector<Row> rows = {
      {"standard, no place", Seam::PlayUIKind::Standard, {}, "vox", State::FinishedWon, 0, false},
      {"standard, third and a loser", Seam::PlayUIKind::Standard, F::Option<Place>(Place{3, false}), "rc",
       State::FinishedLost, 3, false},
      {"standard, first and a winner", Seam::PlayUIKind::Standard, F::Option<Place>(Place{1, true}), "rc",
       State::FinishedWon, 1, true},
      {"episode HUD with a place", Seam::PlayUIKind::ORB, F::Option<Place>(Place{2, true}), "episode",
       State::FinishedWon, 0, false},
      {"brand HUD, no place: sixth, not a winner",
       Seam::PlayUIKind::Tumble,
       {},
       "tumble",
       State::FinishedWon,
       6,
       false},
      {"brand HUD, second and a winner", Seam::PlayUIKind::Tumble, F::Option<Place>(Place{2, true}), "tumble",
       State::FinishedWon, 2, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    if (run) {
      run->Dispose();
      run.reset();
      eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
      frame(0.02f);
    }
    events.clear();
    hudTemplate = hudOfKind(r.kind);
    start();
    run->outcome().setFinishedPlace(r.place);
    run->outcome().finish();
    stepUntil([&] { return !events.empty(); }, 100);
    ASSERT_EQ(events.size(), 1u);
    const auto* e = events[0].get();
    const Assets::Code::Models::LevelCompletedVoxData* vox = nullptr;
    F::Option<Place> carried;
    if (auto* v = dynamic_cast<const S::Events::ScreenEventFinishedVoxLevel*>(e)) {
      EXPECT_STREQ(r.event, "vox");
      vox = &v->levelData;
    } else if (auto* rc = dynamic_cast<const S::Events::ScreenEventFinishedRcLevel*>(e)) {
      EXPECT_STREQ(r.event, "rc");
      vox = &rc->levelData.voxData;
      carried = F::Option<Place>(rc->levelData.finishPlace);
    } else if (auto* ep = dynamic_cast<const S::Events::ScreenEventFinishedEpisode*>(e)) {
      EXPECT_STREQ(r.event, "episode");
      vox = &ep->levelData;
    } else if (auto* t = dynamic_cast<const S::Events::ScreenEventFinishedTumbleLevel*>(e)) {
      EXPECT_STREQ(r.event, "tumble");
      vox = &t->levelData.rcData.voxData;
      carried = F::Option<Place>(t->levelData.rcData.finishPlace);
      EXPECT_EQ(t->levelData.gemsCollected, 0u);
      EXPECT_FALSE(t->levelData.levelWasRunner);
    }
    ASSERT_NE(vox, nullptr);
    EXPECT_EQ(vox->levelCompleteData.commonData->state, r.state);
    if (carried.isSome()) {
      EXPECT_EQ(carried.get().place, r.expectedPlace);
      EXPECT_EQ(carried.get().isWinner, r.expectedWinner);
    }
  }
}

// A level of two copies of one flat block with a gap and a step down between them: the car starts at the
// first block's spawn point, the revive points are the spawn points, and the death line follows the block it
// is in.
TEST_F(LevelRun, BlockLevelStartsAtTheFirstSpawnAndMovesTheDeathLineWithTheCar) {
  eng().scenes().registerScene("World Data", [](engine::Scene& s) {
    auto& level = s.createObject("Level");
    level.addComponent<Assets::Code::Level>();
    s.createObject("Main Camera").addComponent<engine::Camera>();
    // Background hills along the joined blocks.
    auto& backgrounds = s.createObject("Backgrounds");
    backgrounds.transform().setParent(&level.transform(), false);
    backgrounds.setActive(false);
    auto& hills = backgrounds.addComponent<Assets::Code::BlockLevelBackgroundTerrains>();
    hills.backgroundTerrains.emplace_back(&s.createObject("Hills").addComponent<engine::Terrain2D>());
    backgrounds.setActive(true);
  });
  eng().scenes().registerScene("Blocks/Flat", [](engine::Scene& s) {
    auto& root = s.createObject("Flat Block");
    auto point = [&](const char* name, float x, float y) {
      auto& o = s.createObject(name);
      o.transform().setParent(&root.transform(), false);
      o.transform().setLocalPosition({x, y, 0});
      return engine::Handle<engine::Transform>(&o.transform());
    };
    auto& block = root.addComponent<Assets::Code::LevelBlockBinding>();
    block.startPos = point("Start", 0, 0);
    block.endPos = point("End", 10, 0);
    block.spawnPos = point("Spawn", 2, 0.1f);
    block.deathOffset = -5;
    auto& ground = s.createObject("Ground");
    ground.transform().setParent(&root.transform(), false);
    ground.setLayer(18);
    ground.addComponent<engine::ChainCollider2D>().setPoints({{0, 0}, {10, 0}});
  });
  eng().scenes().loadScene("World Data", engine::LoadSceneMode::Single);
  eng().scenes().loadScene("Blocks/Flat", engine::LoadSceneMode::Additive);
  frames(2, 0.02f);

  Assets::Code::Models::WorldModel::BlockLevelData layout;
  using Part = Assets::Code::Models::WorldModel::BlockLevelPart;
  layout.levelData = com::quillbeam::WrenLib::Collection::ImmutableArray<Part>(
      {Part{com::quillbeam::WrenLib::Data::scenes::ScenePath("Blocks/Flat"), {0, 0}},
       Part{com::quillbeam::WrenLib::Data::scenes::ScenePath("Blocks/Flat"), {2, -1}}});
  layout.supportsEnemyBikers = true;
  blockLayout = F::Option<Assets::Code::Models::WorldModel::BlockLevelData>(layout);
  start();
  const auto root = run->car()->sceneObject().transform().position();
  EXPECT_NEAR(root.x, 2, 1e-4);
  EXPECT_NEAR(root.y, 0.1f, 1e-4);
  const auto& path = run->placement().revivePointsManagerOpt().get().pathVertices();
  ASSERT_EQ(path.size(), 2u);
  EXPECT_NEAR(path[1].x, 14, 1e-4);  // the copy starts at the first one's end plus the offset
  EXPECT_NEAR(path[1].y, -0.9f, 1e-4);
  auto* level = eng().scenes().findObject("/Level")->getComponent<Assets::Code::Level>();
  // The hills run through the blocks' joints, from two extension steps before the first block's start.
  const auto& hillPoints = eng().scenes().findObject("Hills")->getComponent<engine::Terrain2D>()->points();
  ASSERT_FALSE(hillPoints.empty());
  EXPECT_NEAR(hillPoints.front().x, -200, 1e-3);
  frame(0.02f);
  EXPECT_FLOAT_EQ(level->bottomLineY, -5);
  stepUntil(
      [&] { return run->car()->body()->position().x > 10.5f || run->playState() != PlayState::PLAYING; });
  frame(0.02f);
  EXPECT_FLOAT_EQ(level->bottomLineY, -6);
}

TEST_F(LevelRun, ScriptsAndDevicesReachTheRun) {
  // The current car as a reactive value: the car when a run registers, none when it is disposed.
  F::DisposableTracker tracker;
  std::vector<bool> cars;
  S::PlayScreen::rxCarInstance()->subscribe(
      tracker, [&](const F::Option<Assets::Code::Cars::BaseCar*>& c) { cars.push_back(c.isSome()); });
  start();
  // The camera's code events: a script's zoom replaces the speed zoom until it is reset.
  auto& zoom =
      eng().createObject("Zoom").addComponent<Assets::modules::code_events::Events::SetCameraZoomEvent>();
  zoom._zoom = -12;
  zoom.onEvent();
  frames(150, 0.02f);
  EXPECT_NEAR(mainCamera()->transform().position().z, -12, 0.05f);
  eng()
      .createObject("Reset")
      .addComponent<Assets::modules::code_events::Events::ResetCameraZoomEvent>()
      .onEvent();
  frames(100, 0.02f);
  EXPECT_LT(mainCamera()->transform().position().z, -28.0f);
  // The application going to the background pauses the HUD.
  eng().setApplicationPaused(true);
  frame(0.02f);
  eng().setApplicationPaused(false);
  EXPECT_EQ(hud->pauses, 1);
  // The developer shortcuts, when switched on: F finishes.
  S::LevelInit::developerShortcutsEnabled() = true;
  sim().tapKey(engine::KeyCode::F);
  frame(0.02f);
  S::LevelInit::developerShortcutsEnabled() = false;
  EXPECT_NE(run->playState(), PlayState::PLAYING);
  run->Dispose();
  EXPECT_EQ(cars, (std::vector<bool>{false, true, false}));
  tracker.Dispose();
}

// While a run lives, sound effects take their volume from the level theme's distance rule (full volume
// without one); the function in use before the run comes back when it ends.
TEST_F(LevelRun, SoundEffectVolumeFollowsTheThemeForTheRun) {
  using Base = Assets::modules::module_sounds::SoundEffectPlayerBase;
  Base::volumeFromPosition() = [](const engine::Vector3&) { return 0.3f; };
  start();
  EXPECT_FLOAT_EQ(Base::volumeFromPosition()({500, 0, 0}), 1.0f);
  run->Dispose();
  run.reset();
  EXPECT_FLOAT_EQ(Base::volumeFromPosition()({500, 0, 0}), 0.3f);

  eng().scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Single);
  frame(0.02f);
  Assets::Code::WorldBindingLevelPart theme;
  theme.useSoundEffectPlayerDistance = true;
  theme.soundDistanceCurve = engine::AnimationCurve::linear(0, 1, 1, 0);
  theme.soundMaxDistance = 20;
  eng().scenes().findObject("/Level")->getComponent<Assets::Code::Level>()->_worldBindingLp =
      engine::Handle<Assets::Code::WorldBindingLevelPart>(&theme);
  start();
  const auto cam = mainCamera()->transform().position();
  EXPECT_NEAR(Base::volumeFromPosition()({cam.x + 10, cam.y, 0}), 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(Base::volumeFromPosition()({cam.x + 500, cam.y, 0}), 0.0f);
  run->Dispose();
  run.reset();
  EXPECT_FLOAT_EQ(Base::volumeFromPosition()({500, 0, 0}), 0.3f);
  Base::volumeFromPosition() = &Base::fullVolume;
}

TEST_F(LevelRun, CallbacksWaitingForTheRunAndTheControlsLevelScriptsSet) {
  int calls = 0;
  S::PlayScreen::onPlayScreenInitialized([&](Assets::Code::LevelRun::ILevelRun&) { ++calls; });
  start();
  EXPECT_EQ(calls, 1);
  S::PlayScreen::onPlayScreenInitialized([&](Assets::Code::LevelRun::ILevelRun&) { ++calls; });
  EXPECT_EQ(calls, 2);  // a run exists: at once
  run->controls().setControlsActive(false, true, true, Seam::HealthBindingState::SameAsGoButton);
  frames(30, 0.02f);
  EXPECT_NEAR(run->car()->body()->position().x, -10.5f, 0.3f);  // go disabled: the car stays
  run->controls().setAutoMovement(S::PlayScreen::AutoMovement::FullSpeed);
  frames(30, 0.02f);
  EXPECT_GT(run->car()->body()->position().x, -9.5f);
  // Coins count through the collectible counters level scripts use.
  EXPECT_EQ(run->wallet().counter(S::PlayScreen::Collectible::COINS)->value(), 0u);
  run->wallet().counter(S::PlayScreen::Collectible::COINS)->setValue(3);
  EXPECT_EQ(run->wallet().counter(S::PlayScreen::Collectible::COINS)->value(), 3u);
  EXPECT_THROW(run->wallet().counter(static_cast<S::PlayScreen::Collectible>(7)), std::out_of_range);
}

}  // namespace
