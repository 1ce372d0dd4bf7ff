/*
 * Checks a scrolling list that creates views only for elements whose cells overlap the mask. Test
 * elements make real child objects and count every creation and disposal in shared counters, so
 * the tests can tell a view that was kept from one that was rebuilt. An Init object binds a list
 * of elements to the layout component, and afterwards scrolling or appending data changes which
 * views exist. Expected cells are worked out in container space, where y is 0 at the top and falls
 * downwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/DynamicVerticalLayout.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

using DVL = W::Components::ui::DynamicVerticalLayout;
using W::Data::Percentage;

// Shared by reference between the fixture, its elements and their views, so it must outlive them.
// The difference of the two counts is the number of live views.
struct Counters {
  int made = 0;
  int disposed = 0;
};

class TestView final : public DVL::IElementView {
 public:
  TestView(engine::RectTransform& rt, Counters& counters) : rt_(rt), counters_(counters) {}
  engine::RectTransform& rectTransform() override { return *rt_; }
  void Dispose() override {
    ++counters_.disposed;
    // The row object may already be gone, so the handle is asked first. The disposal is counted
    // either way.
    if (auto* r = rt_.get()) r->sceneObject().destroyImmediate();
  }

 private:
  engine::Handle<engine::RectTransform> rt_;
  Counters& counters_;
};

class TestElement final : public DVL::IElementData, public DVL::IElementWithViewData {
 public:
  TestElement(float height, float width, Counters& counters)
      : height_(height), width_(width), counters_(counters) {}
  float height() const override { return height_; }
  Percentage width() const override { return Percentage(width_); }
  // Offering itself here is what gives this element a view. DVL::EmptyElement, used for the spacer
  // below, ends up with none.
  W::Functional::Option<DVL::IElementWithViewData*> asElementWithView() override {
    return W::Functional::Option<DVL::IElementWithViewData*>(this);
  }
  std::shared_ptr<DVL::IElementView> createItem(engine::RectTransform& parent) override {
    ++counters_.made;
    auto& rt = parent.sceneObject().createChild("Row").addComponent<engine::RectTransform>();
    return std::make_shared<TestView>(rt, counters_);
  }
  bool isSpecial() const override { return false; }

 private:
  float height_, width_;
  Counters& counters_;
};

// A 100 x 50 mask with the container hanging from its top-left corner: the visible area in container
// space is (0, -50) to (100, 0), moved down by the scroll.
class DynamicVerticalLayoutTest : public UIComponentsFixture {
 protected:
  // Anchors and pivot at the top-left make the anchored position equal to the scroll distance: a y
  // of 11 lifts the container by 11 and brings lower rows into the mask.
  DynamicVerticalLayoutTest() {
    auto& canvas = makeCanvas();
    mask = &rect(canvas.sceneObject(), "Mask", {}, {100, 50});
    container = &rect(mask->sceneObject(), "Container");
    container->setAnchorMin({0, 1});
    container->setAnchorMax({0, 1});
    container->setPivot({0, 1});
    container->setAnchoredPosition({0, 0});
    container->setSizeDelta({100, 0});
    scroll = &mask->sceneObject().addComponent<engine::ScrollRect>();
    scroll->content = engine::Handle<engine::RectTransform>(*container);
    scroll->viewport = engine::Handle<engine::RectTransform>(*mask);
    layout = &mask->sceneObject().addComponent<DVL>();
    layout->_scrollRect = engine::Handle<engine::ScrollRect>(*scroll);
    layout->_container = engine::Handle<engine::RectTransform>(*container);
    layout->_maskRect = engine::Handle<engine::RectTransform>(*mask);
  }

  std::shared_ptr<TestElement> element(float height, float width = 1) {
    return std::make_shared<TestElement>(height, width, counters);
  }
  std::vector<DVL::ElementPtr> rows(int n, float height = 10) {
    std::vector<DVL::ElementPtr> out;
    for (int i = 0; i < n; ++i) out.push_back(element(height));
    return out;
  }
  // Moves the container directly and then raises the scroll event by hand. The event carries a
  // zero vector, so the layout has to take the scroll from the container's position.
  void scrollTo(float y) {
    container->setAnchoredPosition({0, y});
    scroll->onValueChanged.invoke(Vector2{});
  }
  // Two options are unwrapped: the outer one says that the element is in sight, the inner one that
  // it has a view. Both must hold, so this does not suit spacers or rows outside the mask.
  static engine::RectTransform& viewOf(const DVL::Init& init, const DVL::ElementPtr& e) {
    return init.get(e).get().get()->rectTransform();
  }
  int live() const { return counters.made - counters.disposed; }

  engine::RectTransform* mask = nullptr;
  engine::RectTransform* container = nullptr;
  engine::ScrollRect* scroll = nullptr;
  DVL* layout = nullptr;
  Counters counters;
};

TEST_F(DynamicVerticalLayoutTest, AnEmptyListHasNoHeightAndNoViews) {
  DVL::Init init(*layout, {}, false);
  EXPECT_FLOAT_EQ(init.containerHeight()->value(), 0);
  EXPECT_EQ(init.itemsInSight(), 0u);
  EXPECT_EQ(counters.made, 0);
}

TEST_F(DynamicVerticalLayoutTest, FullWidthRowsStackAndOnlyCellsInSightHaveViews) {
  const auto data = rows(8);
  DVL::Init init(*layout, data, false);
  EXPECT_FLOAT_EQ(init.containerHeight()->value(), 80);
  EXPECT_FLOAT_EQ(container->rect().height, 80);
  EXPECT_EQ(live(), 5);  // rows 0..4; row 5 only touches the bottom edge
  EXPECT_TRUE(init.get(data[5]).isNone());
  const auto& top = viewOf(init, data[0]);
  // Views are placed by their centre from the container's top-left corner: a cell 100 wide and 10
  // high at the top has its centre at (50, -5).
  EXPECT_TRUE(near(top.anchoredPosition(), {50, -5}));
  EXPECT_TRUE(near(top.rect().size(), {100, 10}));
  EXPECT_TRUE(near(top.anchorMin(), {0, 1}));

  // Making the views set the height from 0 to 80, which rebuilt them once.
  EXPECT_EQ(counters.made, 10);
  // Taken after the initial rebuild, so that only the effects of scrolling are counted from here.
  const Counters before = counters;
  scrollTo(1);  // one unit further in: row 5 comes into sight, the others keep their views
  EXPECT_EQ(counters.made, before.made + 1);
  EXPECT_EQ(counters.disposed, before.disposed);
  ASSERT_TRUE(init.get(data[5]).isSome());
  // The visible range is now -11 to -61. Row 0 ends at -10 and row 6 starts at -60, which leaves
  // rows 1 to 6, six views.
  scrollTo(11);  // row 0 has left, row 6 has come in
  EXPECT_TRUE(init.get(data[0]).isNone());
  EXPECT_TRUE(init.get(data[6]).isSome());
  EXPECT_EQ(counters.disposed, before.disposed + 1);
  EXPECT_EQ(live(), 6);
}

TEST_F(DynamicVerticalLayoutTest, ElementsShareRowsByWidthAndHangFromTheRowTop) {
  struct Case {
    std::vector<std::pair<float, float>> elements;  // (width share, height)
    std::vector<engine::Rect> cells;                // x, y (bottom), width, height
    float height;
  };
  // A row takes elements until their shares pass 1, and its height is that of its tallest element.
  // In the first case 0.5 + 0.5 fills a row 30 high, and the third element starts at -30 and ends
  // at -35. A share of 100 means 100 times the width, 10000 units, and such an element gets a row
  // to itself. All the lists are shorter than the mask's 50, so each element has a view to check.
  const Case cases[] = {
      {{{0.5f, 10}, {0.5f, 30}, {0.25f, 5}}, {{0, -10, 50, 10}, {50, -30, 50, 30}, {0, -35, 25, 5}}, 35},
      {{{0.5f, 10}, {100, 10}, {0.5f, 10}}, {{0, -10, 50, 10}, {0, -20, 10000, 10}, {0, -30, 50, 10}}, 30},
      {{{0.75f, 5}, {0.25f, 5}, {0.5f, 5}}, {{0, -5, 75, 5}, {75, -5, 25, 5}, {0, -10, 50, 5}}, 10},
  };
  for (const auto& c : cases) {
    std::vector<DVL::ElementPtr> data;
    for (auto [w, h] : c.elements) data.push_back(element(h, w));
    DVL::Init init(*layout, data, false);
    EXPECT_FLOAT_EQ(init.containerHeight()->value(), c.height);
    for (std::size_t i = 0; i < data.size(); ++i) {
      const auto& rt = viewOf(init, data[i]);
      EXPECT_TRUE(near(rt.anchoredPosition(), c.cells[i].center())) << i;
      EXPECT_TRUE(near(rt.rect().size(), c.cells[i].size())) << i;
    }
  }
}

TEST_F(DynamicVerticalLayoutTest, TheLatestElementCanBeTheTopRowAndAHeightChangeRebuildsTheViews) {
  DVL::Init init(*layout, rows(2), true);
  ASSERT_EQ(live(), 2);
  const Counters before = counters;
  const auto latest = element(20);
  // The new row goes on top, so its centre is at -10, half its height of 20, and the total is 20 +
  // 10 + 10 = 40. The three disposals are the two old rows and the new row's first view.
  init.appendDataIntoLayoutData(latest, true);
  EXPECT_FLOAT_EQ(init.containerHeight()->value(), 40);
  EXPECT_TRUE(near(viewOf(init, latest).anchoredPosition(), {50, -10}));
  // The pass made the new row's view, then the height change made every view afresh at its new cell.
  EXPECT_EQ(counters.disposed, before.disposed + 3);
  EXPECT_EQ(live(), 3);

  // Without a layout pass the new element waits for the next one.
  init.appendDataIntoLayoutData(element(5), false);
  EXPECT_FLOAT_EQ(init.containerHeight()->value(), 40);
}

TEST_F(DynamicVerticalLayoutTest, ASpacerInSightHasAnEntryWithoutAView) {
  auto spacer = std::make_shared<DVL::EmptyElement>(10.0f, Percentage(1));
  std::vector<DVL::ElementPtr> data{spacer};
  for (auto& r : rows(6)) data.push_back(r);
  // The spacer fills 0 to -10 and four rows fill the rest of the 50 units, hence four views. After
  // scrolling by 10 the spacer only touches the top edge and loses its entry too.
  DVL::Init init(*layout, data, false);
  auto entry = init.get(spacer);
  ASSERT_TRUE(entry.isSome());
  EXPECT_TRUE(entry.get().isNone());
  EXPECT_EQ(live(), 4);
  scrollTo(10);
  EXPECT_TRUE(init.get(spacer).isNone());
}

TEST_F(DynamicVerticalLayoutTest, ClearingEmptiesTheListAndDisposeEndsBothReactions) {
  DVL::Init init(*layout, rows(8), false);
  init.clearLayoutData();
  EXPECT_EQ(live(), 0);
  EXPECT_FLOAT_EQ(container->rect().height, 0);

  DVL::Init second(*layout, rows(8), false);
  const int made = counters.made;
  // The first Init is still alive, so the count is compared with this figure rather than with
  // zero. Its list is empty, so it makes no views when the scroll event is raised below.
  const int listeners = scroll->onValueChanged.listenerCount();
  second.Dispose();
  EXPECT_EQ(live(), 0);
  scrollTo(20);
  // A layout pass is asked for, yet after Dispose no view is made and the container keeps its
  // height of 80.
  second.appendDataIntoLayoutData(element(100), true);
  EXPECT_EQ(counters.made, made);
  EXPECT_FLOAT_EQ(container->rect().height, 80);
  EXPECT_EQ(scroll->onValueChanged.listenerCount(), listeners - 1);
}

}  // namespace
}  // namespace uicomp_test
