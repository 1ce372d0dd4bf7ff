// The season and episode select screen built from its templates in the data tree: which season it opens
// on, the arrows and swipes, the episode picked for the player, premium episodes bought with coins or an
// ad, and a picture of it.
#include "Assets/Code/Screens/Seasons/SeasonEpisodeSelectScreen.hpp"

#include <fmt/format.h>

#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Code/Screens/Seasons/SeasonsTypes.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace economy_test {
namespace {

namespace Se = Assets::Code::Screens::Seasons;
namespace Models = Assets::Code::Models;
namespace E = Assets::Code::Screens::Events;
using game_state_test::RecordingAnalytics;
using game_state_test::StoreFile;
using game_state_test::TestWorld;
using State = Se::EpisodeBinding::Init::State;
using Dir = W::Components::SwipeDirection;

class SeasonSelectTest : public EconomyScreensFixture {
 protected:
  SeasonSelectTest() {
    Se::registerSeasonTypes();
    coins = std::make_shared<Models::GameCoinsModel>(tracker, store.storage());
    screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) { events.push_back(e); });
  }
  ~SeasonSelectTest() override {
    tracker.Dispose();
    screen.reset();
    factory.reset();
  }

  // `open`: which seasons' worlds are unlocked. Each season is the three-episode meadow panel, its third
  // episode priced 150.
  void build(const std::vector<bool>& open, int completedInEach = 0) {
    std::vector<Se::SeasonData> datas;
    const auto prefab = engine::Handle<engine::Template>(
        engine::Resources::instance().load<engine::Template>("Screens/Seasons/SeasonMeadow"));
    for (std::size_t i = 0; i < open.size(); ++i) {
      auto world = std::make_shared<Models::WorldModel>(
          std::make_shared<TestWorld>(fmt::format("S{0}", i + 1), 3), analytics,
          Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), store.storage()),
          Models::ModelServices{store.storage()});
      if (open[i]) world->unlockTemporary();
      world->levelsCompleted()->setValue(completedInEach);
      worlds.push_back(world);
      datas.push_back(Se::SeasonData::ofWorld(world, prefab));
    }
    object = &instantiate("Screens/Seasons/SeasonEpisodeSelectScreen");
    backing = object->getComponent<Se::SeasonEpisodeSelectScreen>();
    screen = std::make_shared<Se::SeasonEpisodeSelectScreen::Init>(
        *backing, datas, W::Functional::Option<Models::CurrencyModel*>(coins.get()),
        std::shared_ptr<AN::RewardedAds>(&ads, [](AN::RewardedAds*) {}), [this] { return factory.get(); },
        screens->eventStream(), store.storage());
    screen->episodeClicked()->subscribe(tracker,
                                        [this](const Models::LevelId& l) { played.push_back(l.value()); });
    screens->goToNextScreen(screen);
    frames(3);
  }

  std::int32_t selectedIdx() const { return screen->selectedSeason()->value().idx; }
  std::shared_ptr<Se::EpisodeBinding::Init> episode(std::size_t season, std::size_t i) const {
    return screen->seasons()[season]->episodes[i];
  }
  // The level of the selected episode, -1 when none.
  int selectedLevel() const {
    const auto s = screen->selectedEpisodeOpt()->value();
    return s.isSome() ? s.get()->levelId.value() : -1;
  }
  engine::SceneObject& child(std::size_t season, const std::string& name) {
    engine::SceneObject* found = nullptr;
    screen->seasons()[season]->sceneObject()->forEachInTree([&](engine::SceneObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    if (!found) throw std::runtime_error("no " + name);
    return *found;
  }
  void tapEpisode(std::size_t season, std::size_t i) { clickAt(episode(season, i)->backing->sceneObject()); }
  void play(std::size_t season) { clickAt(child(season, "Play Episode")); }
  float alpha(const engine::Handle<engine::Image>& i) const { return i->color().a; }
  int needMoreCoins() const {
    int n = 0;
    for (const auto& e : events)
      if (e == E::ScreenEventNeedMoreCoins::instance()) ++n;
    return n;
  }

  StoreFile store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<Models::GameCoinsModel> coins;
  std::vector<std::shared_ptr<Models::WorldModel>> worlds;
  engine::SceneObject* object = nullptr;
  Se::SeasonEpisodeSelectScreen* backing = nullptr;
  std::shared_ptr<Se::SeasonEpisodeSelectScreen::Init> screen;
  std::vector<E::ScreenEventPtr> events;
  std::vector<int> played;
};

TEST_F(SeasonSelectTest, OpensOnTheLastOpenSeasonAndOnlyPagesToOpenNeighbours) {
  build({true, false, true, false});
  EXPECT_EQ(selectedIdx(), 2);
  EXPECT_EQ(backing->_carousel->page()->value(), 2);
  // Season 2 is locked: the left arrow is dimmed and neither it nor a right swipe pages back.
  EXPECT_FLOAT_EQ(alpha(backing->_leftButton), 0.25f);
  EXPECT_FLOAT_EQ(alpha(backing->_rightButton), 0.25f);
  clickAt(backing->_left->sceneObject());
  screen->handleSwipe(Dir::Right);
  screen->handleSwipe(Dir::Up);
  frames(2);
  EXPECT_EQ(selectedIdx(), 2);

  // A later season opening moves the carousel there; an earlier one does not.
  worlds[3]->unlockTemporary();
  frames(2);
  EXPECT_EQ(selectedIdx(), 3);
  worlds[1]->unlockTemporary();
  frames(2);
  EXPECT_EQ(selectedIdx(), 3);
  // Its left neighbour is open: the arrow is bright and pages back; a left swipe at the end does nothing.
  screen->handleSwipe(Dir::Left);
  EXPECT_EQ(selectedIdx(), 3);
  EXPECT_FLOAT_EQ(alpha(backing->_leftButton), 1.0f);
  clickAt(backing->_left->sceneObject());
  EXPECT_EQ(selectedIdx(), 2);
  screen->handleSwipe(Dir::Right);
  EXPECT_EQ(selectedIdx(), 1);

  EXPECT_THROW(screen->handleSwipe(static_cast<Dir>(7)), std::out_of_range);
}

TEST_F(SeasonSelectTest, PicksTheNextEpisodeToPlayAndPlaysIt) {
  // Three episodes: the next one after the completed count, the last one once all are done.
  for (const auto& [completed, picked] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {7, 2}}) {
    SCOPED_TRACE(completed);
    build({true}, completed);
    EXPECT_EQ(selectedLevel(), picked);
    EXPECT_EQ(episode(0, static_cast<std::size_t>(picked))->state->value(),
              picked == 2 ? State::SelectedLockedPremium : State::SelectedUnlocked);
    screens->back();
    worlds.clear();
  }
  build({true}, 1);
  EXPECT_EQ(episode(0, 0)->state->value(), State::Unlocked);
  EXPECT_EQ(episode(0, 1)->state->value(), State::SelectedUnlocked);
  // Finishing a level moves the pick on.
  worlds[0]->levelsCompleted()->setValue(2);
  EXPECT_EQ(selectedLevel(), 2);
  // A tap on an episode that progress has opened selects it, and play gives its level.
  tapEpisode(0, 0);
  EXPECT_EQ(selectedLevel(), 0);
  EXPECT_EQ(episode(0, 2)->state->value(), State::LockedPremium);
  play(0);
  EXPECT_EQ(played, std::vector<int>{0});
  EXPECT_EQ(screen->pickedEpisodeOpt()->value(), W::Functional::Option<Models::LevelId>(Models::LevelId(0)));
  // The numbers on the buttons count from 1.
  EXPECT_EQ(episode(0, 1)->backing->unlocked->text()->text(), "2");
}

TEST_F(SeasonSelectTest, WithNoSeasonOpenNothingIsPickedOrPlayed) {
  build({false, false});
  EXPECT_EQ(selectedIdx(), 0);
  EXPECT_EQ(selectedLevel(), -1);
  EXPECT_EQ(episode(0, 0)->state->value(), State::Locked);
  tapEpisode(0, 0);
  play(0);
  EXPECT_TRUE(played.empty());
}

TEST_F(SeasonSelectTest, APremiumEpisodeIsPlayableOnlyOnceBoughtWithCoins) {
  build({true}, 2);
  ASSERT_EQ(selectedLevel(), 2);
  EXPECT_EQ(child(0, "Price").getComponent<engine::Text>()->text(), "150");
  EXPECT_TRUE(child(0, "BuyWithCoins").activeSelf());
  EXPECT_FALSE(child(0, "Play Episode").activeSelf());
  // Play is not on screen, and a play request for a locked premium episode gives nothing.
  screen->seasons()[0]->episodeBought->push(W::Functional::Unit{});
  EXPECT_TRUE(played.empty());

  coins->setValue(149);
  clickAt(child(0, "BuyWithCoins"));
  EXPECT_EQ(needMoreCoins(), 1);
  EXPECT_EQ(coins->savedValue(), 149);
  EXPECT_TRUE(played.empty());

  coins->setValue(150);
  clickAt(child(0, "BuyWithCoins"));
  EXPECT_EQ(coins->savedValue(), 0);
  EXPECT_EQ(std::get<int>(store.stored("S1 Level 3-premium-episode-unlocked")), 1);
  // Buying goes straight on to play it.
  EXPECT_EQ(played, std::vector<int>{2});
  EXPECT_EQ(episode(0, 2)->state->value(), State::SelectedUnlocked);
  EXPECT_TRUE(child(0, "Play Episode").activeSelf());
  EXPECT_FALSE(child(0, "BuyWithCoins").activeSelf());
  // A bought episode is never paid for again.
  coins->setValue(500);
  child(0, "BuyWithCoins").setActive(true);
  clickAt(child(0, "BuyWithCoins"));
  EXPECT_EQ(coins->savedValue(), 500);
  EXPECT_EQ(needMoreCoins(), 1);
}

TEST_F(SeasonSelectTest, APremiumEpisodeBoughtAheadOfProgressStaysLockedUntilReached) {
  build({true}, 0);
  auto premium = episode(0, 2);
  premium->premiumOpt.get().unlocked->setValue(true);
  EXPECT_EQ(premium->state->value(), State::Locked);
  tapEpisode(0, 2);
  EXPECT_EQ(selectedLevel(), 0);
  worlds[0]->levelsCompleted()->setValue(2);
  EXPECT_EQ(premium->state->value(), State::SelectedUnlocked);
}

TEST_F(SeasonSelectTest, APremiumEpisodeBoughtWithAWatchedAdOnly) {
  build({true}, 2);
  // No ad: its button stays hidden, and its clicks do nothing.
  EXPECT_FALSE(child(0, "WatchAd").activeSelf());
  child(0, "WatchAd").setActive(true);
  clickAt(child(0, "WatchAd"));
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_TRUE(played.empty());

  ads.setAvailable("Unlock_Premium_Episode", true);
  tapEpisode(0, 1);
  tapEpisode(0, 2);
  EXPECT_TRUE(child(0, "WatchAd").activeSelf());
  clickAt(child(0, "WatchAd"));
  ASSERT_EQ(ads.shows, std::vector<std::string>{"Season Episode Select Unlock_Premium_Episode"});
  ads.finish(false);
  EXPECT_EQ(episode(0, 2)->state->value(), State::SelectedLockedPremium);
  EXPECT_TRUE(played.empty());
  clickAt(child(0, "WatchAd"));
  ads.finish(true);
  frames(2);
  EXPECT_EQ(episode(0, 2)->state->value(), State::SelectedUnlocked);
  EXPECT_EQ(played, std::vector<int>{2});
}

TEST_F(SeasonSelectTest, OneSelectionAcrossSeasonsAndItIsKeptOverAVisitElsewhere) {
  build({true, true}, 1);
  ASSERT_EQ(selectedIdx(), 1);
  EXPECT_EQ(episode(1, 1)->state->value(), State::SelectedUnlocked);
  clickAt(backing->_left->sceneObject());
  frames(30);
  ASSERT_EQ(selectedIdx(), 0);
  // The season in view picks its own next episode; the other season's selected look is gone.
  EXPECT_EQ(episode(0, 1)->state->value(), State::SelectedUnlocked);
  EXPECT_EQ(episode(1, 1)->state->value(), State::Unlocked);
  tapEpisode(0, 0);

  auto elsewhere =
      std::make_shared<dialog_test::MenuScreen>(canvasRect->sceneObject().createChild("Elsewhere"));
  screens->goToNextScreen(elsewhere);
  frames(2);
  screens->back();
  frames(2);
  EXPECT_EQ(selectedIdx(), 0);
  EXPECT_EQ(backing->_carousel->page()->value(), 0);
  EXPECT_EQ(selectedLevel(), 0);
  play(0);
  EXPECT_EQ(played, std::vector<int>{0});
}

TEST_F(SeasonSelectTest, PictureWithBigTouchTargets) {
  build({true, true, false}, 1);
  frames(30);
  savePicture("season-select");
  expectTargetsOnScreen(*screen->seasons()[1]->sceneObject());
  expectTargetsOnScreen(backing->_left->sceneObject());
  // A premium episode on offer.
  worlds[1]->levelsCompleted()->setValue(2);
  ads.setAvailable("Unlock_Premium_Episode", true);
  tapEpisode(1, 0);
  tapEpisode(1, 2);
  frames(10);
  savePicture("season-select-premium");
  expectTargetsOnScreen(*screen->seasons()[1]->sceneObject());
}

}  // namespace
}  // namespace economy_test
