#pragma once
// Children in a grid of cells of `cellSize`, `spacing` apart, filled from `startCorner` along `startAxis`.
// The number of columns is fixed (FixedColumnCount), follows from a fixed number of rows (FixedRowCount), or
// is as many as fit the width (Flexible). Every child is sized to the cell.
#include "engine/core/Vector2.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // at least 1

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  void setLayoutHorizontal() override { setCellsAlongAxis(0); }
  void setLayoutVertical() override { setCellsAlongAxis(1); }
  void fields(FieldVisitor& v) override;

 private:
  void setCellsAlongAxis(int axis);
};

}  // namespace engine
