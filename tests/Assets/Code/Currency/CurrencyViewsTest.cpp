#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Code/Currency/CurrencyFixture.hpp"

namespace currency_test {
namespace {

using W::Data::Duration;
using W::Reactive::RxRef;
using Unit = W::Functional::Unit;
constexpr float kFrame = 1.0f / 60.0f;

// Runs a count at 60 frames a second; the seconds until the shown number reached the target, and
// whether it ever went past it or backwards.
struct CountRun {
  float seconds = 0;
  bool monotonic = true, passed = false;
};
CountRun runCount(std::int32_t from, std::int32_t to) {
  auto shown = RxRef<std::int32_t>::a(from);
  C::CurrencyCount count(shown, to, C::GameCurrencyView::Init::currencyTweenDuration,
                         C::GameCurrencyView::Init::durationPerUnit);
  CountRun r;
  std::int32_t last = from;
  for (int i = 0; i < 10000 && count.step(kFrame); ++i) {
    r.seconds += kFrame;
    const std::int32_t v = shown->value();
    if ((to > from && v < last) || (to < from && v > last)) r.monotonic = false;
    if ((to > from && v > to) || (to < from && v < to)) r.passed = true;
    last = v;
  }
  return r;
}

TEST(CurrencyCount, DurationsAreUnitsTimesATenthCappedAtTwoSeconds) {
  struct Case {
    std::int32_t from, to;
    float seconds;
  };
  // `seconds` is when the number first shows the target. The number is cut toward zero, so a count
  // toward zero shows the target one unit's share of the time early (7 -> 3 lasts 0.4 s and shows 3
  // once 7 - 4t drops below 4).
  const Case cases[] = {
      {0, 5, 0.5f},       {0, 300, 2.0f}, {0, 20, 2.0f}, {0, 1, 0.1f},  {7, 3, 0.3f},
      {100, 40, 1.9667f}, {5, 5, 0.0f},   {0, 19, 1.9f}, {-3, 0, 0.2f}, {2147483000, 2147483647, 2.0f}};
  std::ofstream table(CurrencyFixture::testOut() + "/currency-count-durations.md");
  table << "| from | to | expected s | measured s (60 fps) |\n|---|---|---|---|\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    const CountRun r = runCount(c.from, c.to);
    table << "| " << c.from << " | " << c.to << " | " << c.seconds << " | " << r.seconds << " |\n";
    // The shown number reaches the target on the first frame at or after the duration.
    EXPECT_GE(r.seconds + 1e-4f, c.seconds);
    EXPECT_LE(r.seconds, c.seconds + kFrame + 1e-4f);
    EXPECT_TRUE(r.monotonic);
    EXPECT_FALSE(r.passed);
  }
}

TEST(CurrencyCount, ZeroTimePerUnitArrivesAtOnce) {
  auto shown = RxRef<std::int32_t>::a(0);
  C::CurrencyCount count(shown, 80, Duration(2000), 0.0f);
  EXPECT_TRUE(count.step(kFrame));
  EXPECT_EQ(shown->value(), 80);
  EXPECT_FALSE(count.step(kFrame));
}

class Counter : public CurrencyFixture {
 protected:
  std::shared_ptr<RxRef<std::int32_t>> amount = RxRef<std::int32_t>::a(120);
  std::shared_ptr<RxRef<bool>> plus = RxRef<bool>::a(true);

  std::unique_ptr<C::GameCurrencyView::Init> make() {
    engine::SceneObject* o = module._currencyView->instantiate(*topBar);
    return std::make_unique<C::GameCurrencyView::Init>(
        engine::Handle<C::GameCurrencyView>(*o->getComponent<C::GameCurrencyView>()), amount, plus,
        coinSprite);
  }
};

TEST_F(Counter, StartsAtTheAmountHiddenAndShowsWithItsPlusIcon) {
  auto view = make();
  EXPECT_EQ(view->currencyText()->text(), "120");
  EXPECT_EQ(view->gameCurrencyImage()->sprite(), coinSprite);
  seconds(0.3f);
  EXPECT_FALSE(view->backing->sceneObject().activeSelf());  // a new counter plays its hide animation

  view->setActive(true);
  EXPECT_TRUE(view->backing->sceneObject().activeSelf());
  seconds(0.35f);
  EXPECT_NEAR(view->backing->sceneObject().transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(view->backing->plusIcon->activeSelf());
  EXPECT_TRUE(view->backing->clickZone->enabled());
  plus->setValue(false);
  EXPECT_FALSE(view->backing->plusIcon->activeSelf());
  EXPECT_FALSE(view->backing->clickZone->enabled());
}

TEST_F(Counter, ANewAmountRestartsTheCountFromTheNumberShown) {
  auto view = make();
  view->setActive(true);
  amount->setValue(320);  // 200 units: capped at 2 s
  seconds(1.0f);
  const std::int32_t midway = view->shownAmount();
  EXPECT_GT(midway, 200);
  EXPECT_LT(midway, 240);
  EXPECT_EQ(view->currencyText()->text(), std::to_string(midway));
  amount->setValue(midway - 3);  // back down: 3 units, 0.3 s from where it stands (shown at 0.2 s)
  frame();
  EXPECT_GE(view->shownAmount(), midway - 2);  // counting down from where it stood, not from 120 or 320
  EXPECT_LE(view->shownAmount(), midway);
  seconds(0.1f);
  EXPECT_NE(view->shownAmount(), midway - 3);
  seconds(0.1f);
  EXPECT_EQ(view->shownAmount(), midway - 3);
  seconds(1.0f);
  EXPECT_EQ(view->shownAmount(), midway - 3);
}

// Coins won while the counter is hidden (a result screen has none) are there when it shows again.
TEST_F(Counter, AnAmountChangedWhileHiddenIsShownWhenTheCounterComesBack) {
  auto view = make();
  seconds(0.3f);
  ASSERT_FALSE(view->backing->sceneObject().activeInHierarchy());
  amount->setValue(133);
  view->setActive(true);
  seconds(0.35f);
  EXPECT_EQ(view->currencyText()->text(), "133");
  amount->setValue(135);  // shown again: it counts
  frame();
  EXPECT_LT(view->shownAmount(), 135);
  seconds(0.3f);
  EXPECT_EQ(view->currencyText()->text(), "135");
}

TEST_F(Counter, Screenshot) {
  auto view = make();
  view->setActive(true);
  amount->setValue(1250);
  seconds(2.5f);
  EXPECT_EQ(view->currencyText()->text(), "1250");
  const std::string path = testOut() + "/currency-counter.png";
  render->readScreen().savePng(path);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace currency_test
