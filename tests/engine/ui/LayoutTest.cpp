// Layout groups and fitters: where they put and how they size their children, rebuilt once per frame.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

class LayoutTest : public UIFixture {
 protected:
  // The left edge of a child in its parent's rect, measured from the parent's left edge.
  float leftOf(const RectTransform& child) {
    // The child must sit directly under a RectTransform: the cast gives null for another kind of
    // parent, and the result is dereferenced at once.
    const RectTransform& p = *dynamic_cast<RectTransform*>(child.parent());
    // localPosition runs from the parent's pivot to the child's, and each rect is relative to its
    // own pivot, so the pivots cancel out. In a 300 wide row with a centred pivot, a 50 wide child
    // at x -115 gives -115 - 25 + 150 = 10.
    return child.localPosition().x + child.rect().xMin() - p.rect().xMin();
  }
  float topOf(const RectTransform& child) {
    const RectTransform& p = *dynamic_cast<RectTransform*>(child.parent());
    // y grows upwards, so the top edges are yMax and the difference is positive for a child below
    // the parent's top.
    return p.rect().yMax() - (child.localPosition().y + child.rect().yMax());
  }
  // The 10 x 10 start size differs from the sizes the tests expect, so a passing check means the
  // group wrote it. With flexW left at -1 an item claims no share of the spare width.
  RectTransform& item(SceneObject& parent, float prefW, float prefH, float flexW = -1) {
    RectTransform& r = rect(parent, "Item", {0, 0}, {10, 10});
    auto& e = r.sceneObject().addComponent<LayoutElement>();
    e.preferredWidthValue = prefW;
    e.preferredHeightValue = prefH;
    e.flexibleWidthValue = flexW;
    return r;
  }
};

TEST_F(LayoutTest, HorizontalGroupSharesTheWidthByPreferredAndFlexibleSizes) {
  Canvas& c = makeCanvas();
  RectTransform& row = rect(c.sceneObject(), "Row", {0, 0}, {300, 50});
  auto& h = row.sceneObject().addComponent<HorizontalLayoutGroup>();
  h.padding = {10, 10, 5, 5};
  h.spacing = 10;
  // Kept off so that only b, the one item with a flexible width, grows; a and d must stay at their
  // preferred widths.
  h.childForceExpandWidth = false;
  h.childForceExpandHeight = true;
  RectTransform& a = item(row.sceneObject(), 50, 20);
  RectTransform& b = item(row.sceneObject(), 60, 20, 1);
  RectTransform& d = item(row.sceneObject(), 40, 20);
  ui->prepare();
  // 300 - 20 padding - 20 spacing = 260; preferred 150; b takes the 110 spare.
  EXPECT_FLOAT_EQ(a.rect().width, 50);
  EXPECT_FLOAT_EQ(b.rect().width, 170);
  EXPECT_FLOAT_EQ(d.rect().width, 40);
  EXPECT_FLOAT_EQ(leftOf(a), 10);
  EXPECT_FLOAT_EQ(leftOf(b), 70);
  // 70 + 170 + 10 spacing; d then ends at 290, which leaves the right padding of 10.
  EXPECT_FLOAT_EQ(leftOf(d), 250);
  EXPECT_FLOAT_EQ(a.rect().height, 40);  // across the row: fills the inner height
  EXPECT_FLOAT_EQ(topOf(a), 5);
  // Padding, preferred widths and spacing: 190, whatever width the row really has.
  EXPECT_FLOAT_EQ(h.preferredWidth(), 20 + 150 + 20);

  // A deactivated child leaves the row at the next rebuild.
  b.sceneObject().setActive(false);
  // No setDirty() here: the deactivation alone must cause the rebuild. d moves into b's place, 10
  // + 50 + 10 = 70.
  ui->prepare();
  EXPECT_FLOAT_EQ(leftOf(d), 70);
}

TEST_F(LayoutTest, VerticalGroupStacksAndAlignsWithoutControllingSizes) {
  Canvas& c = makeCanvas();
  RectTransform& col = rect(c.sceneObject(), "Column", {0, 0}, {100, 200});
  auto& v = col.sceneObject().addComponent<VerticalLayoutGroup>();
  // The group only places the children; their own 40 x 30 and 60 x 20 must survive the rebuild.
  v.childControlWidth = v.childControlHeight = false;
  v.childForceExpandWidth = v.childForceExpandHeight = false;
  v.childAlignment = TextAnchor::UpperCenter;
  v.spacing = 4;
  RectTransform& a = rect(col.sceneObject(), "A", {0, 0}, {40, 30});
  RectTransform& b = rect(col.sceneObject(), "B", {0, 0}, {60, 20});
  ui->prepare();
  EXPECT_FLOAT_EQ(topOf(a), 0);
  // a's height of 30 plus the spacing of 4; the spare height of the column stays below b.
  EXPECT_FLOAT_EQ(topOf(b), 34);
  // (100 - 40) / 2, and for b (100 - 60) / 2 = 20: each child is centred by its own width.
  EXPECT_FLOAT_EQ(leftOf(a), 30);  // centred
  EXPECT_FLOAT_EQ(leftOf(b), 20);
  EXPECT_EQ(b.rect().size(), Vector2(60, 20));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  Canvas& c = makeCanvas();
  RectTransform& area = rect(c.sceneObject(), "Grid", {0, 0}, {220, 200});
  auto& g = area.sceneObject().addComponent<GridLayoutGroup>();
  g.cellSize = {50, 40};
  g.spacing = {10, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&rect(area.sceneObject(), "Cell", {0, 0}, {1, 1}));
  ui->prepare();
  // 220 wide fits 3 columns of 50 and 10 between them (4 would need 230).
  EXPECT_EQ(cells[0]->rect().size(), Vector2(50, 40));
  // Two steps of cell plus gap, 2 * (50 + 10).
  EXPECT_FLOAT_EQ(leftOf(*cells[2]), 120);
  EXPECT_FLOAT_EQ(topOf(*cells[2]), 0);
  EXPECT_FLOAT_EQ(leftOf(*cells[3]), 0);
  // The fourth cell wraps to the second row, one step of 40 + 5 down.
  EXPECT_FLOAT_EQ(topOf(*cells[3]), 45);

  g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Three columns would still fit, so a result with two shows that the constraint decides.
  g.constraintCount = 2;
  g.startCorner = GridLayoutGroup::Corner::UpperRight;
  g.childAlignment = TextAnchor::UpperRight;
  // The settings are plain fields written after a rebuild, so the group is told to lay out again.
  g.setDirty();
  ui->prepare();
  EXPECT_FLOAT_EQ(leftOf(*cells[0]), 220 - 50);
  // The second cell goes to the left of the first: two cells and a gap, 50 + 10 + 50 = 110, in
  // from the right edge.
  EXPECT_FLOAT_EQ(leftOf(*cells[1]), 220 - 110);
  // Index 4 with two columns is row 4 / 2 = 2, so 2 * (40 + 5).
  EXPECT_FLOAT_EQ(topOf(*cells[4]), 90);
}

TEST_F(LayoutTest, AFitterSizesItsRectToItsTextAndTheGroupAroundFollows) {
  Canvas& c = makeCanvas();
  RectTransform& col = rect(c.sceneObject(), "Column", {0, 0}, {100, 100});
  auto& v = col.sceneObject().addComponent<VerticalLayoutGroup>();
  v.childForceExpandHeight = false;
  // The fitter sits on the column, not the label: the text's preferred height passes through the
  // group before it sizes the column.
  col.sceneObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& label = rect(col.sceneObject(), "Label", {0, 0}, {10, 10});
  Text& t = label.sceneObject().addComponent<Text>();
  t.setFontSize(16);
  t.setText("one");
  ui->prepare();
  // Measured instead of written as a number, since the line height comes from the font.
  const float oneLine = col.rect().height;
  EXPECT_GT(oneLine, 10);
  EXPECT_FLOAT_EQ(label.rect().width, 100);
  t.setText("one\ntwo\nthree");
  ui->prepare();
  // Three lines need not be exactly three times one line's height, hence the tolerance.
  EXPECT_NEAR(col.rect().height, oneLine * 3, 3);
  // The label is the only child and there is no padding, so both heights must agree.
  EXPECT_FLOAT_EQ(label.rect().height, col.rect().height);
}

}  // namespace
}  // namespace engine::testing
