// The ads vocabulary: what each mode allows, the placements' wire names, placement equality, how shown
// ads end, and the ads mode that follows the ad-free setting and the stored developer override.

#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdCloseResult.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/InterstitialPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/OperationModeExts.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/WrenAdsInitializer.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace kelmar = com::quillbeam::WrenGame::kelmar;
namespace Data = com::quillbeam::WrenLib::Data;
namespace F = com::quillbeam::WrenLib::Functional;
namespace Rx = com::quillbeam::WrenLib::Reactive;
using Ads::OperationMode;
using Assets::Code::Ads::InterstitialPlacements;
using Assets::Code::Ads::RewardedPlacements;
using DConsole = com::quillbeam::WrenLib::Components::DebugConsole::DConsole;
using ModeOpt = F::Option<OperationMode>;

// Pins the number, text and permissions of each mode. Interstitials need AllAds, while rewarded
// ads also stay on in OnlyRewardedAds.
TEST(OperationMode, WhatEachModeAllows) {
  struct Row {
    OperationMode mode;
    int number;
    const char* name;
    bool interstitial, rewarded;
  };
  for (const Row& r : {Row{OperationMode::AllAds, 0, "AllAds", true, true},
                       Row{OperationMode::OnlyRewardedAds, 1, "OnlyRewardedAds", false, true},
                       Row{OperationMode::NoAds, 2, "NoAds", false, false}}) {
    // The numbers must not shift, because the stored form of a mode is this same value in one
    // byte. Swapping two modes would change the meaning of overrides already saved.
    EXPECT_EQ(static_cast<int>(r.mode), r.number);
    EXPECT_EQ(F::text(r.mode), r.name);
    EXPECT_EQ(Ads::OperationModeExts::showInterstitial(r.mode), r.interstitial) << r.name;
    EXPECT_EQ(Ads::OperationModeExts::showRewarded(r.mode), r.rewarded) << r.name;
  }
}

// LimitReached is a state of its own but counts as not available. Converting from a bool gives
// Available or NotAvailable, so the reason for a refusal is not kept on that path.
TEST(AdAvailability, OnlyAvailableIsAvailable) {
  using Ads::AdAvailability;
  EXPECT_TRUE(Ads::AdAvailabilityExt::isAvailable(AdAvailability::Available));
  EXPECT_FALSE(Ads::AdAvailabilityExt::isAvailable(AdAvailability::NotAvailable));
  EXPECT_FALSE(Ads::AdAvailabilityExt::isAvailable(AdAvailability::LimitReached));
  EXPECT_EQ(Ads::AdAvailabilityExt::toAvailability(true), AdAvailability::Available);
  EXPECT_EQ(Ads::AdAvailabilityExt::toAvailability(false), AdAvailability::NotAvailable);
}

// Compares the complete lists, so adding, renaming or moving a placement fails here until the
// expected names are changed with it.
TEST(Placements, WireNamesInFieldOrder) {
  std::vector<std::string> rewarded, interstitial;
  for (const auto* p : RewardedPlacements::all()) rewarded.push_back(p->value());
  for (const auto* p : InterstitialPlacements::all()) interstitial.push_back(p->value());
  EXPECT_EQ(rewarded,
            (std::vector<std::string>{"Free_Coins_Home", "Free_Coins_Store", "Revive", "Reward_Double",
                                      "Daily_Reward_Double", "Unlock_Car_Part", "Unlock_World", "Refill_Fuel",
                                      "Unlock_Car_Car_Select", "Unlock_Car_Level_Winnings", "Free_Gem",
                                      "Unlock_Premium_Episode", "Fallback_Reward"}));
  EXPECT_EQ(interstitial, (std::vector<std::string>{"Game_Exit", "Result_Screen", "Store_Exit"}));
  // The fields the game's flows name directly.
  EXPECT_EQ(RewardedPlacements::REVIVE.value(), "Revive");
  // The wire name does not always follow the field's name: DOUBLE_LEVEL_FINISH_REWARD is sent as
  // Reward_Double, and LEVEL_FINISH below as Result_Screen.
  EXPECT_EQ(RewardedPlacements::DOUBLE_LEVEL_FINISH_REWARD.value(), "Reward_Double");
  EXPECT_EQ(RewardedPlacements::FALLBACK_REWARD.value(), "Fallback_Reward");
  EXPECT_EQ(InterstitialPlacements::LEVEL_FINISH.value(), "Result_Screen");
}

// Compares through references to the base type, where the name alone decides. A rewarded and an
// interstitial placement called Revive are therefore equal, and code that must keep the kinds
// apart cannot rely on this comparison.
TEST(Placements, EqualByNameWhateverTheKind) {
  const Ads::RewardedPlacement rewarded("Revive");
  const Ads::InterstitialPlacement interstitial("Revive");
  const Ads::Placement& a = rewarded;
  const Ads::Placement& b = interstitial;
  EXPECT_TRUE(a == b);
  // Equal placements have to give equal hashes, or a hashed collection could hold the same name
  // twice.
  EXPECT_EQ(hashCode(a), hashCode(b));
  // The text says Placement for both kinds, so it does not show which kind was printed.
  EXPECT_EQ(F::text(a), "Placement(value: Revive)");
  EXPECT_EQ(F::text(b), "Placement(value: Revive)");
  EXPECT_FALSE(a == Ads::RewardedPlacement("revive"));  // ordinal
}

// Checks the shared results, which differ in their reason while the network and the empty error
// are the same for all five.
TEST(AdCloseResult, StaticsAndText) {
  using kelmar::AdCloseReason;
  using kelmar::AdCloseResult;
  struct Row {
    // Holds a reference, so the checks read the shared results themselves and not copies of them.
    const AdCloseResult& result;
    AdCloseReason reason;
  };
  for (const Row& r : {Row{AdCloseResult::finished, AdCloseReason::Finished},
                       Row{AdCloseResult::skipped, AdCloseReason::Skipped},
                       Row{AdCloseResult::closed, AdCloseReason::Closed},
                       Row{AdCloseResult::playbackError, AdCloseReason::PlaybackError},
                       Row{AdCloseResult::errorShowing, AdCloseReason::CallbackTimeout}}) {
    EXPECT_EQ(r.result.reason, r.reason);
    EXPECT_EQ(r.result.adNetwork, "Admob mediation");
    EXPECT_TRUE(r.result.errorInBetween.isNone());
  }
  // The names differ here: errorShowing carries the reason CallbackTimeout, and that is what
  // appears in the text.
  EXPECT_EQ(F::text(AdCloseResult::errorShowing),
            "AdCloseResult(reason: CallbackTimeout, adNetwork: Admob mediation, errorInBetween: None)");
  // The constructor with a reason alone fills in the default network and no error, which makes it
  // equal to the shared result. The next line changes the network to test and is no longer equal,
  // so equality looks beyond the reason.
  EXPECT_EQ(AdCloseResult(AdCloseReason::Finished), AdCloseResult::finished);
  EXPECT_FALSE(AdCloseResult(AdCloseReason::Finished, "test", {}) == AdCloseResult::finished);
  EXPECT_EQ(static_cast<int>(AdCloseReason::CallbackTimeout), 4);
}

// Gives each test an empty preference store. The storage member is built before SetUp replaces
// that store, yet its writes are found in the new one, so the backend must look the shared store
// up when it is used.
class AdsModeTest : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }
  // Puts in another empty store, so that an override saved by one test cannot reach code that runs
  // after it.
  void TearDown() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }
  Data::PrefValStorage storage{Data::StoredPrefsBackend::instance()};
};

// Writes each mode and reads it back. NoAds, for example, becomes the single byte 2 and returns as
// NoAds.
TEST_F(AdsModeTest, ModeByBytesOneByteEachAndUnknownBytesAreNotModes) {
  const auto& rw = Ads::WrenAdsInitializer::operationModeRW();
  for (OperationMode m : Ads::kOperationModes) {
    const auto bytes = rw->serialize(m).toArray();
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{static_cast<std::uint8_t>(m)});
    const auto back = rw->deserialize(bytes, 0);
    ASSERT_TRUE(back.isSome());
    EXPECT_EQ(back.get().value, m);
  }
  // 3 is the first number after NoAds, which is 2. It reads as none instead of being cast to a
  // mode that does not exist.
  const std::vector<std::uint8_t> unknown{3};
  EXPECT_TRUE(rw->deserialize(unknown, 0).isNone());
}

// The override is an option, so an empty value means that no override is set. It is the result
// both for a fresh store and for data that cannot be read.
TEST_F(AdsModeTest, StoredOverrideSurvivesAndUnreadableDataReadsAsEmpty) {
  // Pins the preference key, since a changed key would leave overrides that are already stored
  // unread.
  EXPECT_EQ(Ads::WrenAdsInitializer::overrideKey(), "OperationModeoverrideOpt");
  auto first = Ads::WrenAdsInitializer::operationModeOverride(storage);
  EXPECT_EQ(first->value(), ModeOpt());
  first->setValue(ModeOpt(OperationMode::NoAds));
  // Asks for the override again instead of using first, so the value has to come from the storage.
  EXPECT_EQ(Ads::WrenAdsInitializer::operationModeOverride(storage)->value(), ModeOpt(OperationMode::NoAds));

  // Writes over the stored text directly, past the storage. The next read gives an empty option
  // and does not throw.
  engine::PlayerPrefs::shared().setString("OperationModeoverrideOpt", "garbage");
  EXPECT_EQ(Ads::WrenAdsInitializer::operationModeOverride(storage)->value(), ModeOpt());
}

// An override decides by itself when there is one. Without it the ads setting decides, and
// rewardedAlways chooses between OnlyRewardedAds and NoAds once ads are off. With ads off and an
// override of AllAds, for instance, the result is AllAds.
TEST_F(AdsModeTest, ModeFromTheSettingAndTheOverride) {
  struct Row {
    bool adsDisabled, rewardedAlways;
    ModeOpt overridden;
    OperationMode expected;
  };
  const ModeOpt none;
  const std::vector<Row> rows{
      {false, false, none, OperationMode::AllAds},
      {false, true, none, OperationMode::AllAds},  // rewardedAlways matters only when ads are off
      {true, true, none, OperationMode::OnlyRewardedAds},
      {true, false, none, OperationMode::NoAds},
      {false, false, ModeOpt(OperationMode::NoAds), OperationMode::NoAds},
      {true, false, ModeOpt(OperationMode::AllAds), OperationMode::AllAds},
      {true, true, ModeOpt(OperationMode::OnlyRewardedAds), OperationMode::OnlyRewardedAds},
  };
  for (const auto& r : rows) {
    // Both inputs are new for each row, so no row depends on the one before it.
    auto mode = Ads::WrenAdsInitializer::operationMode(Rx::RxRef<bool>::a(r.adsDisabled), r.rewardedAlways,
                                                       Rx::RxRef<ModeOpt>::a(r.overridden));
    EXPECT_EQ(mode->value(), r.expected) << r.adsDisabled << r.rewardedAlways << F::text(r.overridden);
  }
}

// Keeps one computed mode alive and changes its inputs, first the setting and then the override
// through the console's commands, to show that the value follows without being built again.
TEST_F(AdsModeTest, ModeFollowsBothInputsAndTheConsolePage) {
  auto adsDisabled = Rx::RxRef<bool>::a(false);
  auto overridden = Ads::WrenAdsInitializer::operationModeOverride(storage);
  // With rewardedAlways false, turning ads off gives NoAds and not OnlyRewardedAds.
  auto mode = Ads::WrenAdsInitializer::operationMode(adsDisabled, false, overridden);
  EXPECT_EQ(mode->value(), OperationMode::AllAds);
  adsDisabled->setValue(true);
  EXPECT_EQ(mode->value(), OperationMode::NoAds);
  // Turns ads back on, so that the changes of mode further down come from the override alone.
  adsDisabled->setValue(false);

  auto& console = DConsole::instance();
  // The console is shared by the whole process and may already hold callbacks, so the check
  // compares with the count before and not with a fixed number.
  const auto before = console.onShowCount();
  Ads::WrenAdsInitializer::addOverridePageOnShow(console, overridden);
  EXPECT_EQ(console.onShowCount(), before + 1);

  // Registers the page directly. The call above adds one callback for when the console is shown,
  // and this test does not show it.
  Ads::WrenAdsInitializer::registerOverridePage(console, overridden);
  // Stops the test if the page is missing, because at() on the next line would throw.
  ASSERT_TRUE(console.commands().contains("OperationMode override"));
  const auto& commands = console.commands().at("OperationMode override");
  std::vector<std::string> names;
  for (const auto& c : commands) names.push_back(c.name);
  // The page holds a query, then one command per mode in the order of their numbers, and last the
  // command that clears the override.
  EXPECT_EQ(names, (std::vector<std::string>{"Mode?", "Mode=AllAds", "Mode=OnlyRewardedAds", "Mode=NoAds",
                                             "Mode=None"}));
  // Runs a command by its name, as a button on the page would, so the test goes through the
  // registered action and not through the override directly.
  const auto press = [&](const std::string& name) {
    std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.name == name; })->run();
  };

  press("Mode=NoAds");
  EXPECT_EQ(overridden->value(), ModeOpt(OperationMode::NoAds));
  // Ads are enabled at this point, so the setting alone would give AllAds. NoAds shows that the
  // override wins.
  EXPECT_EQ(mode->value(), OperationMode::NoAds);
  // The command also saves the override in the preferences, so the choice is stored as well as
  // applied.
  EXPECT_EQ(engine::PlayerPrefs::shared().hasKey("OperationModeoverrideOpt"), true);
  press("Mode=None");
  EXPECT_EQ(overridden->value(), ModeOpt());
  EXPECT_EQ(mode->value(), OperationMode::AllAds);  // back to the computed mode
}

}  // namespace
