/*
 * Drives the level-finish reward widgets through simulated frames and checks them at chosen
 * moments: the tappable coins, the free-coins popup and the trophy choice by place. The clicker
 * helper builds a small scene with an inactive coin template; spawnCoinsToClick starts a step,
 * press stands for a tap, and the callback passed in reports the end. Time advances through frame
 * and frames, so the timed checks are worked out as a frame count times 1/60 s. Asynchronous work
 * and tweens live in shared runners, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Assets/Code/Screens/LevelFinish/CoinToClick.hpp"
#include "Assets/Code/Screens/LevelFinish/RewardWidgets.hpp"
#include "Assets/Code/Screens/LevelFinish/WinningBoxRc.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace reward_widgets_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace LF = Assets::Code::Screens::LevelFinish;
using W::Components::ui::UIClickForwarder;

class RewardWidgetsTest : public wren_test::UIFixture {
 protected:
  // The async and tween runners are static state that outlives a test, so they are reset here to
  // keep work left by an earlier test from ticking in this one.
  RewardWidgetsTest() {
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    canvas = &makeCanvas();
  }
  ~RewardWidgetsTest() override {
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
  }

  // Calls the click handler directly, without a raycast, so a press reaches the widget wherever it
  // is placed and whatever covers it.
  static void press(UIClickForwarder& f) {
    engine::PointerEventData e;
    f.onPointerClick(e);
  }

  // A clicker with an inactive coin template (clickable root, moving and pulsing children), a layer, a
  // next button and the given spawn points and path nodes.
  LF::CoinClicker& clicker(std::vector<engine::Vector3> spawnPoints,
                           std::vector<engine::Vector3> nodes = {}) {
    auto& root = rect(canvas->sceneObject(), "Coin Clicker").sceneObject();
    auto& c = root.addComponent<LF::CoinClicker>();
    auto& coin = rect(root, "Coin Template").sceneObject();
    auto& forwarder = coin.addComponent<UIClickForwarder>();
    auto& animated = coin.addComponent<LF::CoinToClick>();
    auto& moving = rect(coin, "Moving").sceneObject();
    auto& pulse = rect(moving, "Pulse").sceneObject();
    // The motion is split over two transforms: the outer child follows the path and the inner one
    // scales, so position and pulse do not disturb each other.
    animated.forMovingLocally = engine::Handle<engine::Transform>(&moving.transform());
    animated.forPulse = engine::Handle<engine::Transform>(&pulse.transform());
    animated.coinImage = image(pulse, "Image", {0, 0}, {40, 40});
    coin.setActive(false);
    c.coinToClickPrefab = forwarder;
    c.coinLayer = engine::Handle<engine::Transform>(&rect(root, "Coins").transform());
    c.spawnPoints = std::move(spawnPoints);
    c.range = 10;
    auto& next = rect(root, "Next").sceneObject().addComponent<UIClickForwarder>();
    c._next = next;
    if (!nodes.empty()) {
      auto& p = rect(root, "Path").sceneObject().addComponent<W::Tween::fun_tween::Vector3PathBehaviour>();
      p._nodes = std::move(nodes);
      c.path = p;
    }
    return c;
  }
  // The index is into the live list, which shrinks as coins finish, so index 0 means another coin
  // once the first has gone. at() throws when the index is out of range.
  static UIClickForwarder& coinAt(LF::CoinClicker& c, std::size_t i) {
    return *c.coins().at(i).get()->getComponent<UIClickForwarder>();
  }

  engine::Canvas* canvas = nullptr;
};

TEST_F(RewardWidgetsTest, ShiftVectorRotatesTheWaypoints) {
  const std::vector<engine::Vector3> w = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  struct Case {
    std::int32_t by;
    std::vector<float> xs;
  };
  // A shift of n puts element n first and wraps at the size of 3: 4 acts as 1, and -1 acts as 2,
  // giving 2, 0, 1.
  for (const Case& c :
       std::vector<Case>{{0, {0, 1, 2}}, {1, {1, 2, 0}}, {2, {2, 0, 1}}, {4, {1, 2, 0}}, {-1, {2, 0, 1}}}) {
    const auto got = LF::CoinToClick::shiftVector(w, c.by);
    ASSERT_EQ(got.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(got[i].x, c.xs[i]) << "by " << c.by << " at " << i;
  }
  EXPECT_TRUE(LF::CoinToClick::shiftVector({}, 3).empty());
}

// With zero coins no tap could ever end the step, so the callback runs inside spawnCoinsToClick
// itself. The five frames afterwards show that it is not called a second time.
TEST_F(RewardWidgetsTest, NoCoinsToSpawnFinishesAtOnce) {
  auto& c = clicker({{0, 0, 0}});
  int done = 0;
  c.spawnCoinsToClick(0, nullptr, 0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(c.coins().empty());
  frames(5);
  EXPECT_EQ(done, 1);
}

// A tap bursts the coin and counts it only once it has shrunk away a second later; the last coin ends
// the step once, and no coin is left.
TEST_F(RewardWidgetsTest, TappedCoinsCountAfterTheirBurstAndEndTheStep) {
  auto& c = clicker({{-50, 0, 0}, {50, 0, 0}});
  int done = 0;
  c.spawnCoinsToClick(2, nullptr, 2, [&] { ++done; });
  ASSERT_EQ(c.coins().size(), 2u);
  frame();
  auto& first = coinAt(c, 0);
  auto* pulse = first.getComponent<LF::CoinToClick>()->forPulse.get();
  press(first);
  press(first);  // a second tap of the same coin is ignored
  frames(6, 1.0f / 60.0f);
  EXPECT_GT(pulse->localScale().x, 1.0f) << "the pulse grows first";
  EXPECT_EQ(c.coinsClicked(), 0);
  // 6 + 50 = 56 frames are about 0.93 s, just short of the burst's end; the next 20 make 76
  // frames, about 1.27 s, and the count moves to 1.
  frames(50, 1.0f / 60.0f);
  EXPECT_EQ(c.coinsClicked(), 0) << "not before the coin has burst and shrunk away";
  frames(20, 1.0f / 60.0f);
  EXPECT_EQ(c.coinsClicked(), 1);
  EXPECT_EQ(c.coins().size(), 1u);
  press(coinAt(c, 0));
  frames(80, 1.0f / 60.0f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(c.coins().empty());
  // coins() is already empty, but the layer's children are counted one frame later, which gives
  // the destroyed objects time to leave the scene.
  frame();
  EXPECT_EQ(c.coinLayer->sceneObject().childCount(), 0u);
}

// Next (or back) ends the step at once; untapped coins and a coin still bursting go, and that coin never
// counts afterwards, not even in the next step.
TEST_F(RewardWidgetsTest, NextOrBackEndsTheStepAndDropsPendingCoins) {
  for (const bool viaBack : {false, true}) {
    SCOPED_TRACE(viaBack ? "back" : "next");
    auto& c = clicker({{0, 0, 0}});
    c.sceneObject().setActive(true);
    int done = 0;
    c.spawnCoinsToClick(3, nullptr, 3, [&] { ++done; });
    frame();
    press(coinAt(c, 0));
    frames(30, 1.0f / 60.0f);
    if (viaBack)
      EXPECT_TRUE(c.handleBack());
    else
      press(*c._next.get());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(c.coins().empty());
    int doneAgain = 0;
    c.spawnCoinsToClick(1, nullptr, 1, [&] { ++doneAgain; });
    // The old coin was half a second into its burst when the step ended, so 1.5 s is more than it
    // still needed. Were it alive, it would raise the count of the new step, whose single coin is
    // not tapped.
    frames(90, 1.0f / 60.0f);
    EXPECT_EQ(c.coinsClicked(), 0);
    EXPECT_EQ(doneAgain, 0);
    EXPECT_EQ(done, 1);
    // The one-coin step is still open and its callback refers to doneAgain, a local of this pass,
    // so the clicker is destroyed before the pass ends.
    c.sceneObject().destroy();
    frame();
  }
}

TEST_F(RewardWidgetsTest, HandleBackOnlyWhileShown) {
  auto& c = clicker({{0, 0, 0}});
  int done = 0;
  c.spawnCoinsToClick(1, nullptr, 1, [&] { ++done; });
  c.sceneObject().setActive(false);
  EXPECT_FALSE(c.handleBack());
  EXPECT_EQ(done, 0);
}

// One spawn point and five coins: all of them around that point, within the spread; each circles the
// closed path in its own space and is back at its start after one lap.
TEST_F(RewardWidgetsTest, CoinsSpreadAroundTheirPointAndCircleThePath) {
  const std::vector<engine::Vector3> nodes = {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}};
  auto& c = clicker({{100, 40, 0}}, nodes);
  c.spawnCoinsToClick(5, nullptr, 5, [] {});
  ASSERT_EQ(c.coins().size(), 5u);
  std::vector<engine::Vector3> starts;
  for (const auto& h : c.coins()) {
    const auto p = h.get()->transform().localPosition();
    // With a range of 10 around (100, 40), x stays within 90 to 110 and y within 30 to 50.
    EXPECT_LE(std::abs(p.x - 100), 10.0f);
    EXPECT_LE(std::abs(p.y - 40), 10.0f);
    const auto start = h.get()->getComponent<LF::CoinToClick>()->forMovingLocally->localPosition();
    EXPECT_TRUE(std::find(nodes.begin(), nodes.end(), start) != nodes.end()) << "starts at a waypoint";
    starts.push_back(start);
  }
  frames(150, 1.0f / 60.0f);  // half a lap
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto now = c.coins()[i].get()->getComponent<LF::CoinToClick>()->forMovingLocally->localPosition();
    EXPECT_GT(std::abs(now.x - starts[i].x) + std::abs(now.y - starts[i].y), 10.0f) << "moved along the path";
  }
  frames(150, 1.0f / 60.0f);  // the rest of the lap
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto now = c.coins()[i].get()->getComponent<LF::CoinToClick>()->forMovingLocally->localPosition();
    // A lap takes 300 frames, or 5 s. Frame steps need not land exactly on the waypoint, hence the
    // tolerance of 1.5 units on a side of 30.
    EXPECT_NEAR(now.x, starts[i].x, 1.5f);
    EXPECT_NEAR(now.y, starts[i].y, 1.5f);
  }
}

// The samples fall at 100 ms (6 frames), when the scale has reached 1.3, at about 183 ms (11
// frames), when it is still held, and at about 317 ms (19 frames), just past the full 300 ms, when
// it is 0.
TEST_F(RewardWidgetsTest, PulseGrowsHoldsAndVanishes) {
  auto& t = rect(canvas->sceneObject(), "Pulsed").transform();
  auto m = LF::CoinToClick::pulse(t, W::Data::Duration(300));
  frames(6, 1.0f / 60.0f);  // 100 ms
  EXPECT_NEAR(t.localScale().x, 1.3f, 0.02f);
  frames(5, 1.0f / 60.0f);
  EXPECT_NEAR(t.localScale().x, 1.3f, 0.02f);
  frames(8, 1.0f / 60.0f);
  EXPECT_NEAR(t.localScale().x, 0.0f, 1e-4f);
}

// The popup starts inactive. Each visit begins with show, which returns a future that stays empty
// until the visit is answered.
class FreeCoinsPopupTest : public RewardWidgetsTest {
 protected:
  FreeCoinsPopupTest() {
    auto& o = rect(canvas->sceneObject(), "Popup").sceneObject();
    popup = &o.addComponent<LF::FreeCoinsPopup>();
    popup->_closeButton = rect(o, "Close").sceneObject().addComponent<UIClickForwarder>();
    popup->_watchAd = rect(o, "Watch").sceneObject().addComponent<UIClickForwarder>();
    popup->_leftPileText = rect(o, "Left").sceneObject().addComponent<engine::Text>();
    popup->_rightPileText = rect(o, "Right").sceneObject().addComponent<engine::Text>();
    o.setActive(false);
  }
  LF::FreeCoinsPopup* popup = nullptr;
};

// The two ways out differ in timing. Watch ad fills the future inside the click, while tryClose
// returns true at once but leaves the future empty until the shrink has ended: still none after 10
// frames (167 ms), set after 30 (500 ms).
TEST_F(FreeCoinsPopupTest, WatchAdAnswersAtOnceBackAfterTheShrink) {
  EXPECT_FALSE(popup->tryClose()) << "hidden";
  auto f = popup->show(40);
  EXPECT_EQ(popup->_leftPileText->text(), "40");
  EXPECT_EQ(popup->_rightPileText->text(), "40");
  frames(30, 1.0f / 60.0f);
  press(*popup->_watchAd.get());
  ASSERT_TRUE(f.value().isSome());
  EXPECT_EQ(f.value().get(), LF::FreeCoinsPopup::PopupResult::OkClicked);
  frames(30, 1.0f / 60.0f);
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  // The shrink works on the popup's own scale, so it has to be back at 1 once hidden, or the next
  // visit would inherit a shrunken popup.
  EXPECT_EQ(popup->transform().localScale().x, 1.0f);

  auto g = popup->show(7);
  frames(30, 1.0f / 60.0f);
  EXPECT_TRUE(popup->tryClose());
  frames(10, 1.0f / 60.0f);
  EXPECT_TRUE(g.value().isNone()) << "not before the popup has shrunk away";
  frames(20, 1.0f / 60.0f);
  ASSERT_TRUE(g.value().isSome());
  EXPECT_EQ(g.value().get(), LF::FreeCoinsPopup::PopupResult::CloseClicked);
  // A later watch-ad click belongs to no visit.
  press(*popup->_watchAd.get());
  EXPECT_EQ(g.value().get(), LF::FreeCoinsPopup::PopupResult::CloseClicked);
}

// No frame runs between the click and the first check, so hiding has to be immediate here, unlike
// with tryClose, which shrinks first.
TEST_F(FreeCoinsPopupTest, CloseHidesAtOnceAndAnswersClose) {
  auto f = popup->show(10);
  frames(30, 1.0f / 60.0f);
  press(*popup->_closeButton.get());
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  frames(30, 1.0f / 60.0f);
  ASSERT_TRUE(f.value().isSome());
  EXPECT_EQ(f.value().get(), LF::FreeCoinsPopup::PopupResult::CloseClicked);
}

TEST_F(RewardWidgetsTest, TrophyByPlace) {
  LF::WinningBoxRc::Trophies t;
  t._first._percentFromCoinsReward = 1.0f;
  t._second._percentFromCoinsReward = 0.5f;
  t._third._percentFromCoinsReward = 0.25f;
  struct Case {
    std::uint32_t place;
    float share;  // < 0: none
  };
  // Places count from 1 and three of them have a trophy, so 0 and 4 are the values just outside.
  // Place 2 yields the second trophy with its share of 0.5.
  for (const Case& c : std::vector<Case>{{0, -1}, {1, 1.0f}, {2, 0.5f}, {3, 0.25f}, {4, -1}}) {
    Assets::Code::Models::FinishData d;
    d.place = c.place;
    const auto got = t.trophyByPlace(d);
    if (c.share < 0)
      EXPECT_TRUE(got.isNone()) << c.place;
    else
      EXPECT_EQ(got.get().percentFromCoinsReward(), c.share) << c.place;
  }
}

}  // namespace
}  // namespace reward_widgets_test
