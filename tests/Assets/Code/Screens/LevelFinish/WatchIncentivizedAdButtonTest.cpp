#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/LevelFinish/WatchIncentivizedAdButton.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace watch_ad_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace LF = Assets::Code::Screens::LevelFinish;
using Button = LF::WatchIncentivizedAdButton;
using game_state_test::DateTime;
using game_state_test::DateTimeKind;

constexpr const char* kKey = "finish-rewarded-coooldown";
constexpr std::int64_t kSecond = DateTime::TicksPerSecond;

// A button with a usable look, a locked look holding the count-down, on a clock the test sets.
class WatchIncentivizedAdButtonTest : public wren_test::UIFixture {
 protected:
  WatchIncentivizedAdButtonTest() {
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    auto& canvas = makeCanvas();
    auto& img = image(canvas.sceneObject(), "AdButton", {0, 0}, {120, 80});
    button = &img.sceneObject().addComponent<Button>();
    button->active = rect(img.sceneObject(), "Active").sceneObject();
    auto& locked = rect(img.sceneObject(), "Inactive");
    button->inactive = locked.sceneObject();
    button->countDown = rect(locked.sceneObject(), "CountDown").sceneObject().addComponent<engine::Text>();
  }
  ~WatchIncentivizedAdButtonTest() override {
    inits.clear();
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
  }

  Button::Init& make() {
    inits.push_back(std::make_unique<Button::Init>(*button, kKey, file.storage(), clock));
    return *inits.back();
  }
  void advance(std::int64_t secondsOfClock) {
    clock->set(clock->utcNow().addTicks(secondsOfClock * kSecond));
    frames(60, 1.0f / 60.0f);  // one real-time second of frames: the count-down ticks
  }
  std::string text() const { return button->countDown->text(); }
  bool usableLook() const { return button->active->activeSelf() && !button->inactive->activeSelf(); }

  game_state_test::StoreFile file;
  std::shared_ptr<game_state_test::FakeClock> clock =
      std::make_shared<game_state_test::FakeClock>(DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
  Button* button = nullptr;
  std::vector<std::unique_ptr<Button::Init>> inits;
};

TEST_F(WatchIncentivizedAdButtonTest, CountDownTexts) {
  struct Case {
    std::int64_t seconds;
    const char* want;
  };
  for (const Case& c :
       std::vector<Case>{{120, "02:00"}, {90, "01:30"}, {5, "00:05"}, {0, "00:00"}, {3599, "59:59"}}) {
    EXPECT_EQ(Button::Init::countDownText(Button::CooldownPref::TimeSpan(c.seconds * kSecond)), c.want)
        << c.seconds;
  }
}

TEST_F(WatchIncentivizedAdButtonTest, FirstStartIsUsableAndLetsClicksThrough) {
  auto& b = make();
  int clicks = 0;
  b.uiClick->subscribe(tracker, [&](const W::Functional::Unit&) { ++clicks; });
  frame();
  EXPECT_TRUE(b.adCooldownFinished());
  EXPECT_TRUE(usableLook());
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

// The cooldown over the clock: watched (reset), locked with the count-down, clicks swallowed, over
// after two minutes; the clock set back lengthens the lock, set forward ends it.
TEST_F(WatchIncentivizedAdButtonTest, CooldownOverAFakeClock) {
  auto& b = make();
  int clicks = 0;
  b.uiClick->subscribe(tracker, [&](const W::Functional::Unit&) { ++clicks; });
  b.resetCooldownTimer();  // an ad watched to the end
  struct Step {
    std::int64_t advanceSeconds;
    bool finished;
    const char* text;
  };
  const std::vector<Step> steps = {{30, false, "01:30"},
                                   {85, false, "00:05"},
                                   {-3600, false, "00:05"},  // set back an hour: minutes part 0
                                   {3600, false, "00:05"},
                                   {5, true, nullptr}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.advanceSeconds);
    advance(s.advanceSeconds);
    EXPECT_EQ(b.adCooldownFinished(), s.finished);
    EXPECT_EQ(usableLook(), s.finished);
    if (s.text) {
      EXPECT_EQ(text(), s.text);
    }
  }
  // While set back by an hour the remaining time was an hour and five seconds.
  EXPECT_EQ(clicks, 0);
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Locked again, a click does nothing.
  b.resetCooldownTimer();
  advance(1);
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Set forward past the end: usable at the next tick.
  advance(121);
  EXPECT_TRUE(usableLook());
}

TEST_F(WatchIncentivizedAdButtonTest, ClockSetBackLengthensTheLock) {
  auto& b = make();
  b.resetCooldownTimer();
  clock->set(clock->utcNow().addTicks(-3600 * kSecond));
  EXPECT_EQ(b.cooldownPref().timeToCooldownFinished().count(), (3600 + 120) * kSecond);
  clock->set(clock->utcNow().addTicks(3600 * kSecond + 121 * kSecond));
  EXPECT_TRUE(b.adCooldownFinished());
  EXPECT_LT(b.cooldownPref().timeToCooldownFinished().count(), 0);
}

TEST_F(WatchIncentivizedAdButtonTest, LockIsStoredUnderTheKeyAndShared) {
  auto& first = make();
  first.resetCooldownTimer();
  auto stored = file.storage()->dateTime(kKey, DateTime::minValue())->value();
  EXPECT_EQ(stored.ticks(), clock->localNow().ticks() + 120 * kSecond);
  // A second screen with the same key, and the next run of the game, see the same lock.
  Button::Init second(*button, kKey, file.storage(), clock);
  EXPECT_FALSE(second.adCooldownFinished());
  file.restart();
  Button::CooldownPref nextRun(kKey, Button::Init::lockLength, file.storage(), clock);
  EXPECT_FALSE(nextRun.cooldownFinished());
  EXPECT_EQ(nextRun.timeToCooldownFinished().count(), 120 * kSecond);
}

// The owner's states: ad available (shaking while usable), not available (still), watched (locked and
// hidden), skipped (the lock is not touched).
TEST_F(WatchIncentivizedAdButtonTest, OwnerStates) {
  auto& b = make();
  auto& t = button->sceneObject().transform();
  b.changeShakeState(true);  // an ad is available, cooldown over
  frames(66, 1.0f / 60.0f);
  EXPECT_NE(t.localEulerAngles().z, 0.0f);
  b.changeShakeState(false);  // no ad available
  const float stopped = t.localEulerAngles().z;
  frames(30, 1.0f / 60.0f);
  EXPECT_EQ(t.localEulerAngles().z, stopped);
  // Skipped: the owner does not reset; still usable.
  EXPECT_TRUE(b.adCooldownFinished());
  // Watched: reset and hidden; shown again later it animates in and shows the locked look.
  b.resetCooldownTimer();
  b.setActive(false);
  EXPECT_FALSE(button->sceneObject().activeSelf());
  advance(10);
  b.setActive(true);
  b.animateIn();
  frame();
  EXPECT_LT(t.localScale().x, 0.5f);
  frames(40, 1.0f / 60.0f);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(usableLook());
  EXPECT_EQ(text(), "01:50");
}

}  // namespace
}  // namespace watch_ad_test
