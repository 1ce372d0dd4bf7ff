/*
 * Drives a carousel mostly without engine frames: a test picks a page, moves the position with
 * lerpPosition or forceUpdate, and reads the items' transforms back. Two values run side by side,
 * the page, which is a valid index or -1, and the target, which may lie outside the list while a
 * loopable carousel passes its end. The position eases towards the target, and placement, scale
 * and activation of the items follow from that position. The same object is often reused within a
 * test, so later checks depend on the page and settings left by earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/Carousel.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

using W::Components::SwipeDirection;
using W::Functional::Unit;
using Plain = W::Components::ui::Carousel<>;

class CarouselTest : public UIComponentsFixture {
 protected:
  // Items are named by index, which lets a test tell after an edit which one is left. With these
  // spacings the item next to the selected one lies 100 away and the one after it 150, as 100 +
  // 50.
  Plain& make(int count, bool wrap = false) {
    auto& o = eng().createObject("Carousel");
    auto& c = o.addComponent<Plain>();
    c.wrapCarouselAround = wrap;
    c.SpaceBetweenSelectedAndAdjacentPages = 100;
    c.SpaceBetweenOtherPages = 50;
    for (int i = 0; i < count; ++i) c.elements.emplace_back(o.createChild("Item" + std::to_string(i)));
    return c;
  }
  static float x(const Plain& c, int i) {
    return c.elements[static_cast<std::size_t>(i)].sceneObject()->transform().localPosition().x;
  }
  static float scale(const Plain& c, int i) {
    return c.elements[static_cast<std::size_t>(i)].sceneObject()->transform().localScale().x;
  }
};

// Each move at an end starts from an instant page change, so the position already rests there when
// prevPage or nextPage is refused. The target is checked as well as the page, since it could run
// on to 5 alone.
TEST_F(CarouselTest, MovesStopAtTheEndsOfAListThatDoesNotWrap) {
  auto& c = make(5);
  c.setPageAnimated(3);
  EXPECT_EQ(c.page()->value(), 3);
  EXPECT_EQ(c.targetPageValue(), 3);
  c.setPageInstantly(0);
  c.prevPage();
  EXPECT_EQ(c.page()->value(), 0);
  c.setPageInstantly(4);
  c.nextPage();
  EXPECT_EQ(c.page()->value(), 4);
  EXPECT_EQ(c.targetPageValue(), 4);
}

TEST_F(CarouselTest, ALoopableCarouselPassesItsEndAndComesBackOnALaterMove) {
  auto& c = make(5, true);
  ASSERT_TRUE(c.loopable());
  c.setPageInstantly(4);
  c.nextPage();
  EXPECT_EQ(c.page()->value(), 0);
  EXPECT_EQ(c.targetPageValue(), 5);
  c.lerpPosition(0);  // placement only: item 0 is drawn next to item 4, on the far side
  EXPECT_FLOAT_EQ(x(c, 4), 0);
  // The position is still 4, and item 0 stands in for page 5, one page further on, hence +100 and
  // not a place four pages to the left.
  EXPECT_FLOAT_EQ(x(c, 0), 100);
  c.forceUpdate();
  EXPECT_FLOAT_EQ(c.currentPosition().pages, 5);  // not brought back: not past 5
  EXPECT_EQ(c.targetPageValue(), 5);
  EXPECT_FLOAT_EQ(x(c, 0), 0);
  EXPECT_FLOAT_EQ(x(c, 4), -100);
  c.nextPage();
  c.lerpPosition(0.5f);  // 5.5, past the end: both come back by 5
  EXPECT_FLOAT_EQ(c.currentPosition().pages, 0.5f);
  EXPECT_EQ(c.targetPageValue(), 1);
  EXPECT_EQ(c.page()->value(), 1);
}

// Four items do not loop even with wrapping on, while five do in the test above. The page still
// wraps from 3 to 0, but the target is the plain index 0, so half a step from 3 gives 1.5 and
// passes the items between.
TEST_F(CarouselTest, AWrappingListTooShortToLoopEasesBackAcrossTheStrip) {
  auto& c = make(4, true);
  ASSERT_FALSE(c.loopable());
  c.setPageInstantly(3);
  c.nextPage();
  EXPECT_EQ(c.page()->value(), 0);
  EXPECT_EQ(c.targetPageValue(), 0);
  c.lerpPosition(0.5f);
  EXPECT_FLOAT_EQ(c.currentPosition().pages, 1.5f);
}

TEST_F(CarouselTest, TheShorterWayWinsAndATieGoesToTheLaterCandidate) {
  struct Case {
    int count, from, to, target;
  };
  // The target is the requested page, or that page one item count lower or higher, whichever is
  // nearest. From 5 to 0 of 6, page 6 is one step away and 0 is five. From 1 to 5, 5 - 6 = -1 is
  // two steps away and 5 is four. From 0 to 3, both 3 and -3 are three away, and -3 is taken.
  const Case cases[] = {{6, 0, 3, -3}, {6, 0, 2, 2}, {6, 5, 0, 6}, {6, 1, 5, -1}};
  for (const auto& k : cases) {
    auto& c = make(k.count, true);
    c.setPageInstantly(k.from);
    c.setPageAnimated(k.to);
    EXPECT_EQ(c.targetPageValue(), k.target) << k.from << " -> " << k.to;
    EXPECT_EQ(c.page()->value(), k.to);
    // Removed at once, so that carousels of earlier cases do not stay in the scene.
    c.sceneObject().destroyImmediate();
  }
}

TEST_F(CarouselTest, ItemsArePlacedAndScaledByTheirDistanceInPages) {
  auto& c = make(5);
  // Going by the results below, 0.8 applies one page away from the selected item and 0.5 two pages
  // away, whatever the field names suggest.
  c.OtherPagesItemsScale = 0.8f;
  c.AdjacentToSelectedPageItemsScale = 0.5f;
  c.setPageInstantly(2);
  c.forceUpdate();
  const float xs[] = {-150, -100, 0, 100, 150};
  const float scales[] = {0.5f, 0.8f, 1, 0.8f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(x(c, i), xs[i]) << i;
    EXPECT_FLOAT_EQ(scale(c, i), scales[i]) << i;
  }

  // Vertical: later items go down; an offset for the selected item; far items shrink to nothing.
  c._direction = Plain::Direction::Vertical;
  c.selectedPageOffset.setValue(W::Functional::Option<Vector3>(Vector3{0, 10, 0}));
  // With a limit of one item from the centre, item 3 at one page takes the 0.5 scale and item 4 at
  // two pages drops to 0.
  c.maxElementsFromCenter.setValue(W::Functional::Option<std::int32_t>(1));
  c.forceUpdate();
  EXPECT_TRUE(near(c.elements[2].sceneObject()->transform().localPosition(), {0, 10, 0}));
  EXPECT_TRUE(near(c.elements[3].sceneObject()->transform().localPosition(), {0, -100, 0}));
  EXPECT_FLOAT_EQ(scale(c, 3), 0.5f);
  EXPECT_FLOAT_EQ(scale(c, 4), 0.0f);

  // Halfway between pages: the scale and the offset are halfway too.
  c.setPageInstantly(2);
  c.nextPage();
  c.lerpPosition(0.5f);
  // At position 2.5, item 2 is half a page away, midway between 1 and 0.8. Item 3 is half of the
  // 100 spacing down and has half of the selected item's offset of 10 up, which gives -45.
  EXPECT_NEAR(scale(c, 2), 0.9f, 1e-5f);
  EXPECT_NEAR(c.elements[3].sceneObject()->transform().localPosition().y, -50 + 5, 1e-4f);
}

// The limit is inclusive: item 1 lies exactly 1300 away and is switched off at 1300, then switched
// on again at 1300.5. An update has to restore items as well as hide them.
TEST_F(CarouselTest, DistantItemsAreDeactivatedFromTheLimitOn) {
  auto& c = make(3);
  c.SpaceBetweenSelectedAndAdjacentPages = 1300;
  c.disableDistantElements = W::Functional::Option<float>(1300.0f);
  c.setPageInstantly(0);
  c.forceUpdate();
  EXPECT_TRUE(c.elements[0].sceneObject()->activeSelf());
  EXPECT_FALSE(c.elements[1].sceneObject()->activeSelf());
  c.disableDistantElements = W::Functional::Option<float>(1300.5f);
  c.forceUpdate();
  EXPECT_TRUE(c.elements[1].sceneObject()->activeSelf());
}

TEST_F(CarouselTest, MovementCompleteFiresOnceOnTheFirstStepThatStartsWithinTheThreshold) {
  auto& c = make(3);
  int events = 0;
  c.movementComplete()->subscribe(tracker, [&](const Unit&) { ++events; });
  c.setPageInstantly(1);
  c.prevPage();
  float firedFrom = -1;
  for (int step = 0; step < 20; ++step) {
    // Read before the step, because the event depends on where a step starts. Halving from 1 gives
    // 1/2, 1/4, 1/8, 1/16, 1/32 (0.03125, still too far) and then 1/64 (about 0.0156), so the step
    // from 1/64 fires and the remaining ones stay silent.
    const float before = c.currentPosition().pages;
    c.lerpPosition(0.5f);
    if (events == 1 && firedFrom < 0) firedFrom = before;
  }
  EXPECT_EQ(events, 1);
  EXPECT_FLOAT_EQ(firedFrom, 1.0f / 64);  // the first position below 0.02
  EXPECT_FALSE(c.isMoving());

  // Each frame eases by the scaled frame time x 5.
  c.nextPage();
  // One page to go and 0.1 x 5 = 0.5 of the way covered in this frame, so the position ends near
  // 0.5.
  frame(0.1f);
  EXPECT_NEAR(c.currentPosition().pages, 0.5f, 1e-2f);
}

TEST_F(CarouselTest, SwipesPageAlongTheCarouselsAxisOnly) {
  struct Case {
    Plain::Direction direction;
    SwipeDirection swipe;
    int page;
  };
  const Case cases[] = {
      {Plain::Direction::Horizontal, SwipeDirection::Left, 2},
      {Plain::Direction::Horizontal, SwipeDirection::Right, 0},
      {Plain::Direction::Horizontal, SwipeDirection::Up, 1},
      {Plain::Direction::Horizontal, SwipeDirection::Down, 1},
      {Plain::Direction::Vertical, SwipeDirection::Up, 2},
      {Plain::Direction::Vertical, SwipeDirection::Down, 0},
      {Plain::Direction::Vertical, SwipeDirection::Left, 1},
  };
  auto& c = make(3);
  for (const auto& k : cases) {
    c._direction = k.direction;
    // Starting from the middle of three pages leaves room both ways, so a swipe that is ignored
    // can be told from one stopped by an end.
    c.setPageInstantly(1);
    c.handleCarouselSwipe(k.swipe);
    EXPECT_EQ(c.page()->value(), k.page) << static_cast<int>(k.direction) << " " << k.swipe;
  }
  try {
    c.handleCarouselSwipe(static_cast<SwipeDirection>(9));
    ADD_FAILURE() << "no error";
  } catch (const W::Collection::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.paramName(), "swipeDirection");
  }
  // The swipe itself is valid here. An unknown axis is refused on its own account.
  c._direction = static_cast<Plain::Direction>(7);
  EXPECT_THROW(c.handleCarouselSwipe(SwipeDirection::Left), W::Collection::ArgumentOutOfRangeException);
}

TEST_F(CarouselTest, TheCurrentElementFollowsThePageAndEditsOfTheList) {
  auto& c = make(3);
  // Fetched once and read after every change, so the checks also prove that the same observable
  // keeps up with page moves and list edits.
  auto current = c.currentElement();
  ASSERT_TRUE(current->value().isSome());
  EXPECT_EQ(current->value().get().sceneObject()->name(), "Item0");
  c.nextPage();
  EXPECT_EQ(current->value().get().sceneObject()->name(), "Item1");
  EXPECT_EQ(c.indexOf(c.elements[2]), 2);

  // The page is 1 and only one item remains, so the page falls back to 0 and the current element
  // becomes Item2. An emptied list has page -1 and no current element.
  c.editElements([](auto& items) { items.erase(items.begin(), items.begin() + 2); }, false);
  EXPECT_EQ(c.page()->value(), 0);
  EXPECT_EQ(current->value().get().sceneObject()->name(), "Item2");
  c.editElements([](auto& items) { items.clear(); }, false);
  EXPECT_EQ(c.page()->value(), -1);
  EXPECT_TRUE(current->value().isNone());
  c.nextPage();  // nothing on an empty list
  c.forceUpdate();
  EXPECT_EQ(c.page()->value(), -1);
}

}  // namespace
}  // namespace uicomp_test
