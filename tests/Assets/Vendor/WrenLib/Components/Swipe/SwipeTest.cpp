/*
 * Drives a swipe area with a simulated mouse and records what it reports. The fixture puts a click
 * counter and the swipe component on one object, so a test can see whether a release counts as a
 * swipe, a click or both. drag() plays a whole gesture frame by frame, and the listeners fill
 * lists that the tests compare. With a threshold the swipe is reported during the drag, without
 * one at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeBehaviour.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

using W::Components::SwipeBehaviour;
using W::Components::SwipeDirection;

class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
 public:
  int clicks = 0;
  void onPointerClick(engine::PointerEventData&) override { ++clicks; }
};

class SwipeTest : public UIComponentsFixture {
 protected:
  SwipeTest() {
    // With no threshold in the event system the first small move already begins a drag, which
    // fixes the point that swipe distances are measured from.
    ui->eventSystem().pixelDragThreshold = 0;
    auto& canvas = makeCanvas();
    auto& area = rect(canvas.sceneObject(), "SwipeArea", {}, {300, 200});
    // The image gives the pointer something to hit in the area.
    area.sceneObject().addComponent<engine::Image>();
    clicks = &area.sceneObject().addComponent<ClickCounter>();
    swipe = &area.sceneObject().addComponent<SwipeBehaviour>();
    swipe->swipe()->subscribe(tracker, [this](const SwipeDirection& d) { directions.push_back(d); });
    swipe->swipeEnded.add([this](Vector2 d) { deltas.push_back(d); });
    // The four named events go into their own list, which tests compare with the directions from
    // the subscription.
    swipe->swipedLeft.add([this] { named.push_back(SwipeDirection::Left); });
    swipe->swipedRigth.add([this] { named.push_back(SwipeDirection::Right); });
    swipe->swipedUp.add([this] { named.push_back(SwipeDirection::Up); });
    swipe->swipedDown.add([this] { named.push_back(SwipeDirection::Down); });
    frame();
  }

  void setThreshold(float t) {
    swipe->eventOnThreshold.setValue(W::Functional::Option<float>(t));
    swipe->awake();  // the squared threshold is taken when the component wakes
  }

  // Press at the centre, move 5 units right (the drag begins there), then `steps` further moves of
  // `step` each, release.
  void drag(Vector2 step, int steps, int button = 0, int* swipesDuringDrag = nullptr) {
    const Vector2 start = screen({0, 0});
    sim().moveMouse(start);
    frame();
    sim().mouseButtonDown(button);
    frame();
    // The drag begins here, so these 5 units do not count: four steps of (0, 25) report (0, 100).
    Vector2 at = start + Vector2{5, 0};
    sim().moveMouse(at);
    frame();
    for (int i = 0; i < steps; ++i) {
      at = at + step;
      sim().moveMouse(at);
      frame();
    }
    // Counted after the last move and before the release, which separates swipes during the drag
    // from those at its end. The count includes earlier drags in the same test.
    if (swipesDuringDrag) *swipesDuringDrag = static_cast<int>(directions.size());
    sim().mouseButtonUp(button);
    frame();
  }

  SwipeBehaviour* swipe = nullptr;
  ClickCounter* clicks = nullptr;
  std::vector<SwipeDirection> directions, named;
  std::vector<Vector2> deltas;
};

TEST_F(SwipeTest, WithAThresholdTheSwipeComesDuringTheDragAndTheReleaseDoesNotClick) {
  setThreshold(100);
  int during = -1;
  // Reaching the threshold exactly is enough.
  drag({0, 25}, 4, 0, &during);  // 100 units up from where the drag began
  EXPECT_EQ(during, 1);
  ASSERT_EQ(directions, std::vector<SwipeDirection>{SwipeDirection::Up});
  EXPECT_EQ(named, directions);
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_TRUE(near(deltas[0], {0, 100}));
  EXPECT_EQ(clicks->clicks, 0);

  // Only one swipe per drag: going on past the threshold adds nothing.
  drag({0, 60}, 4);
  EXPECT_EQ(directions.size(), 2u);
}

TEST_F(SwipeTest, WithAThresholdAShortDragReportsNothingAtAll) {
  setThreshold(100);
  drag({0, 33}, 3);  // 99 units
  EXPECT_TRUE(directions.empty());
  EXPECT_TRUE(deltas.empty());
  EXPECT_EQ(clicks->clicks, 1);  // a drag that never swiped still clicks, as any drag does
}

TEST_F(SwipeTest, WithoutAThresholdTheSwipeComesAtTheEndOfTheDrag) {
  int during = -1;
  // The steps add up to (-40, 10). The horizontal part is longer, so the direction is left.
  drag({-10, 2.5f}, 4, 0, &during);
  EXPECT_EQ(during, 0);
  ASSERT_EQ(directions, std::vector<SwipeDirection>{SwipeDirection::Left});
  EXPECT_EQ(named, directions);
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_TRUE(near(deltas[0], {-40, 10}));
}

TEST_F(SwipeTest, OtherButtonsNeverSwipe) {
  // Tried both without a threshold and, at 40 units, well past one of 10, so neither way of
  // reporting reacts.
  drag({-10, 0}, 4, 1);
  setThreshold(10);
  drag({-10, 0}, 4, 2);
  EXPECT_TRUE(directions.empty());
  EXPECT_TRUE(deltas.empty());
}

TEST(SwipeDirectionTest, TheLongerAxisDecidesAndTiesGoVertical) {
  struct Case {
    Vector2 delta;
    SwipeDirection expected;
  };
  // Equal lengths take the vertical branch, where a positive y is up and anything else is down. So
  // (-2, 2) is up, and (0, 0) comes out as down.
  const Case cases[] = {
      {{3, -3}, SwipeDirection::Down},    {{-5, 2}, SwipeDirection::Left}, {{0, 0}, SwipeDirection::Down},
      {{5, 4.9f}, SwipeDirection::Right}, {{-2, 2}, SwipeDirection::Up},   {{0.1f, -7}, SwipeDirection::Down},
  };
  for (const auto& c : cases)
    EXPECT_EQ(W::Components::swipeDirectionOf(c.delta), c.expected) << c.delta.x << ", " << c.delta.y;
}

}  // namespace
}  // namespace uicomp_test
