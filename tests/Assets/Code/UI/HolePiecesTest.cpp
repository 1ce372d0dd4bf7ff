// The pieces around holes: they cover the rect except the holes, whether the holes overlap each other or
// reach past the rect's edges.
#include <gtest/gtest.h>

#include "Assets/Code/UI/HolePieces.hpp"

namespace {

using Assets::Code::UI::piecesAround;
using engine::Rect;

float area(const Rect& r) {
  return r.width * r.height;
}

TEST(HolePieces, PiecesCoverEverythingButTheHoles) {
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
    const auto pieces = piecesAround(outer, c.holes);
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

// A piece's quad carries each texture coordinate to its own corner: a swapped one flips or smears the
// picture under the shade.
TEST(HolePieces, APieceIsAQuadWithItsTextureCornersAtItsOwnCorners) {
  engine::VertexHelper vh;
  Assets::Code::UI::addPiece(vh, Rect::minMax(10, 20, 30, 60), {1, 2, 3, 4}, {0.25f, 0.5f}, {0.75f, 1});
  Assets::Code::UI::addPiece(vh, Rect::minMax(0, 0, 1, 1), {}, {0, 0}, {1, 1});
  ASSERT_EQ(vh.currentVertCount(), 8);
  for (int i = 0; i < 4; ++i) {
    const auto& v = vh.vertices()[i];
    EXPECT_FLOAT_EQ(v.uv0.x, v.position.x == 10 ? 0.25f : 0.75f) << i;
    EXPECT_FLOAT_EQ(v.uv0.y, v.position.y == 20 ? 0.5f : 1.0f) << i;
    EXPECT_EQ(v.color.a, 4);
  }
  // Two triangles a quad, the second quad's on its own vertices.
  EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

}  // namespace
