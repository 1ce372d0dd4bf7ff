// Material effects done on the CPU: repeating textures cut at their seams, and the wind shader's sway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextureTiling.hpp"
#include "engine/render/TintCache.hpp"
#include "engine/render/WindSway.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine::testing {
namespace {

using MaterialEffects = RenderFixture;

// Left half red, right half green.
std::shared_ptr<Texture2D> halves() {
  auto t = std::make_shared<Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->setPixel(x, y, x < 4 ? Color::red() : Color::green());
  t->filterMode = FilterMode::Point;
  t->apply();
  return t;
}

MeshRenderer& addQuad(Engine& engine, float halfWidth, float uMax, std::shared_ptr<Texture2D> tex) {
  SceneObject& o = engine.createObject("Quad");
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices({{-halfWidth, -1, 0}, {-halfWidth, 1, 0}, {halfWidth, 1, 0}, {halfWidth, -1, 0}});
  mesh->setTriangles({0, 1, 2, 0, 2, 3});
  mesh->setUV({{0, 0}, {0, 1}, {uMax, 1}, {uMax, 0}});
  o.addComponent<MeshFilter>().setSharedMesh(mesh);
  auto& r = o.addComponent<MeshRenderer>();
  auto m = std::make_shared<Material>();
  m->setMainTexture(std::move(tex));
  r.setSharedMaterial(m);
  return r;
}

TEST_F(MaterialEffects, RepeatingTextureTilesAcrossAMesh) {
  addCamera();
  auto tex = halves();
  tex->wrapMode = TextureWrapMode::Repeat;
  addQuad(engine, 4, 4, tex);  // four repeats over 8 units: red, green, red, green, ... every unit
  frame();
  for (int i = 0; i < 8; ++i) {
    const float x = -4.0f + 0.5f + static_cast<float>(i);
    EXPECT_EQ(pixelAtWorld(x, 0), i % 2 == 0 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255)) << x;
  }
  // Without repeating, coordinates past the edge hold at it: the quad still draws, red at its left end
  // and green beyond the first repeat, and does not spoil the draws batched with it.
  tex->wrapMode = TextureWrapMode::Clamp;
  addQuad(engine, 1, 1, tex).transform().setPosition({0, 3, 0});
  frame();
  EXPECT_EQ(pixelAtWorld(-3.5f, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtWorld(2.5f, 0), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtWorld(-0.5f, 3), (Color32{255, 0, 0, 255}));
  tex->wrapMode = TextureWrapMode::Repeat;

  // Scrolling the texture by half a repeat swaps the colours.
  auto m = std::make_shared<Material>();
  m->setMainTexture(tex);
  m->setMainTextureOffset({0.5f, 0});
  engine.live<Renderer>().forEach([&](Renderer& r) { r.setSharedMaterial(m); });
  frame();
  EXPECT_EQ(pixelAtWorld(-3.5f, 0), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtWorld(-2.5f, 0), (Color32{255, 0, 0, 255}));
}

TEST(TextureTiling, CutsTrianglesIntoWholeTextureCells) {
  struct Case {
    const char* what;
    float u0, u1, v1;
    std::size_t triangles;  // at least; a cut cell is a fan of its corners
  };
  const Case cases[] = {
      {"inside one repeat", 0.1f, 0.9f, 1, 1},
      {"across one seam", 0.5f, 1.5f, 1, 2},
      {"across three repeats and two rows", 0.5f, 3.5f, 1.5f, 8},
  };
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> v(3);
    v[0] = SDL_Vertex{{0, 0}, {255, 255, 255, 255}, {c.u0, 0}};
    v[1] = SDL_Vertex{{100, 0}, {255, 255, 255, 255}, {c.u1, 0}};
    v[2] = SDL_Vertex{{0, 100}, {255, 255, 255, 255}, {c.u0, c.v1}};
    std::vector<int> idx{0, 1, 2};
    splitAtTextureSeams(v, idx, 200, 200);
    EXPECT_GE(idx.size() / 3, c.triangles) << c.what;
    double area = 0;
    for (std::size_t k = 0; k < idx.size(); k += 3) {
      const SDL_Vertex &a = v[idx[k]], &b = v[idx[k + 1]], &d = v[idx[k + 2]];
      for (const SDL_Vertex* p : {&a, &b, &d}) {
        EXPECT_GE(p->tex_coord.x, 0.0f) << c.what;
        EXPECT_LE(p->tex_coord.x, 1.0f) << c.what;
        EXPECT_GE(p->tex_coord.y, 0.0f) << c.what;
        EXPECT_LE(p->tex_coord.y, 1.0f) << c.what;
      }
      area += std::fabs((b.position.x - a.position.x) * (d.position.y - a.position.y) -
                        (d.position.x - a.position.x) * (b.position.y - a.position.y)) /
              2;
    }
    // The pieces cover the triangle exactly.
    EXPECT_NEAR(area, 5000.0, 1.0) << c.what;
  }
  // Off the target: dropped.
  std::vector<SDL_Vertex> v{SDL_Vertex{{-50, 0}, {}, {0, 0}}, SDL_Vertex{{-10, 0}, {}, {3, 0}},
                            SDL_Vertex{{-50, 9}, {}, {0, 1}}};
  std::vector<int> idx{0, 1, 2};
  splitAtTextureSeams(v, idx, 200, 200);
  EXPECT_TRUE(idx.empty());
}

// A rectangle whose texture runs along its axes is cut into one rectangle per texture cell (two triangles
// over its four corners, which the batch can copy), each showing the texture where the whole showed it.
TEST(TextureTiling, CutsAnAxisAlignedRectangleIntoOneRectanglePerCell) {
  struct Case {
    const char* what;
    float uLeft, uRight, vTop, vBottom;
    std::size_t cells;
  };
  const Case cases[] = {
      {"three repeats and a half, two rows", 0.5f, 4.0f, 0.25f, 1.75f, 8},
      {"mirrored", 3.5f, 0.5f, 0, 1, 4},
      {"inside one cell", 0.2f, 0.8f, 0.1f, 0.9f, 1},
  };
  const float x0 = 10, x1 = 150, y0 = 20, y1 = 90;
  for (const Case& c : cases) {
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> v{{{x0, y0}, white, {c.uLeft, c.vTop}},
                              {{x1, y0}, white, {c.uRight, c.vTop}},
                              {{x1, y1}, white, {c.uRight, c.vBottom}},
                              {{x0, y1}, white, {c.uLeft, c.vBottom}}};
    std::vector<int> idx{0, 1, 3, 1, 2, 3};
    splitAtTextureSeams(v, idx, 200, 200);
    ASSERT_EQ(idx.size(), 6 * c.cells) << c.what;
    double area = 0;
    for (std::size_t k = 0; k < idx.size(); k += 6) {
      float bx0 = 1e9f, bx1 = -1e9f, by0 = 1e9f, by1 = -1e9f;
      for (std::size_t i = k; i < k + 6; ++i) {
        const SDL_Vertex& p = v[idx[i]];
        bx0 = std::min(bx0, p.position.x), bx1 = std::max(bx1, p.position.x);
        by0 = std::min(by0, p.position.y), by1 = std::max(by1, p.position.y);
        // The whole's texture coordinate here, less whole repeats.
        const float u = c.uLeft + (p.position.x - x0) / (x1 - x0) * (c.uRight - c.uLeft);
        const float t = c.vTop + (p.position.y - y0) / (y1 - y0) * (c.vBottom - c.vTop);
        EXPECT_NEAR(u - p.tex_coord.x, std::round(u - p.tex_coord.x), 1e-4f) << c.what;
        EXPECT_NEAR(t - p.tex_coord.y, std::round(t - p.tex_coord.y), 1e-4f) << c.what;
        EXPECT_TRUE(p.tex_coord.x >= 0 && p.tex_coord.x <= 1 && p.tex_coord.y >= 0 && p.tex_coord.y <= 1)
            << c.what;
      }
      for (std::size_t i = k; i < k + 6; ++i) {
        const SDL_FPoint p = v[idx[i]].position;
        EXPECT_TRUE((p.x == bx0 || p.x == bx1) && (p.y == by0 || p.y == by1))
            << c.what << ": not a rectangle";
      }
      area += double(bx1 - bx0) * (by1 - by0);
    }
    EXPECT_NEAR(area, double(x1 - x0) * (y1 - y0), 1.0) << c.what;
  }
  // Two triangles on one side of the box share a side, not its diagonal: cut as triangles, covering only
  // what they cover.
  const SDL_Color white{255, 255, 255, 255};
  std::vector<SDL_Vertex> v{{{0, 0}, white, {0, 0}},
                            {{100, 0}, white, {2, 0}},
                            {{100, 100}, white, {2, 1}},
                            {{0, 100}, white, {0, 1}}};
  std::vector<int> idx{0, 1, 2, 0, 1, 3};
  splitAtTextureSeams(v, idx, 200, 200);
  double area = 0;
  for (std::size_t k = 0; k < idx.size(); k += 3) {
    const SDL_FPoint a = v[idx[k]].position, b = v[idx[k + 1]].position, d = v[idx[k + 2]].position;
    area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 10000.0, 1.0);
}

// The sway of one vertex: direction x weight x amplitude x 0.1 x (lean + sin(speed t + 2 pi (wave g + b))).
TEST(WindSway, OffsetsByWeightPhaseAndShift) {
  const WindSettings wind{3, 0, 1, 1, {1, 0}};
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    const char* what;
    Color32 code;
    WindSettings wind;
    float time;
    Vector2 want;
  };
  const Case cases[] = {
      {"the root does not move", {0, 128, 0, 0}, wind, 0.5f, {0, 0}},
      {"full weight at a quarter wave", {255, 0, 0, 0}, wind, pi / 6, {0.1f, 0}},
      {"half weight", {51, 0, 0, 0}, wind, pi / 6, {0.02f, 0}},
      {"the far side is half a wave on", {255, 255, 0, 0}, {3, 0, 0.5f, 1, {1, 0}}, pi / 6, {-0.1f, 0}},
      {"a shift of a quarter wave", {255, 0, 64, 0}, wind, 0, {0.1004f * 0.9999f, 0}},
      {"a steady lean", {255, 0, 0, 0}, {3, 2, 1, 1, {1, 0}}, 0, {0.2f, 0}},
      {"amplitude and an upward wind", {255, 0, 0, 0}, {3, 0, 1, 5, {0, 1}}, pi / 6, {0, 0.5f}},
      {"no wind", {255, 255, 255, 0}, WindSettings{}, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 d = windSwayOffset(c.code, c.wind, c.time);
    EXPECT_NEAR(d.x, c.want.x, 2e-3f) << c.what;
    EXPECT_NEAR(d.y, c.want.y, 2e-3f) << c.what;
  }
}

TEST(WindSway, SettingsComeFromTheMaterialAndTheBlockWins) {
  Material m(Shader::find("Sprites/Windy"));
  ASSERT_EQ(m.shader()->kind(), ShaderKind::Windy);
  m.setFloat("_speed", 3);
  m.setFloat("_amplitude", 2);
  m.setVector("_windDirection", {1, 0.5f, 0, 0});
  MaterialPropertyBlock b;
  b.setFloat("_amplitude", 4);
  const WindSettings w = WindSettings::of(&m, &b);
  EXPECT_EQ(w.speed, 3);
  EXPECT_EQ(w.amplitude, 4);
  EXPECT_EQ(w.sideWave, 0);
  EXPECT_EQ(w.direction, (Vector2{1, 0.5f}));
}

// A swayed mesh is drawn with its texture (its vertex colours are sway data) and moves with game time.
TEST_F(MaterialEffects, WindyMeshSwaysWithTime) {
  addCamera();
  auto& r = addQuad(engine, 0.5f, 1, solidTexture(4, 4, Color::green()));
  auto& mesh = *r.getComponent<MeshFilter>()->sharedMesh();
  // Top corners sway fully, bottom ones not at all.
  mesh.setColors(std::vector<Color32>{{0, 0, 0, 0}, {255, 0, 0, 0}, {255, 255, 0, 0}, {0, 255, 0, 0}});
  auto m = std::make_shared<Material>(Shader::find("Sprites/Windy"));
  m->setFloat("_speed", 0);
  m->setFloat("_constantStrength", 10);  // a steady lean of 1 unit to the right at the top
  m->setFloat("_amplitude", 1);
  m->setVector("_windDirection", {1, 0, 0, 0});
  MaterialPropertyBlock block;
  block.setTexture("_MainTex", solidTexture(4, 4, Color::green()));
  r.setSharedMaterial(m);
  r.setPropertyBlock(block);
  frame();
  // Leaning right: at the top the quad spans x 0.5..1.5, at the bottom -0.5..0.5.
  EXPECT_EQ(pixelAtWorld(1.2f, 0.9f), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtWorld(-0.3f, 0.9f), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(pixelAtWorld(-0.3f, -0.9f), (Color32{0, 255, 0, 255}));
}

// The alpha cut-out dissolves a sprite as "_Cutoff" rises: texels whose alpha is below it vanish, the rest
// show opaque.
TEST_F(MaterialEffects, AlphaCutoffDissolvesBelowTheCutoff) {
  addCamera(6.0f, Color::blue());
  auto& r = addSquare("Fading", {0, 0, 0}, Color::red(), 8.0f);
  auto tex = r.sprite()->texture();
  // Alpha rises from left (0.1) to right (0.9) in four columns.
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x)
      tex->setPixel(x, y, Color{1, 0, 0, 0.1f + 0.8f * (x * 4 / tex->width()) / 3.0f});
  tex->apply();
  auto m = std::make_shared<Material>(Shader::find("Sprites/Cutout"));
  r.setSharedMaterial(m);
  struct Case {
    float cutoff;
    bool shown[4];
  };
  const Case cases[] = {
      {0.0f, {true, true, true, true}},
      {0.3f, {false, true, true, true}},
      {0.6f, {false, false, true, true}},
      {0.95f, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    m->setFloat("_Cutoff", c.cutoff);
    frame();
    for (int col = 0; col < 4; ++col)
      EXPECT_EQ(pixelAtWorld(-3.0f + 2.0f * static_cast<float>(col), 0),
                c.shown[col] ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255))
          << "cutoff " << c.cutoff << " column " << col;
  }
  EXPECT_EQ(alphaCutout(Color32{9, 9, 9, 0}, 0), (Color32{9, 9, 9, 0}));
}

}  // namespace
}  // namespace engine::testing
