// Terrains built along paths: the collider on the curve, rebuilding once per frame, the meshes, and a
// picture of a meadow for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainCurve.hpp"
#include "engine/terrain/TerrainPath.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine::testing {
namespace {

// Rolling ground: a point every 2 units, left to right.
std::vector<Vector2> hills(int count, float step = 2.0f) {
  std::vector<Vector2> pts;
  for (int i = 0; i < count; ++i) {
    const float x = -8.0f + step * static_cast<float>(i);
    pts.push_back({x, 1.5f * std::sin(x * 0.6f) + 0.5f * std::sin(x * 1.3f)});
  }
  return pts;
}

// The distance from `p` to the polyline `line`.
float distanceToPolyline(Vector2 p, const std::vector<Vector2>& line) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector2 a = line[i], d = line[i + 1] - a;
    const float len2 = d.x * d.x + d.y * d.y;
    const float t = len2 > 0 ? std::clamp(((p - a).x * d.x + (p - a).y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, Vector2::distance(p, a + d * t));
  }
  return best;
}

class TerrainTest : public ::testing::Test {
 protected:
  TerrainTest() { engine.scenes().createScene("Test"); }

  Terrain2D& makeTerrain(std::vector<Vector2> pts, Vector3 at = {}) {
    SceneObject& o = engine.createObject("Ground");
    o.transform().setPosition(at);
    auto& t = o.addComponent<Terrain2D>();
    t.setPoints(std::move(pts));
    return t;
  }
  void frame() { engine.tick(0.02f); }

  Engine engine;
};

// The collider follows the smoothed curve: with 8 segments per span of 2 units its chords stay within
// 0.02 units of the exact spline, and a ray cast down onto it meets the spline within 0.03 units.
TEST_F(TerrainTest, ColliderFollowsTheCurveWithinTolerance) {
  constexpr float kChordTolerance = 0.02f, kRayTolerance = 0.03f;
  const auto pts = hills(9);
  const Vector3 at{3, -1, 0};
  Terrain2D& t = makeTerrain(pts, at);
  t.setSegmentsPerSpan(8);
  frame();
  ChainCollider2D* chain = t.collider();
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->points(), t.curve());
  EXPECT_EQ(t.curve().size(), 8u * 8u + 1u);

  for (int seg = 0; seg + 1 < static_cast<int>(pts.size()); ++seg)
    for (int k = 0; k <= 40; ++k) {
      const Vector2 exact = hermitePoint(pts, seg, static_cast<float>(k) / 40.0f);
      ASSERT_LT(distanceToPolyline(exact, chain->points()), kChordTolerance) << seg << " " << k;
    }
  // Through Box2D, in the world: the terrain sits at `at`.
  for (float x = -7.5f; x < 7.5f; x += 0.37f) {
    RaycastHit2D hit = Physics2D::raycast({x + at.x, 10}, {0, -1}, 30);
    ASSERT_TRUE(hit) << x;
    // The spline's height at this x, by bisection on the span holding it (x grows along these hills).
    const int seg = std::clamp(static_cast<int>((x + 8.0f) / 2.0f), 0, 7);
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
      const float mid = (lo + hi) / 2;
      (hermitePoint(pts, seg, mid).x < x ? lo : hi) = mid;
    }
    EXPECT_NEAR(hit.point.y, hermitePoint(pts, seg, lo).y + at.y, kRayTolerance) << x;
    // One-sided ground: solid from above, so the hit faces up.
    EXPECT_GT(hit.normal.y, 0.0f) << x;
  }
}

// However many changes a frame brings, the terrain rebuilds once, in that frame; no change, no rebuild.
TEST_F(TerrainTest, RebuildsOncePerFrameWhateverTheEdits) {
  Terrain2D& t = makeTerrain(hills(6));
  frame();
  struct Case {
    const char* what;
    void (*edit)(Terrain2D&);
    std::uint64_t rebuildsInFrame;
  };
  const Case cases[] = {
      {"no edit", [](Terrain2D&) {}, 0},
      {"one point moved",
       [](Terrain2D& t) {
         t.path().setPoint(2, {0, 3});
       },
       1},
      {"fifty points moved",
       [](Terrain2D& t) {
         for (int i = 0; i < 50; ++i) t.path().setPoint(i % 6, {-8.0f + 2.0f * (i % 6), 0.01f * i});
       },
       1},
      {"path, colour, bottom and style together",
       [](Terrain2D& t) {
         t.path().addPoint({5, 0});
         t.setVertexColor(Color::red());
         t.setFillBottom(-9);
         t.setStyle(std::make_shared<TerrainStyle>());
       },
       1},
      {"the path replaced twice", [](Terrain2D& t) { t.setPoints(hills(4)), t.setPoints(hills(7)); }, 1},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = t.rebuildCount();
    c.edit(t);
    EXPECT_EQ(t.isDirty(), c.rebuildsInFrame > 0) << c.what;
    frame();
    EXPECT_EQ(t.rebuildCount() - before, c.rebuildsInFrame) << c.what;
    EXPECT_FALSE(t.isDirty()) << c.what;
    EXPECT_EQ(t.collider()->points(), t.curve()) << c.what;
  }
  // The last edit is what was built.
  EXPECT_EQ(t.path().pointCount(), 7);
  // An explicit rebuild happens at once, and leaves nothing for the frame.
  t.path().setPoint(0, {-9, 0});
  t.rebuild();
  EXPECT_EQ(t.curve().front(), (Vector2{-9, 0}));
  const std::uint64_t after = t.rebuildCount();
  frame();
  EXPECT_EQ(t.rebuildCount(), after);
}

// Counts the contacts a resting box begins.
struct Touches : Component {
  int enters = 0;
  void onCollisionEnter2D(const Collision2D&) override { ++enters; }
};

// A colour change (a fade runs one every frame) redoes the meshes but leaves the collider's shape alone, so
// what rests on the ground stays in contact; a path change or a full rebuild makes the shape anew.
TEST_F(TerrainTest, OnlyWhatChangedIsRebuilt) {
  Terrain2D& t = makeTerrain({{-10, 0}, {0, 0}, {10, 0}});
  SceneObject& box = engine.createObject("Box");
  box.transform().setPosition({0, 0.6f, 0});
  box.addComponent<Rigidbody2D>();
  box.addComponent<BoxCollider2D>();
  auto& touches = box.addComponent<Touches>();
  for (int i = 0; i < 50; ++i) frame();
  ASSERT_EQ(touches.enters, 1);

  for (int i = 0; i < 10; ++i) {
    t.setVertexColor(Color{1, 0.1f * static_cast<float>(i), 0, 1});
    frame();
  }
  EXPECT_EQ(touches.enters, 1);
  EXPECT_EQ(t.fillMesh().colors32().front(), (Color32{255, 230, 0, 255}));

  t.rebuild(true);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(touches.enters, 2);
  t.path().setPoint(0, {-11, 0});
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(touches.enters, 3);

  // No collider wanted: the terrain's chain is switched off, and back on when wanted again.
  ChainCollider2D* chain = t.collider();
  t.setCreateCollider(false);
  frame();
  EXPECT_FALSE(chain->enabled());
  EXPECT_FALSE(Physics2D::raycast({5, 10}, {0, -1}, 30));
  t.setCreateCollider(true);
  frame();
  EXPECT_TRUE(chain->enabled());
  EXPECT_TRUE(Physics2D::raycast({5, 10}, {0, -1}, 30));
}

TEST_F(TerrainTest, MeshesFillDownToTheBottomAndRunTheEdgeAlongTheTop) {
  Terrain2D& t = makeTerrain({{0, 0}, {4, 2}, {8, 0}});
  t.setSegmentsPerSpan(1);
  t.setFillBottom(-3);
  auto style = std::make_shared<TerrainStyle>();
  style->fillTileSize = {2, 2};
  style->edgeTexture = solidTexture(4, 4, Color::green());
  style->edgeWidth = 1;
  style->edgeOffset = 0.5f;
  style->edgeTileLength = 4;
  style->capTexture = solidTexture(4, 4, Color::green());
  style->capLength = 0.5f;
  t.setStyle(style, true);

  const Mesh& fill = t.fillMesh();
  ASSERT_EQ(fill.vertexCount(), 6);
  EXPECT_EQ(fill.vertices()[1], (Vector3{0, -3, 0}));
  EXPECT_EQ(fill.vertices()[2], (Vector3{4, 2, 0}));
  EXPECT_EQ(fill.triangles().size(), 12u);
  // World-space texture coordinates, one repeat per 2 units.
  EXPECT_EQ(fill.uv()[2], (Vector2{2, 1}));
  EXPECT_EQ(fill.bounds().min(), (Vector3{0, -3, 0}));

  const Mesh& edge = t.edgeMesh();
  ASSERT_EQ(edge.vertexCount(), 6);
  // At the ends the strip stands on the path's normal, from the path (offset - width / 2) outwards.
  const Vector2 n = Vector2{-2, 4}.normalized();
  EXPECT_NEAR(edge.vertices()[0].x, 0, 1e-5f);
  EXPECT_NEAR(edge.vertices()[1].x, n.x, 1e-5f);
  EXPECT_NEAR(edge.vertices()[1].y, n.y, 1e-5f);
  // Along the path the texture repeats every 4 units of length.
  EXPECT_NEAR(edge.uv()[2].x, std::sqrt(20.0f) / 4, 1e-5f);
  EXPECT_EQ(edge.uv()[3].y, 1.0f);
  // The peak is mitred: its outer vertex sits straight above it, as far as the strip is wide at its
  // slanted sides.
  EXPECT_NEAR(edge.vertices()[3].x, 4, 1e-5f);
  EXPECT_NEAR(edge.vertices()[3].y, 2 + 1 / n.y, 1e-5f);
  // Two caps of four corners, reaching 0.5 past each end.
  ASSERT_EQ(t.capMesh().vertexCount(), 8);
  EXPECT_LT(t.capMesh().bounds().min().x, -0.4f);
  EXPECT_GT(t.capMesh().bounds().max().x, 8.4f);

  // Fewer than two points: nothing to build, no collider.
  t.setPoints({{1, 1}});
  frame();
  EXPECT_EQ(t.fillMesh().vertexCount(), 0);
  EXPECT_EQ(t.edgeMesh().vertexCount(), 0);
  EXPECT_FALSE(t.collider()->enabled());
}

// A terrain joined on to another lays its edge from a start offset; the point of its curve nearest a world
// point says where along the edge that point lies.
TEST_F(TerrainTest, EdgeStartsWhereToldAndPointsAreFoundAlongTheCurve) {
  Terrain2D& t = makeTerrain({{0, 0}, {4, 0}, {4, 3}}, {3, -1, 0});
  t.setSegmentsPerSpan(1);
  auto style = std::make_shared<TerrainStyle>();
  style->edgeTexture = Texture2D::whiteTexture();
  style->edgeTileLength = 2;
  t.setStyle(style, true);
  EXPECT_EQ(t.edgeMesh().uv()[0].x, 0.0f);
  t.setEdgeStart(0.5f);
  EXPECT_TRUE(t.isDirty());
  frame();
  EXPECT_FLOAT_EQ(t.edgeMesh().uv()[0].x, 0.25f);
  EXPECT_FLOAT_EQ(t.edgeMesh().uv()[2].x, 2.25f);
  EXPECT_FLOAT_EQ(t.edgeMesh().uv()[4].x, 3.75f);

  struct Case {
    Vector3 world;
    float along, gap;
  };
  const Case cases[] = {
      {{5, -0.7f, 0}, 2, 0.3f},  // above the first span
      {{8, 0.5f, 0}, 5.5f, 1},   // beside the second
      {{1, -1, 0}, 0, 2},        // before the start
      {{7, 3, 0}, 7, 1},         // past the end
  };
  for (const Case& c : cases) {
    const Terrain2D::CurveSpot spot = t.nearestOnCurve(c.world);
    EXPECT_NEAR(spot.along, c.along, 1e-5f) << c.world.x << ", " << c.world.y;
    EXPECT_NEAR(spot.gap, c.gap, 1e-5f) << c.world.x << ", " << c.world.y;
  }

  // Asked right after a path edit, it measures the new curve; the meshes and collider still follow it.
  t.path().setPoint(2, {8, 0});
  EXPECT_NEAR(t.nearestOnCurve({11, -1, 0}).along, 8, 1e-5f);
  EXPECT_TRUE(t.isDirty());
  frame();
  EXPECT_EQ(t.collider()->points(), t.curve());
  EXPECT_FLOAT_EQ(t.edgeMesh().uv()[4].x, 4.25f);

  // Without a curve there is nothing near.
  t.setPoints({});
  EXPECT_TRUE(std::isinf(t.nearestOnCurve({0, 0, 0}).gap));
}

// The strip's ends stand on the end spans' normals, or upright when the ground is joined there, keeping the
// strip as wide across its slope.
TEST_F(TerrainTest, JoinedEdgeEndsAreCutUpright) {
  Terrain2D& t = makeTerrain({{0, 0}, {2, 1}});
  t.setSegmentsPerSpan(1);
  auto style = std::make_shared<TerrainStyle>();
  style->edgeTexture = Texture2D::whiteTexture();
  style->edgeWidth = 1;
  style->edgeOffset = 0.5f;
  t.setStyle(style, true);
  const Vector2 n = Vector2{-1, 2}.normalized();
  struct Case {
    bool atStart, atEnd;
    Vector3 startOuter, endOuter;
  };
  const Vector3 slanted0{n.x, n.y, 0}, slanted1{2 + n.x, 1 + n.y, 0};
  const Vector3 upright0{0, 1 / n.y, 0}, upright1{2, 1 + 1 / n.y, 0};
  for (const Case& c : {Case{false, false, slanted0, slanted1}, Case{true, false, upright0, slanted1},
                        Case{false, true, slanted0, upright1}}) {
    t.setUprightEdgeEnds(c.atStart, c.atEnd);
    frame();
    const auto& v = t.edgeMesh().vertices();
    EXPECT_NEAR(Vector3::distance(v[1], c.startOuter), 0, 1e-5f) << c.atStart << c.atEnd;
    EXPECT_NEAR(Vector3::distance(v[3], c.endOuter), 0, 1e-5f) << c.atStart << c.atEnd;
    EXPECT_EQ(v[0], (Vector3{0, 0, 0}));  // the inner side lies on the path
  }
  // A cliff's end keeps its normal: upright would stretch it without end.
  t.setPoints({{0, 0}, {0.1f, -3}});
  t.setUprightEdgeEnds(true, true);
  frame();
  EXPECT_LT(t.edgeMesh().vertices()[1].y, 0.1f);
}

// --- the picture -------------------------------------------------------------------------------------------

// Soft earth: warm brown with round, lighter pebbles; seamless when repeated.
std::shared_ptr<Texture2D> earthTexture() {
  auto t = std::make_shared<Texture2D>(64, 64);
  const int pebbles[][3] = {{10, 12, 4}, {40, 8, 3}, {28, 34, 5}, {54, 40, 3}, {12, 50, 3}, {46, 58, 4}};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float wave = 0.5f + 0.5f * std::sin(x * 0.196f) * std::sin(y * 0.196f);
      Color c{0.84f - 0.06f * wave, 0.55f - 0.05f * wave, 0.30f, 1};
      for (const auto& p : pebbles) {
        const int dx = std::min(std::abs(x - p[0]), 64 - std::abs(x - p[0]));
        const int dy = std::min(std::abs(y - p[1]), 64 - std::abs(y - p[1]));
        if (dx * dx + dy * dy <= p[2] * p[2]) c = Color{0.96f, 0.76f, 0.50f, 1};
      }
      t->setPixel(x, y, c);
    }
  t->apply();
  return t;
}

// Grass: a bright green band with round scallops along its outer edge; transparent above them.
std::shared_ptr<Texture2D> grassTexture() {
  auto t = std::make_shared<Texture2D>(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      // Four half-discs of radius 8 on a band 22 texels deep.
      const float cx = 8.0f + 16.0f * std::floor(x / 16.0f), dx = x + 0.5f - cx;
      const float top = 22.0f + std::sqrt(std::max(0.0f, 64.0f - dx * dx)) * 0.9f;
      Color c = Color::clear();
      if (y < top) c = y < 5 ? Color{0.33f, 0.70f, 0.22f, 1} : Color{0.47f, 0.85f, 0.27f, 1};
      if (y < top && y >= top - 3) c = Color{0.66f, 0.95f, 0.40f, 1};
      t->setPixel(x, y, c);
    }
  t->apply();
  return t;
}

// A rounded end of the grass: u 0 is the tip.
std::shared_ptr<Texture2D> grassCapTexture() {
  auto t = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = 32.0f - x, dy = y - 13.0f;
      const bool inside = dx * dx + dy * dy <= 196.0f || (x >= 18 && y < 27);
      t->setPixel(x, y, inside ? Color{0.47f, 0.85f, 0.27f, 1} : Color::clear());
    }
  t->apply();
  return t;
}

class TerrainPicture : public RenderFixture {
 protected:
  TerrainPicture() : RenderFixture(480, 270) {}
};

TEST_F(TerrainPicture, MeadowWithGrassEdge) {
  addCamera(5.0f, Color{0.55f, 0.82f, 1.0f, 1});
  SceneObject& o = engine.createObject("Meadow");
  auto& t = o.addComponent<Terrain2D>();
  t.setPoints({{-7.5f, -1.5f}, {-5, -0.5f}, {-2.5f, 1.2f}, {0, 0.2f}, {2, -1.2f}, {4.5f, 0.8f}, {7, 1.8f}});
  t.setSegmentsPerSpan(10);
  t.setFillBottom(-6);
  auto style = std::make_shared<TerrainStyle>();
  style->fillTexture = earthTexture();
  style->fillTileSize = {1.6f, 1.6f};
  style->edgeTexture = grassTexture();
  style->edgeWidth = 0.9f;
  style->edgeOffset = 0.15f;
  style->edgeTileLength = 1.8f;
  style->capTexture = grassCapTexture();
  style->capLength = 0.45f;
  t.setStyle(style);
  frame();
  render->screenshot(testOut() + "/terrain_meadow.png");
  frame();

  auto near = [](Color32 a, Color32 b) {
    return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
  };
  const Color32 sky = Color32::fromColor(Color{0.55f, 0.82f, 1.0f, 1});
  // Sky above the ground, earth well under it, grass on the surface.
  EXPECT_TRUE(near(pixelAtWorld(0, 3.5f), sky));
  const Color32 earth = pixelAtWorld(0, -3);
  EXPECT_GT(earth.r, earth.b + 60);
  EXPECT_GT(earth.r, earth.g);
  const Color32 grass = pixelAtWorld(0, 0.45f);
  EXPECT_GT(grass.g, grass.r + 60);
  EXPECT_GT(grass.g, grass.b + 60);
  // Left of the path's first point the cap ends the grass; beyond it is sky.
  EXPECT_TRUE(near(pixelAtWorld(-8.3f, -1.3f), sky));
}

// The fill is drawn as steps (each slab of columns down to its lowest top, one rectangle under that): it must
// cover exactly the pixels its columns cover, wherever the view falls on the ground, with far fewer triangles
// once the texture's seams cut them.
TEST_F(TerrainPicture, AFillDrawnInStepsCoversWhatItsColumnsCover) {
  Camera& camera = addCamera(5.0f, Color{0.55f, 0.82f, 1.0f, 1});
  SceneObject& o = engine.createObject("Hills");
  auto& t = o.addComponent<Terrain2D>();
  t.setPoints(hills(20));  // x from -8 to 30
  t.setSegmentsPerSpan(10);
  t.setFillBottom(-6);
  auto style = std::make_shared<TerrainStyle>();
  style->fillTexture = solidTexture(16, 16, Color{0.8f, 0.5f, 0.3f, 1});
  style->fillTexture->wrapMode = TextureWrapMode::Repeat;
  style->fillTileSize = {1.6f, 1.6f};
  t.setStyle(style);
  frame();

  // The same mesh drawn as it is, column by column.
  SceneObject& columns = engine.createObject("Columns");
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices(t.fillMesh().vertices());
  mesh->setTriangles(t.fillMesh().triangles());
  mesh->setUV(t.fillMesh().uv());
  mesh->setColors(t.fillMesh().colors32());
  mesh->recalculateBounds();
  columns.addComponent<MeshFilter>().setSharedMesh(mesh);
  auto& plain = columns.addComponent<MeshRenderer>();
  auto material = std::make_shared<Material>();
  material->setMainTexture(style->fillTexture);
  plain.setSharedMaterial(material);

  // The view on the middle of the ground, on its right end, and on its left end with sky beside it.
  for (float x : {4.0f, 25.0f, -9.0f}) {
    camera.transform().setPosition({x, 0, -10});
    plain.setEnabled(false);
    t.setEnabled(true);
    frame();
    const PixelBuffer stepped = render->readScreen();
    const int steppedTriangles = render->lastFrame().triangles;
    t.setEnabled(false);
    plain.setEnabled(true);
    frame();
    const PixelBuffer reference = render->readScreen();
    const int referenceTriangles = render->lastFrame().triangles;
    int differing = 0;
    for (int y = 0; y < reference.height; ++y)
      for (int px = 0; px < reference.width; ++px)
        if (std::memcmp(stepped.at(px, y), reference.at(px, y), 4) != 0) ++differing;
    // SDL's software rasterizer leaves a pixel out here and there along edges that two triangles share (in
    // the columns as in the steps, at other places); the GL rasterizer is exact.
    const int slack = render->batch().software() ? reference.width * reference.height / 2000 : 0;
    EXPECT_LE(differing, slack) << "view at " << x;
    EXPECT_LT(steppedTriangles * 2, referenceTriangles) << "view at " << x;
  }
}

}  // namespace
}  // namespace engine::testing
