// The ads mode at start-up: the stored developer override, the ad-free setting and the edition's
// rewarded-ads flag.
#include <gtest/gtest.h>

#include "Assets/Code/Init/InitializationController.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace W = com::quillbeam::WrenLib;
using Mode = com::quillbeam::WrenGame::AdNetworks::OperationMode;

class OperationModeTest : public wren_test::HeadlessEngineTest {};

// An override that names a mode wins. Without one, enabled ads give AllAds whatever the rewarded
// flag says, and only with ads disabled does that flag choose between OnlyRewardedAds and NoAds.
TEST_F(OperationModeTest, OverrideThenSettingThenAllAds) {
  struct Case {
    bool adsDisabled;
    bool rewardedAlways;
    // Held as raw text so that rows can also store values that do not decode to a mode.
    const char* stored;  // the raw stored override, or nullptr for none
    Mode expected;
  };
  const Case cases[] = {
      {false, false, nullptr, Mode::AllAds},        {false, true, nullptr, Mode::AllAds},
      {true, true, nullptr, Mode::OnlyRewardedAds}, {true, false, nullptr, Mode::NoAds},
      {false, false, "_cwI=", Mode::NoAds},          // override NoAds
      {true, false, "_cwA=", Mode::AllAds},          // override AllAds wins over the ad-free setting
      {true, true, "_bg==", Mode::OnlyRewardedAds},  // a stored "no override"
      {true, false, "_not base64!", Mode::NoAds},    // unreadable: no override
      {false, false, "_cwc=", Mode::AllAds},         // byte 7 is no mode: no override
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + (c.adsDisabled ? " ad-free" : "") +
                 (c.rewardedAlways ? " rewarded-always" : ""));
    restart();
    // A null entry writes nothing, so these rows have no override text to read at all, unlike the
    // row that stores "no override".
    if (c.stored) engine::PlayerPrefs::shared().setString("OperationModeoverrideOpt", c.stored);
    // With a null console and a constant setting, the mode can come only from the stored text and
    // the two flags of the row.
    auto mode = I::InitializationController::createOperationMode(
        W::Reactive::RxVal<bool>::a(c.adsDisabled), c.rewardedAlways, *W::Data::PrefVal<>::player(), nullptr);
    EXPECT_EQ(mode->value(), c.expected);
  }
}

class OperationModeOnConsole : public wren_test::HeadlessEngineTest {
 protected:
  OperationModeOnConsole()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().withScene("Test").withDataRoot(
                wren::sourcePath("Assets"))) {}
  // Runs the command of that exact name from the override group. FAIL() ends only this helper, so
  // after an unknown name the calling test goes on to its next check.
  void run(const std::string& command) {
    auto& console = W::Components::DebugConsole::DConsole::instance();
    for (const auto& c : console.commands().at("OperationMode override"))
      if (c.name == command) return c.run();
    FAIL() << "no command " << command;
  }
};

TEST_F(OperationModeOnConsole, FollowsTheSettingAndTheConsoleOverrideWithoutARestart) {
  auto adsDisabled = W::Reactive::RxRef<bool>::a(false);
  auto& console = W::Components::DebugConsole::DConsole::instance();
  auto mode = I::InitializationController::createOperationMode(adsDisabled, true,
                                                               *W::Data::PrefVal<>::player(), &console);
  EXPECT_EQ(mode->value(), Mode::AllAds);
  adsDisabled->setValue(true);
  EXPECT_EQ(mode->value(), Mode::OnlyRewardedAds);

  console.show();
  run("Mode=NoAds");
  EXPECT_EQ(mode->value(), Mode::NoAds);
  // The console writes the same text that the table above reads back as NoAds, so the choice
  // carries over to a later start.
  EXPECT_EQ(engine::PlayerPrefs::shared().getString("OperationModeoverrideOpt"), "_cwI=");
  // Clearing the override brings back the setting as it now stands: ads are still disabled and the
  // rewarded flag is true, hence OnlyRewardedAds.
  run("Mode=None");
  EXPECT_EQ(mode->value(), Mode::OnlyRewardedAds);
  adsDisabled->setValue(false);
  EXPECT_EQ(mode->value(), Mode::AllAds);
}

// Passing false stands for a build without mediation and gives true; passing true leaves ads on
// here, as the test stores nothing that would disable them.
TEST_F(OperationModeTest, ABuildWithoutMediationIsAlwaysAdFree) {
  EXPECT_TRUE(I::InitializationController::adsDisabled(false)->value());
  EXPECT_FALSE(I::InitializationController::adsDisabled(true)->value());
}

}  // namespace
