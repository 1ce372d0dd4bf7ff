/*
 * Arranges children in equal cells, first reporting the sizes the grid asks for and then placing
 * the children. The horizontal set pass only sizes them; the vertical one works out column and row
 * counts and sets both coordinates, so it has to come last. With the Flexible constraint the
 * vertical methods read the rect's current width, so that width must be settled before they run.
 * constraintCount is a public member, so each method that uses it raises it to at least 1 again.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
// The numbers must match the enums in the header; setCellsAlongAxis also takes the corner value
// apart by arithmetic.
const EnumEntry kCorners[] = {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
const EnumEntry kAxes[] = {{"Horizontal", 0}, {"Vertical", 1}};
const EnumEntry kConstraints[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};

// Rounds up, with a small allowance so that float error can't lift an exact quotient: 6 by 3 stays
// 2, 7 by 3 gives 3.
int ceilDiv(int count, int by) {
  return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(by) - 0.001f));
}
}  // namespace

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  const int k = std::max(1, constraintCount);
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = k;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = ceilDiv(count, k);
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children give 4 columns, which at cell 100 and spacing 10
    // without padding asks for 430, against a minimum of 100.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float h = static_cast<float>(padding.horizontal());
  setLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1,
                        0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  const int k = std::max(1, constraintCount);
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = ceilDiv(count, k);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = k;
  } else {
    const float width = rectTransform().rect().width;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing. The 0.001 keeps an
    // exact fit: width 320, cell 100 and spacing 10 give 3 columns, and 10 children then need 4
    // rows. A width below one cell still counts as one column.
    const int cellCountX = std::max(
        1,
        static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                    (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
  }
  const float minSpace = static_cast<float>(padding.vertical()) +
                         (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  setLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  if (axis == 0) {
    // Sizes first; positions are set with the vertical axis, when both counts are known.
    for (RectTransform* c : children) {
      c->setAnchorMin({0, 1});
      c->setAnchorMax({0, 1});
      c->setSizeDelta(cellSize);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  const Rect r = rectTransform().rect();
  const float width = r.width, height = r.height;
  const int k = std::max(1, constraintCount);
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = k;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = k;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    auto fit = [](float space, int pad, float cell, float gap) {
      // Cells with no positive step never use up the space, so the count is unlimited here;
      // actualX and actualY are clamped below.
      if (cell + gap <= 0) return INT_MAX;
      return std::max(
          1, static_cast<int>(std::floor((space - static_cast<float>(pad) + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(width, padding.horizontal(), cellSize.x, spacing.x);
    cellCountY = fit(height, padding.vertical(), cellSize.y, spacing.y);
  }
  // The corner value splits into two bits: UpperRight (1) gives x 1 and y 0, LowerLeft (2) gives x
  // 0 and y 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  // Keeps clamp's upper bound at 1 or more when there are no children.
  const int n = std::max(1, count);
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
  }
  const Vector2 required{
      static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
      static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Fills from the far side by mirroring the index: with 3 columns px 0 becomes 2, which at a
    // step of 110 lies 220 from the start.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform& c = *children[static_cast<std::size_t>(i)];
    setChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
    setChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
  }
}

void GridLayoutGroup::fields(FieldVisitor& v) {
  LayoutGroup::fields(v);
  v.field("startCorner", startCorner, kCorners);
  v.field("startAxis", startAxis, kAxes);
  v.field("cellSize", cellSize);
  v.field("spacing", spacing);
  v.field("constraint", constraint, kConstraints);
  v.field("constraintCount", constraintCount);
  if (v.reading()) constraintCount = std::max(1, constraintCount);
}

}  // namespace engine
