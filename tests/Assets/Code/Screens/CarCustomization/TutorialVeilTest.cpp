// The tutorial veil's pieces: they cover the rect except the holes, whether the holes overlap each other or
// reach past the rect's edges.
#include <gtest/gtest.h>

#include "Assets/Code/Screens/CarCustomization/TutorialVeil.hpp"

namespace {

using Assets::Code::Screens::CarCustomization::TutorialVeil;
using engine::Rect;

float area(const Rect& r) {
  return r.width * r.height;
}

TEST(TutorialVeil, PiecesCoverEverythingButTheHoles) {
  const Rect outer = Rect::minMax(0, 0, 100, 60);
  struct Case {
    const char* name;
    std::vector<Rect> holes;
    float holeArea;  // of the holes' union inside the rect
  };
  const std::vector<Case> cases{
      {"none", {}, 0},
      {"one inside", {Rect::minMax(10, 10, 30, 20)}, 200},
      {"two overlapping", {Rect::minMax(10, 10, 30, 30), Rect::minMax(20, 20, 40, 40)}, 700},
      {"past the edges (a hole scaled up)", {Rect::minMax(-500, -500, 50, 500)}, 3000},
      {"outside the rect", {Rect::minMax(200, 200, 220, 220)}, 0},
  };
  for (const auto& c : cases) {
    const auto pieces = TutorialVeil::piecesAround(outer, c.holes);
    float covered = 0;
    for (const auto& p : pieces) {
      covered += area(p);
      EXPECT_GE(p.xMin(), outer.xMin()) << c.name;
      EXPECT_LE(p.xMax(), outer.xMax()) << c.name;
      for (const auto& h : c.holes) EXPECT_FALSE(p.overlaps(h)) << c.name;
    }
    EXPECT_FLOAT_EQ(covered, area(outer) - c.holeArea) << c.name;
  }
}

}  // namespace
