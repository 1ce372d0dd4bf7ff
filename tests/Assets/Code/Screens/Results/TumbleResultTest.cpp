// The brand result from its template: the experience of a run as a table, the count-up that grants it, the
// double reward for a simulated ad, the one-time Next detour and the try-upgrade popup.
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUpgradeScreen.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenTumble.hpp"
#include "tests/Assets/Code/Screens/Results/ResultsFixture.hpp"

namespace results_test {
namespace {

using Models::LevelCompleteState;
using Tumble = F::LevelFinishedScreenTumble;

// Adds what this screen needs beyond the common arguments: an experience table, a callback that
// grants experience, a bonus level and a gem model. Grants are only collected in a list, so a test
// sees each one separately and in order.
class TumbleResultTest : public ResultsFixture {
 protected:
  TumbleResultTest() {
    // Indexed by level: level 0 is worth 30, level 1 is worth 25 and level 2 is worth 7. An index
    // of 3 or more lies past the table.
    experience._levelExpGain = {30, 25, 7};
    // Indexed by the position of the bonus level in the list given to the component. `bonus` is
    // the only entry there, so it is worth 40.
    experience._extraLevelExpGain = {40};
    bonus.guid = W::system::Guid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  }

  // Does the work of buildResult by hand, because the component's `tumble` data must be filled in
  // before createScreen runs.
  Tumble::Init& build() {
    auto* o = instantiate("Screens/LevelFinishedScreenTumble");
    auto& component = *o->getComponent<Tumble>();
    // The component gets a pointer to `experience` and a callback that holds `this`, so both
    // belong to the fixture and not to this method.
    component.tumble = {&experience, [this](std::uint32_t e) { granted.push_back(e); }, {}, {bonus}};
    auto a = args(makeWorld(0));
    a.premiumCurrencyModuleOpt = W::Functional::Option<F::CurrencyView>(F::CurrencyView{gems.get(), nullptr});
    auto screen = component.createScreen(a);
    o->setActive(false);
    results.push_back(screen);
    // A cast to a reference throws on the wrong type, so no null check is needed.
    return dynamic_cast<Tumble::Init&>(*screen);
  }
  Models::LevelCompletedTumbleData tumbleRun(const Run& run, std::uint32_t place,
                                             std::uint32_t gemsCollected = 0, bool runner = false) {
    return {{vox(run), {place, place == 1}}, gemsCollected, runner};
  }
  // Can be called again on the same screen for another run. The prefs are new each time but read
  // the same store.
  void prepare(Tumble::Init& r, const Models::WorldModel::Level& l,
               const Models::LevelCompletedTumbleData& d) {
    r.prepareForShowingTumble(l, d, std::make_shared<const Models::GamePrefs>(storage()),
                              {"Meadow", "0", "free-car"}, {});
  }

  Assets::Code::Experience::ExperienceModule experience;
  Models::ExtraLevelId bonus;
  std::vector<std::uint32_t> granted;
  std::unique_ptr<Models::PremiumCurrencyModel> gems =
      std::make_unique<Models::PremiumCurrencyModel>(state.file.storage());
};

TEST_F(TumbleResultTest, ExperienceOfARun) {
  auto& r = build();
  Models::ExtraLevelId unknown;
  unknown.guid = W::system::Guid::parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
  struct Row {
    const char* name;
    Models::WorldModel::Level level;
    LevelCompleteState state;
    std::uint32_t place;
    std::uint32_t exp;
    bool logged;
  };
  // Place and state are set separately on purpose. The failed run has place 1 and still gets 0, so
  // the state must be looked at before the place. The last two rows find no table entry, which
  // gives 0 and an error in the log.
  for (const Row& row : std::vector<Row>{
           {"first place gets the table's 30", level(0), LevelCompleteState::FinishedWon, 1, 30, false},
           {"second place gets half", level(0), LevelCompleteState::FinishedLost, 2, 15, false},
           {"half of 25 is 12 (to even)", level(1), LevelCompleteState::FinishedLost, 3, 12, false},
           {"half of 7 is 4 (to even)", level(2), LevelCompleteState::FinishedLost, 2, 4, false},
           {"a failed run gets nothing", level(0), LevelCompleteState::Failed, 1, 0, false},
           {"a bonus level by its position", Models::WorldModel::Level::Left(bonus),
            LevelCompleteState::FinishedWon, 1, 40, false},
           {"a level past the table", level(5), LevelCompleteState::FinishedWon, 1, 0, true},
           {"a bonus level not in the world", Models::WorldModel::Level::Left(unknown),
            LevelCompleteState::FinishedWon, 1, 0, true}}) {
    SCOPED_TRACE(row.name);
    // The screen and the log are shared by all rows. Without this an error from one row would
    // still be found in the next.
    log_.clear();
    Run run;
    run.state = row.state;
    prepare(r, row.level, tumbleRun(run, row.place));
    EXPECT_EQ(r.expEarned(), row.exp);
    EXPECT_EQ(log_.contains(engine::LogKind::Error, "Not enough exp levels in LevelFinishedScreenTumble."),
              row.logged);
  }
}

TEST_F(TumbleResultTest, CountUpGrantsTheExperienceAndTheAdDoublesBoth) {
  ads->setAvailable("Reward_Double", true);
  auto& r = build();
  // The 5 gems already include the 2 this run collected, so the view has to start from 5 - 2 = 3
  // and count up to 5.
  gems->setValue(5);
  prepare(r, level(0), tumbleRun(Run{}, 1, 2));
  // 7 additional and 3 collected coins. They are saved at once, so only the view waits for the
  // animation.
  EXPECT_EQ(coins->savedValue(), 10) << "credited when prepared";
  EXPECT_EQ(coins->viewValue(), 0) << "shown as before until the count-up";
  EXPECT_EQ(gems->viewValue(), 3);
  EXPECT_FALSE(r.coinsViewEnabled()->value());
  show(shared(r));
  play(4.0f);  // trophy, then the result's box
  clickAt(objectAt(*r.sceneObject(), "Winnings Box/Box"));
  play(0.4f);
  clickAt(objectAt(*r.sceneObject(), "Winnings Box/Coin Clicker/Next"));
  play(2.0f);
  // Level 0 in first place gives the full 30, granted once when the count-up is through.
  EXPECT_EQ(granted, std::vector<std::uint32_t>{30});
  EXPECT_TRUE(r.coinsViewEnabled()->value());
  EXPECT_EQ(gems->viewValue(), 5);
  auto& popup = objectAt(*r.sceneObject(), "DoubleCoinsAndExperiencePopup");
  ASSERT_TRUE(popup.activeSelf());
  clickAt(objectAt(popup, "Watch Ad"));
  ads->finish(true);
  play(1.5f);
  // The ad grants the same 30 a second time rather than one sum of 60. The panel shows the total
  // of 60, and the coins go from 10 to 20.
  EXPECT_EQ(granted, (std::vector<std::uint32_t>{30, 30}));
  EXPECT_EQ(coins->savedValue(), 20);
  EXPECT_EQ(objectAt(*r.sceneObject(), "Panel/Experience/Amount").getComponent<engine::Text>()->text(), "60");
  EXPECT_EQ(objectAt(*r.sceneObject(), "Panel/Coin Pile/Amount").getComponent<engine::Text>()->text(), "20");
}

TEST_F(TumbleResultTest, NextLeadsToTheUpgradeOnceThePlayerOwnsGems) {
  auto& r = build();
  // Asked first without gems, to show that a refused detour does not use up the one chance.
  EXPECT_TRUE(r.goToOnNextPress().isNone()) << "no gems: no detour, and the flag stays down";
  gems->setValue(3);
  EXPECT_EQ(r.goToOnNextPress(), W::Functional::Option<S::ScreensEnum>(S::ScreensEnum::WeaponsUpgrade));
  // Asked twice more with gems still owned: the detour stays used and does not come back on every
  // other press.
  EXPECT_TRUE(r.goToOnNextPress().isNone());
  EXPECT_TRUE(r.goToOnNextPress().isNone());
}

TEST_F(TumbleResultTest, TryUpgradePopupAfterALostLevel) {
  auto& r = build();
  Run lost;
  lost.state = LevelCompleteState::FinishedLost;
  prepare(r, level(0), tumbleRun(lost, 4));
  show(shared(r));
  play(3.0f);
  ASSERT_TRUE(r.tryUpgradePopupOpen());
  EXPECT_TRUE(visible(objectAt(*r.sceneObject(), "Try Upgrade Popup")));
  // The open popup takes the first back press, and the screen itself gets the second.
  pressBack();
  EXPECT_FALSE(r.tryUpgradePopupOpen());
  EXPECT_TRUE(events.empty()) << "back only closed the popup";
  pressBack();
  EXPECT_EQ(events, std::vector<std::string>{"[ScreenEventLevelSelectClicked]"});
  // The level select event was only recorded, so the lost screen is still up and its button can be
  // clicked. The list now holds two events, which is why only the last is compared.
  clickAt(objectAt(*r.sceneObject(), "Lost/Upgrade"));
  EXPECT_EQ(events.back(), E::ScreenEventOpenUpgradeScreen::instance()->text());

  // A runner level opens no popup.
  screens->goToNextScreen(menu);
  frame();
  // Same screen, run and place as before. Only the runner flag differs, so a missing popup can
  // come from nothing else in the data.
  prepare(r, level(0), tumbleRun(lost, 4, 0, true));
  show(shared(r));
  play(3.0f);
  EXPECT_FALSE(r.tryUpgradePopupOpen());
}

}  // namespace
}  // namespace results_test
