/*
 * Checks the gain animation from request to close: how many icons fly, how long the opening,
 * transfer and closing take, and what a second request does while one runs. The timed tests build
 * a module over a coin model, force its lazy transfer part with strict(), call animateCurrency and
 * step frames. That call returns a future of a future: the outer one completes when the view has
 * opened, the inner one when it has closed. The rest covers lazy building, the debug commands, the
 * editor check for level gems and a screenshot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Code/Currency/CurrencyFixture.hpp"

namespace currency_test {
namespace {

using W::Reactive::RxRef;
using Unit = W::Functional::Unit;
using UnitFuture = C::CurrencyTransferBinding::Init::UnitFuture;
constexpr float kFrame = 1.0f / 60.0f;

class Transfer : public CurrencyFixture {
 protected:
  Transfer() : coins(tracker, file.storage()) { coins.setValue(300); }

  std::unique_ptr<C::VirtualCurrencyModule::Init> makeModule(bool dev = false) {
    return C::VirtualCurrencyModule::Init::coins(module, *topBar, *canvas, RxRef<bool>::a(true), coins, dev);
  }

  // Times, in seconds from the request, at which the outer and the inner futures completed.
  struct Times {
    std::optional<float> opened, closed;
  };
  // Steps frames until the inner future completes or limit passes, in which case closed stays
  // empty and the caller's check fails. The clock moves on after each frame, so a completion
  // inside a frame is stamped with the time at its start; the tolerances of the callers leave room
  // for that.
  Times run(C::CurrencyTransferBinding::Init& t, std::int32_t amount, float limit = 6.0f) {
    Times times;
    float now = 0;
    t.animateCurrency(amount).onComplete([&](const UnitFuture& inner) {
      times.opened = now;
      inner.onComplete([&](const Unit&) { times.closed = now; });
    });
    while (now < limit && !times.closed) {
      frame();
      now += kFrame;
    }
    return times;
  }

  W::Functional::DisposableTracker tracker;
  Assets::Code::Models::GameCoinsModel coins;
};

// Gains of 0 and below still fly one icon, and anything above 15 is held there, which bounds the
// icons needed for one animation.
TEST_F(Transfer, IconCountIsTheGainHeldToOneToFifteen) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{-20, 1}, {0, 1},   {1, 1},
                                                         {7, 7},   {15, 15}, {40, 15}};
  for (auto [gain, icons] : cases) EXPECT_EQ(C::CurrencyTransferBinding::iconCount(gain), icons) << gain;
}

TEST_F(Transfer, DurationsOfOpeningTransferAndClosing) {
  // Opening 0.75 s; the transfer lasts until both the first icon has landed (1.5 s into the 2 s flight)
  // and the gain has counted down to 0 (0.1 s a unit, at most 2 s; 0 shows one unit early, as the
  // number is cut toward zero); closing 0.25 s.
  struct Case {
    std::int32_t gain;
    float opened, closed;
  };
  // For 18 the count shows 0 after 17 * 0.1 = 1.7 s, later than the first landing at 1.5 s, so
  // closing ends at 0.75 + 1.7 + 0.25 = 2.7 s. For 5 the count is done after 0.4 s and the landing
  // decides: 0.75 + 1.5 + 0.25 = 2.5 s.
  const Case cases[] = {{0, 0.75f, 2.5f},  {5, 0.75f, 2.5f},  {15, 0.75f, 2.5f},
                        {18, 0.75f, 2.7f}, {40, 0.75f, 3.0f}, {500, 0.75f, 3.0f}};
  auto m = makeModule();
  auto transfer = m->transferBinding->strict();
  std::ofstream table(testOut() + "/currency-transfer-durations.md");
  table << "| gain | icons | opened at s | closed at s (expected) | closed at s (60 fps) "
           "|\n|---|---|---|---|---|\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    const Times t = run(*transfer, c.gain);
    ASSERT_TRUE(t.opened && t.closed);
    table << "| " << c.gain << " | " << C::CurrencyTransferBinding::iconCount(c.gain) << " | " << *t.opened
          << " | " << c.closed << " | " << *t.closed << " |\n";
    // The margins are in frames, about 0.04 s and 0.06 s. The second also absorbs the early zero
    // of a capped count: for 40 one unit lasts 0.05 s, so 0 shows at 1.95 s and not at 2 s.
    EXPECT_NEAR(*t.opened, c.opened, 2.5f * kFrame);
    EXPECT_NEAR(*t.closed, c.closed, 3.5f * kFrame);
    EXPECT_FALSE(transfer->animationRunning());
    EXPECT_EQ(transfer->backing->amount->text(), "0");
    EXPECT_NEAR(transfer->backing->sceneObject().transform().localScale().x, 0.0f, 1e-4f);
  }
  // Every icon went back to the pool.
  EXPECT_EQ(m->pool->freeCount(), 15u);
}

TEST_F(Transfer, ASecondRequestWhileOneRunsIsRefusedAndLeavesTheFirstAlone) {
  auto m = makeModule();
  auto transfer = m->transferBinding->strict();
  std::optional<float> firstClosed;
  float now = 0;
  transfer->animateCurrency(30).onComplete(
      [&](const UnitFuture& inner) { inner.onComplete([&](const Unit&) { firstClosed = now; }); });
  for (int i = 0; i < 60; ++i, now += kFrame) frame();  // 1 s in: mid-transfer
  const std::string shownBefore = transfer->backing->amount->text();

  bool outerDone = false, innerDone = false;
  transfer->animateCurrency(99).onComplete([&](const UnitFuture& inner) {
    outerDone = true;
    inner.onComplete([&](const Unit&) { innerDone = true; });
  });
  // No frame has run since the request, so both futures of a refused call must be complete already
  // when it returns; a caller waiting on them is not left hanging.
  EXPECT_TRUE(outerDone);
  EXPECT_TRUE(innerDone);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error, "ShopScreen#animateCurrency: Can't run two animations at once!"));
  EXPECT_TRUE(transfer->animationRunning());
  EXPECT_EQ(transfer->backing->amount->text(), shownBefore);

  while (!firstClosed && now < 6) {
    frame();
    now += kFrame;
  }
  ASSERT_TRUE(firstClosed);
  EXPECT_NEAR(*firstClosed, 3.0f, 3.5f * kFrame);  // as if the second request never came
  // Idle again: the next request runs.
  const Times again = run(*transfer, 3);
  EXPECT_TRUE(again.closed);
}

TEST_F(Transfer, TheFlightIsAskedForTheCountersIconFromInsideTheView) {
  // Declared before the module, because the replacement flight function holds a reference to it.
  std::vector<C::CoinFlightRequest> asked;
  C::VirtualCurrencyModule::Init m(module, *topBar, *canvas, RxRef<bool>::a(true), coins, "Coins", false,
                                   [&](const C::CoinFlightRequest& r) {
                                     // Records the request and returns a completed future, so no
                                     // icon has to land before the transfer can end.
                                     asked.push_back(r);
                                     return UnitFuture::successful(Unit{});
                                   });
  auto transfer = m.transferBinding->strict();
  run(*transfer, 40);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].count, 15);
  EXPECT_FLOAT_EQ(asked[0].duration, 2.0f);
  EXPECT_EQ(asked[0].parent.get(), &transfer->backing->sceneObject().transform());
  EXPECT_EQ(asked[0].pool, m.pool);
  const auto icon = m.view->strict()->iconTransform()->position();
  EXPECT_NEAR(asked[0].target.x, icon.x, 1e-3f);
  EXPECT_NEAR(asked[0].target.y, icon.y, 1e-3f);
}

// Both parts are lazy: after makeModule neither is complete, and strict() builds the one it is
// called on together with what that needs.
TEST_F(Transfer, TheModuleBuildsItsPartsOnFirstUse) {
  auto m = makeModule();
  EXPECT_FALSE(m->view->isCompleted());
  EXPECT_FALSE(m->transferBinding->isCompleted());
  EXPECT_EQ(m->pool->name(), "Currency SceneObjectPool");
  auto transfer = m->transferBinding->strict();
  EXPECT_TRUE(m->view->isCompleted());  // the gain animation needs the counter's icon
  EXPECT_FALSE(transfer->backing->sceneObject().activeSelf());
  EXPECT_EQ(transfer->backing->sceneObject().transform().parent(), canvas);
  EXPECT_EQ(m->view->strict()->backing->sceneObject().transform().parent(), topBar);
  EXPECT_EQ(m->view->strict()->gameCurrencyImage()->sprite(), coinSprite);

  auto icon = m->pool->borrow();
  EXPECT_EQ(icon->name(), "Monetary unit");
  auto* image = icon->getComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite(), coinSprite);
  EXPECT_TRUE(image->preserveAspect());
  m->pool->release(icon);
}

TEST_F(Transfer, DebugCommandsReturnTheAmountBeforeTheModelClampsIt) {
  auto m = makeModule(true);
  coins.setValue(1000);
  // The command takes off 2500: 1000 - 2500 = -1500 is returned, while the model stores 0.
  EXPECT_EQ(m->removeDebugAmount(), -1500);
  EXPECT_EQ(coins.value(), 0);
  EXPECT_EQ(m->addDebugAmount(), 2500);
  EXPECT_EQ(coins.value(), 2500);
  // This is 647 below the int32 maximum, so adding 2500 would overflow without the hold.
  coins.setValue(2147483000);
  EXPECT_EQ(m->addDebugAmount(), 2147483647);  // held at the top instead of wrapping
}

TEST_F(Transfer, DebugCommandsAreOfferedOnlyInDeveloperBuilds) {
  using W::Components::DebugConsole::DConsole;
  // The console is shared, so the test counts relative to what was registered before. Leaving the
  // block destroys both modules and must take the developer one's entry with it.
  const std::size_t before = DConsole::instance().onShowCount();
  {
    auto plain = makeModule(false);
    EXPECT_EQ(DConsole::instance().onShowCount(), before);
    auto dev = makeModule(true);
    EXPECT_EQ(DConsole::instance().onShowCount(), before + 1);
  }
  EXPECT_EQ(DConsole::instance().onShowCount(), before);
}

TEST(CurrencyModuleCheck, LevelGemsNeedTheGemsModule) {
  struct Case {
    bool gems, levelGems;
    std::size_t errors;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 0}, {true, true, 0}, {false, true, 1}};
  for (const Case& c : cases) {
    C::CurrencyModule asset;
    if (c.gems)
      asset._premiumCurrencyModuleOpt = decltype(asset._premiumCurrencyModuleOpt)(
          W::Functional::Option<C::VirtualPremiumCurrencyModule>(C::VirtualPremiumCurrencyModule{}));
    if (c.levelGems)
      asset._levelPremiumCurrencyDataOpt = decltype(asset._levelPremiumCurrencyDataOpt)(
          W::Functional::Option<C::LevelPremiumCurrencyData>(C::LevelPremiumCurrencyData{}));
    const auto errors = asset.onObjectValidate();
    ASSERT_EQ(errors.size(), c.errors) << c.gems << c.levelGems;
    if (!errors.empty()) {
      // rfind with position 0 tests for a prefix. The text inside Some(...) is left open, so the
      // check does not depend on how the data prints.
      EXPECT_EQ(errors[0].rfind("_levelPremiumCurrencyDataOpt : Some(", 0), 0u) << errors[0];
      EXPECT_NE(errors[0].find("), but _premiumCurrencyModuleOpt : None"), std::string::npos) << errors[0];
    }
  }
}

TEST_F(Transfer, ScreenshotMidFlight) {
  auto m = makeModule();
  m->view->strict()->setActive(true);
  seconds(0.5f);
  auto transfer = m->transferBinding->strict();
  transfer->animateCurrency(40);
  // 1.95 s after the request is 1.2 s into the transfer: the first icon lands at 1.5 s, so the
  // icons are still in the air.
  seconds(0.75f + 1.2f);  // opened, icons on their way
  EXPECT_TRUE(transfer->animationRunning());
  const std::string path = testOut() + "/currency-transfer-midflight.png";
  render->readScreen().savePng(path);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace currency_test
