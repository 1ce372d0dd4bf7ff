// Renderer module end to end: cameras, sorting, culling, render textures, materials, overlay passes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SortingLayer.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine::testing {
namespace {

using Rendering = RenderFixture;

// On the 160x120 screen a half height of 6 units gives 120 / 12 = 10 pixels per unit. World (2, 1)
// therefore lands near x = 80 + 20 = 100 and 60 + 10 = 70 from the bottom, which pixelAtWorld
// turns into row 119 - 70 = 49 from the top.
TEST_F(Rendering, DrawsASpriteWhereTheCameraProjectsIt) {
  addCamera(6.0f, Color{0, 0, 1, 1});
  addSquare("Red", {2, 1, 0}, Color::red());
  frame();
  EXPECT_EQ(pixelAtWorld(2, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtWorld(-2, -1), (Color32{0, 0, 255, 255}));  // background
  EXPECT_EQ(render->lastFrame().cameras, 1);
  EXPECT_EQ(render->lastFrame().renderers, 1);
  EXPECT_TRUE(Camera::main() != nullptr);
}

TEST_F(Rendering, FlipsMirrorAboutThePivot) {
  addCamera();
  auto& r = addSquare("Half", {0, 0, 0}, Color::red(), 4.0f);
  auto tex = r.sprite()->texture();
  // The 4-unit square has a 40x40 texture, so columns 20 to 39 turn green. With the pivot in the
  // middle, world x below 0 shows red and x above 0 shows green until something mirrors it.
  for (int y = 0; y < tex->height(); ++y)
    for (int x = tex->width() / 2; x < tex->width(); ++x) tex->setPixel(x, y, Color::green());
  tex->apply();
  struct Case {
    bool flipX, flipY;
    // Expected colour at (-1, 0.5), left of the pivot. Each column has a single colour from top to
    // bottom, so flipX alone decides it; the flipY cases check that a vertical flip doesn't swap
    // the sides too.
    Color32 left;
  };
  for (const Case& c : {Case{false, false, {255, 0, 0, 255}}, Case{true, false, {0, 255, 0, 255}},
                        Case{false, true, {255, 0, 0, 255}}, Case{true, true, {0, 255, 0, 255}}}) {
    r.flipX = c.flipX;
    r.flipY = c.flipY;
    frame();
    EXPECT_EQ(pixelAtWorld(-1, 0.5f), c.left) << c.flipX << c.flipY;
  }
  // Rotated sprites take the general triangle path.
  r.flipX = r.flipY = false;
  // Half a turn about z brings the texture's point (1, -0.5) to the probe at (-1, 0.5), so the
  // green half shows there with both flips off.
  r.transform().setEulerAngles({0, 0, 180});
  frame();
  EXPECT_EQ(pixelAtWorld(-1, 0.5f), (Color32{0, 255, 0, 255}));
}

TEST_F(Rendering, SortsByLayerThenOrderThenDistance) {
  // The order of the names is the drawing order: a later name is drawn over an earlier one.
  SortingLayer::define({"Back", "Default", "Front"});
  addCamera();
  // Both squares are centred on x = y = 0 and overlap fully, so the pixel in the middle shows
  // whichever was drawn last. The camera stands at z = -10, so the smaller z is the nearer one.
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aOnTop;
  };
  const Case cases[] = {
      {"later layer wins over order", "Front", -5, 0, "Default", 100, 0, true},
      {"earlier layer loses whatever z", "Back", 0, -5, "Default", 0, 5, false},
      {"higher order wins on a layer", "Default", 2, 5, "Default", 1, -5, true},
      {"nearer wins at equal order", "Default", 0, -1, "Default", 0, 1, true},
      {"farther loses at equal order", "Default", 0, 3, "Default", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& a = addSquare("A", {0, 0, c.zA}, Color::red());
    auto& b = addSquare("B", {0, 0, c.zB}, Color::green());
    a.setSortingLayerName(c.layerA);
    a.setSortingOrder(c.orderA);
    b.setSortingLayerName(c.layerB);
    b.setSortingOrder(c.orderB);
    frame();
    EXPECT_EQ(pixelAtWorld(0, 0), c.aOnTop ? (Color32{255, 0, 0, 255}) : (Color32{0, 255, 0, 255}));
    // Each case builds its own pair, so this one has to be gone before the next frame or it would
    // still compete for the same pixel.
    a.sceneObject().destroyImmediate();
    b.sceneObject().destroyImmediate();
  }
  // The layer list is set through a static call, not on this fixture's engine, so the test
  // replaces its three names before it ends.
  SortingLayer::define({});
}

// From the camera at z = -10, the red square at (0, 0, 1) has view depth 11 and distance 11. The
// green one at (5, 0, 0.5) has depth 10.5 but distance sqrt(25 + 110.25), about 11.63. Sorting by
// depth puts green on top, sorting by distance puts red on top.
TEST_F(Rendering, TransparencySortModeMeasuresTheDistance) {
  // A wide red square straight ahead and a green one off to the side slightly nearer in view depth but
  // farther in straight-line distance: the mode decides which one is drawn over the other.
  struct Case {
    const char* what;
    bool orthographic;
    TransparencySortMode mode;
    // Takes effect in the CustomAxis cases, where the position along the axis is the sort key.
    // Along (1, 0, 0) green is at 5 and red at 0, so green is drawn first and covered; along (-1,
    // 0, 0) the keys are -5 and 0 and the order turns round.
    Vector3 axis;
    bool greenOnTop;
  };
  const Case cases[] = {
      {"default on an orthographic camera: view depth", true, TransparencySortMode::Default, {0, 0, 1}, true},
      {"orthographic: view depth", true, TransparencySortMode::Orthographic, {0, 0, 1}, true},
      {"perspective: straight-line distance", true, TransparencySortMode::Perspective, {0, 0, 1}, false},
      {"custom axis: the larger x drawn first", true, TransparencySortMode::CustomAxis, {1, 0, 0}, false},
      {"custom axis reversed", true, TransparencySortMode::CustomAxis, {-1, 0, 0}, true},
      {"default on a perspective camera: distance", false, TransparencySortMode::Default, {0, 0, 1}, false},
  };
  Camera& cam = addCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam.orthographic = c.orthographic;
    cam.transparencySortMode = c.mode;
    cam.transparencySortAxis = c.axis;
    // Twelve units wide, so red lies behind the probe in both projections: in perspective its edge
    // is at 6 / 11 = 0.545 from the axis, beyond the probe's 5 / 10.5 = 0.476.
    auto& wide = addSquare("Wide", {0, 0, 1}, Color::red(), 12.0f);
    auto& side = addSquare("Side", {5, 0, 0.5f}, Color::green(), 4.0f);
    frame();
    // pixelAtWorld projects points at z = 0, which in perspective would miss the green square's
    // centre at z = 0.5, so the point is projected here with its real depth.
    const Vector3 s = cam.worldToScreenPoint({5, 0, 0.5f});
    EXPECT_EQ(pixel(static_cast<int>(s.x), render->device().height() - 1 - static_cast<int>(s.y)),
              c.greenOnTop ? (Color32{0, 255, 0, 255}) : (Color32{255, 0, 0, 255}));
    wide.sceneObject().destroyImmediate();
    side.sceneObject().destroyImmediate();
  }
}

TEST_F(Rendering, CullingMaskAndCameraDepthOrder) {
  Camera& low = addCamera(6.0f, Color{0, 0, 1, 1});
  // The mask holds one bit per object layer: bit 0 lets this camera draw layer 0 and nothing else.
  low.cullingMask = 1u << 0;
  // A second camera drawn later (higher depth) over the right half only, seeing only layer 5.
  SceneObject& o = engine.createObject("Second");
  o.transform().setPosition({0, 0, -10});
  Camera& high = o.addComponent<Camera>();
  high.orthographicSize = 6.0f;
  high.depth = 1;
  high.cullingMask = 1u << 5;
  // The rect is in fractions of the screen: x from 0.5 with width 0.5 covers pixel columns 80 to
  // 159.
  high.rect = Rect(0.5f, 0, 0.5f, 1);
  high.backgroundColor = Color{1, 1, 0, 1};

  auto& onDefault = addSquare("OnDefault", {-3, 0, 0}, Color::red());
  auto& onFive = addSquare("OnFive", {-3, 3, 0}, Color::green());
  onFive.sceneObject().setLayer(5);
  (void)onDefault;
  frame();
  const int w = render->device().width(), h = render->device().height();
  // Both probes are at x = 80 - 30 = 50, in the left half that the second camera never clears, so
  // they show what the first camera alone drew. The later probe at (120, 60) is the middle of the
  // second view, clear of the green square at (-3, 3).
  Vector3 red = low.worldToScreenPoint({-3, 0, 0});
  Vector3 green = low.worldToScreenPoint({-3, 3, 0});
  EXPECT_EQ(pixel(int(red.x), h - 1 - int(red.y)), (Color32{255, 0, 0, 255}));
  // Layer 5 is not in the first camera's mask.
  EXPECT_EQ(pixel(int(green.x), h - 1 - int(green.y)), (Color32{0, 0, 255, 255}));
  // The second camera cleared its half after the first drew.
  EXPECT_EQ(pixel(w * 3 / 4, h / 2), (Color32{255, 255, 0, 255}));
  EXPECT_EQ(render->lastFrame().cameras, 2);
}

TEST_F(Rendering, RendersIntoATextureAndReadsItBack) {
  Camera& cam = addCamera(6.0f, Color{0, 0, 0, 1});
  addSquare("Red", {0, 0, 0}, Color::red(), 4.0f);
  // The usual capture sequence: borrow a target, render the camera into it, read it into a texture.
  auto rt = RenderTexture::getTemporary(64, 48);
  // The target is set just for this one render and taken off again, so the camera goes back to
  // drawing on the screen.
  cam.targetTexture = rt;
  cam.render();
  cam.targetTexture = nullptr;
  // readPixels takes its pixels from the active render texture, which is shared state, so the
  // previous one is kept and put back after the read.
  auto previous = RenderTexture::active();
  RenderTexture::setActive(rt);
  Texture2D tex(64, 48, TextureFormat::RGB24);
  tex.readPixels(Rect(0, 0, 64, 48), 0, 0);
  tex.apply();
  RenderTexture::setActive(previous);
  RenderTexture::releaseTemporary(rt);

  // At 48 pixels for 12 units there are 4 pixels per unit: the 4-unit square covers columns 24 to
  // 39 and rows 16 to 31. The centre is red and (2, 2) is background.
  EXPECT_EQ(tex.getPixel32(32, 24), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(tex.getPixel32(2, 2), (Color32{0, 0, 0, 255}));
  // Bottom-left origin: a square centred in the view is symmetric, so probe an off-centre one.
  SpriteRenderer& up = addSquare("Up", {0, 4, 0}, Color::green(), 2.0f);
  (void)up;
  cam.targetTexture = rt;
  cam.render();
  cam.targetTexture = nullptr;
  RenderTexture::setActive(rt);
  tex.readPixels(Rect(0, 0, 64, 48), 0, 0);
  RenderTexture::setActive(nullptr);
  // World y = 4 is 24 + 16 = 40 rows up from the bottom. Row 7 is its mirror image (47 - 40), so a
  // read that came out upside down would fail both checks.
  EXPECT_EQ(tex.getPixel32(32, 40), (Color32{0, 255, 0, 255}));  // near the top
  EXPECT_EQ(tex.getPixel32(32, 7), (Color32{0, 0, 0, 255}));
}

TEST_F(Rendering, MaterialInstancesPropertyBlocksAndTwoColourTint) {
  addCamera();
  auto shared = std::make_shared<Material>(Shader::find("Sprites/Default"));
  auto& a = addSquare("A", {-3, 0, 0}, Color::white());
  auto& b = addSquare("B", {3, 0, 0}, Color::white());
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);
  // Changing one renderer's own material leaves the shared one alone.
  a.material()->setColor(Color{1, 0, 0, 1});
  EXPECT_NE(a.sharedMaterial(), shared);
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(a.material(), a.sharedMaterial());  // made once
  frame();
  EXPECT_EQ(pixelAtWorld(-3, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtWorld(3, 0), (Color32{255, 255, 255, 255}));

  MaterialPropertyBlock block;
  block.setColor("_Color", Color{0, 1, 0, 1});
  // The block overrides the colour for this renderer alone, over the white of the shared material
  // it still uses.
  b.setPropertyBlock(block);
  frame();
  EXPECT_EQ(pixelAtWorld(3, 0), (Color32{0, 255, 0, 255}));

  // Two-colour tint: a mid-grey part with a blue overlay becomes blue, halved by the multiply colour.
  auto tint = std::make_shared<Material>(Shader::find("Sprites/TwoColorTint"));
  tint->setColor("_Color", Color{0, 0, 1, 1});
  tint->setColor("_Color2", Color{1, 1, 0.5f, 1});
  auto& grey = addSquare("Grey", {0, 3, 0}, Color{0.5f, 0.5f, 0.5f, 1});
  grey.setSharedMaterial(tint);
  frame();
  Color32 c = pixelAtWorld(0, 3);
  EXPECT_LE(c.r, 2);
  EXPECT_LE(c.g, 2);
  // The overlay leaves full blue, and the multiply colour's 0.5 brings it to 255 * 0.5 = 127.5,
  // hence 128 with a little room for rounding.
  EXPECT_NEAR(c.b, 128, 2);
  EXPECT_EQ(render->tints().made(), 1u);
  frame();
  EXPECT_EQ(render->tints().made(), 1u);  // cached
}

TEST_F(Rendering, MeshesAndLines) {
  addCamera();
  SceneObject& o = engine.createObject("Mesh");
  auto& filter = o.addComponent<MeshFilter>();
  o.addComponent<MeshRenderer>();
  auto mesh = filter.mesh();
  mesh->setVertices({{-5, -5, 0}, {-5, -1, 0}, {-1, -1, 0}, {-1, -5, 0}});
  // Two triangles share the diagonal from vertex 0 to vertex 2 and fill the square from (-5, -5)
  // to (-1, -1). The vertices have to be set first, because the indices are checked against their
  // count.
  EXPECT_TRUE(mesh->setTriangles({0, 1, 2, 2, 3, 0}));
  mesh->setColors(std::vector<Color32>(4, Color32{0, 255, 255, 255}));
  // Indices past the vertices are refused and the old triangles stay.
  EXPECT_FALSE(mesh->setTriangles({0, 1, 9}));
  EXPECT_EQ(mesh->triangles().size(), 6u);

  SceneObject& l = engine.createObject("Line");
  auto& line = l.addComponent<LineRenderer>();
  line.setPositions({{1, 3, 0}, {5, 3, 0}});
  // A width of 1 reaches 0.5 to each side of y = 3, so the line covers 2.5 to 3.5 and the probe at
  // 4.2 falls outside it.
  line.startWidth = line.endWidth = 1.0f;
  line.startColor = line.endColor = Color{1, 0, 1, 1};
  render->requestScreenshot(testOut() + "/mesh-and-line.png");
  frame();
  EXPECT_EQ(pixelAtWorld(-3, -3), (Color32{0, 255, 255, 255}));
  EXPECT_EQ(pixelAtWorld(3, 3), (Color32{255, 0, 255, 255}));
  EXPECT_EQ(pixelAtWorld(3, 4.2f), (Color32{0, 0, 0, 255}));  // beyond the half width
}

TEST_F(Rendering, PerspectiveCameraZoomsWithItsDistance) {
  Camera& cam = addCamera();
  cam.orthographic = false;
  cam.fieldOfView = 60;
  addSquare("Red", {0, 0, 0}, Color::red(), 2.0f);
  // Counts the red pixels along the middle row of the screen, which crosses the centred square, so
  // the count is its width in pixels.
  auto redWidth = [&] {
    PixelBuffer p = render->readScreen();
    int n = 0;
    for (int x = 0; x < p.width; ++x) n += p.at(x, p.height / 2)[0] > 200 ? 1 : 0;
    return n;
  };
  cam.transform().setPosition({0, 0, -10});
  frame();
  const int near = redWidth();
  cam.transform().setPosition({0, 0, -20});
  frame();
  const int far = redWidth();
  // At 10 units a 2-unit square spans 2 / (2 * 10 * tan 30) of the 120-pixel height.
  EXPECT_NEAR(near, 120 * 2 / (2 * 10 * 0.57735f), 2);
  // The first width is about 240 / 11.547 = 20.8 pixels. Twice the distance halves it to about
  // 10.4, and the tolerance allows for edges that fall between pixels.
  EXPECT_NEAR(far, near / 2.0f, 2);
}

TEST_F(Rendering, ParticlesEmitMoveAndDie) {
  addCamera();
  SceneObject& o = engine.createObject("Sparks");
  auto& ps = o.addComponent<ParticleSystem>();
  EXPECT_NE(o.getComponent<ParticleSystemRenderer>(), nullptr);  // added with it
  ps.main.startLifetime = 1.0f;
  ps.main.startSpeed = 2.0f;
  ps.main.startColor = Color::green();
  ps.emission.rateOverTime = 30.0f;
  EXPECT_TRUE(ps.isPlaying());  // plays on awake
  // Thirty ticks of 1/30 s make one second: at 30 particles a second, each living one second,
  // about 30 are alive at the end.
  for (int i = 0; i < 30; ++i) engine.tick(1.0f / 30.0f);
  EXPECT_NEAR(ps.particleCount(), 30, 2);  // a second's worth alive
  std::vector<Particle> parts;
  ps.getParticles(parts);
  // A particle travels at most 2 units in its one-second life at speed 2. The further 1 leaves
  // room for where it started, and 1e-3 for rounding.
  for (const Particle& p : parts) EXPECT_LE(p.position.magnitude(), 1.0f * 2.0f + 1.0f + 1e-3f);
  EXPECT_GT(render->lastFrame().renderers, 0);

  // Emission off: nothing new, the old ones die out.
  ps.emission.enabled = false;
  // One tick more than the one-second lifetime, so even the particle emitted last has expired in
  // spite of rounding.
  for (int i = 0; i < 31; ++i) engine.tick(1.0f / 30.0f);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.emission.enabled = true;

  // Direct particle access: a pushed particle moves with its new velocity; expired ones go.
  ps.stop();
  // Emission is on again, so the system is stopped and emptied first; otherwise the count after
  // emit(2) would not be exactly 2.
  ps.clear();
  ps.emit(2);
  ps.getParticles(parts);
  ASSERT_EQ(parts.size(), 2u);
  parts[0].velocity = {0, 0, 0};
  parts[0].position = {1, 1, 0};
  // With no lifetime left, this particle is dropped by setParticles itself, before any tick, which
  // leaves a count of 1.
  parts[1].remainingLifetime = 0;
  ps.setParticles(parts);
  EXPECT_EQ(ps.particleCount(), 1);
  engine.tick(1.0f / 30.0f);
  ps.getParticles(parts);
  EXPECT_EQ(parts[0].position, (Vector3{1, 1, 0}));

  // The same seed gives the same particles.
  ParticleSystem& other = engine.createObject("Twin").addComponent<ParticleSystem>();
  // Same settings on both sides, but ps still holds the pushed particle and the new system has
  // none. The counts can match only if simulate starts over instead of running on from the present
  // state.
  other.main = ps.main;
  other.emission = ps.emission;
  ps.simulate(0.5f);
  other.simulate(0.5f);
  std::vector<Particle> a, b;
  ps.getParticles(a);
  other.getParticles(b);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].velocity, b[i].velocity);
}

TEST_F(Rendering, OverlayPassesDrawAfterCamerasInOrder) {
  addCamera(6.0f, Color{0, 0, 1, 1});
  std::vector<int> calls;
  // Makes a pass that records its id and fills the same corner box. The id and colour are captured
  // by value because they are gone once fill returns, while calls is shared by reference between
  // the passes.
  auto fill = [&](int id, Uint8 r) {
    return [&calls, id, r](OverlayContext& ctx) {
      calls.push_back(id);
      ctx.batch.submit();  // drawing on SDL itself: what the batch holds goes first
      SDL_Rect box{0, 0, 10, 10};
      SDL_SetRenderDrawColor(ctx.device.sdl(), r, 0, 0, 255);
      SDL_RenderFillRect(ctx.device.sdl(), &box);
    };
  };
  render->addOverlayPass(20, fill(2, 200));
  // Added second but with the lower order, so it runs first. The returned number is the handle
  // that removeOverlayPass takes.
  const int first = render->addOverlayPass(10, fill(1, 100));
  frame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(pixel(5, 5).r, 200);  // the later pass is on top, over the camera's clear
  render->removeOverlayPass(first);
  calls.clear();
  frame();
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(Rendering, RequestedScreenshotIsWrittenAfterTheFrame) {
  addCamera(6.0f, Color{0, 0.5f, 0, 1});
  addSquare("Red", {0, 0, 0}, Color::red());
  const std::string path = testOut() + "/rendering-screenshot.png";
  // A file left by an earlier run would satisfy the existence check below, so it is removed first.
  std::filesystem::remove(path);
  render->requestScreenshot(path);
  frame();
  ASSERT_TRUE(std::filesystem::exists(path));
  PixelBuffer png = PixelBuffer::load(path);
  EXPECT_EQ(png.width, 160);
  EXPECT_EQ(png.height, 120);
  // The middle of the 160x120 picture is world (0, 0), inside the red square. The background has
  // half green, so a green of 0 shows that the sprite was drawn before the file was written.
  const std::uint8_t* centre = png.at(80, 60);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
}

}  // namespace
}  // namespace engine::testing
