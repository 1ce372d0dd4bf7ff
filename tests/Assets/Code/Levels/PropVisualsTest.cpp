// Small visual components of props: colour fades, cached material variants, pooled particles, parallax,
// the sprite flash and the scrolling texture.

#include <gtest/gtest.h>

#include "Assets/Code/Decorations/Lightening.hpp"
#include "Assets/Code/Decorations/MaterialCache.hpp"
#include "Assets/Code/Decorations/Parallax.hpp"
#include "Assets/Code/Decorations/TextureOffsetAnimation.hpp"
#include "Assets/Code/Decorations/TweenColorBase.hpp"
#include "Assets/Code/Decorations/WindySprite.hpp"
#include "Assets/Code/Decorations/WindySpriteHelper.hpp"
#include "Assets/Code/Particles/ParticleAutoRotate.hpp"
#include "Assets/Code/Particles/ParticlePool.hpp"
#include "Assets/Code/Particles/PooledParticles.hpp"
#include "Assets/Code/UI/BlockBarLegacyExts.hpp"
#include "GroundFixture.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Color;

// The sprite member of the colour fades.
class SpriteColorTween : public TweenColorBase<engine::SpriteRenderer> {
 public:
  // Writes the given colour to the sprite but returns the saved originalColor, not the colour just
  // written.
  Color SetColor(Color c) override {
    component->color = c;
    return originalColor;
  }
  Color SetOriginalColor() override { return component->color; }
};

class PropVisualsTest : public GroundFixture {
 protected:
  // Each call makes its own object, so one test can hold several independent fades. The sprite
  // gets its start colour before the fade component is added, and the fade's target is opaque
  // yellow.
  SpriteColorTween& fade(Color start) {
    engine::SceneObject& o = eng().createObject("Lamp");
    o.addComponent<engine::SpriteRenderer>().color = start;
    auto& f = o.addComponent<SpriteColorTween>();
    f.color = {1, 1, 0, 1};
    return f;
  }
  // Compares channel by channel with a tolerance, because the fades reach their values through
  // summed frame times and not exactly.
  static void expectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
  }
};

TEST_F(PropVisualsTest, AForwardFadeRunsToTheColourAndAReverseOneBack) {
  auto& f = fade({0, 0, 1, 1});
  auto* sprite = f.getComponent<engine::SpriteRenderer>();
  f.StartColorTween(1.0f);
  expectColor(sprite->color, {0, 0, 1, 1});  // the first step ran at once, from the sprite's colour
  // 25 steps make half of the one-second fade, so a step is 0.02 s. Halfway between blue (0, 0, 1)
  // and yellow (1, 1, 0) every colour channel is 0.5, which gives the grey expected below.
  for (int i = 0; i < 25; ++i) frame(kStep);
  expectColor(sprite->color, {0.5f, 0.5f, 0.5f, 1});
  // 55 steps are 1.1 s in all, past the end of the fade, so the colour must stop exactly at the
  // target and the fade must report that it ended.
  for (int i = 0; i < 30; ++i) frame(kStep);
  expectColor(sprite->color, {1, 1, 0, 1});
  EXPECT_FALSE(f.running());
  // The reverse fade returns to the colour saved when the forward fade started, here blue. The 30
  // steps last 0.6 s, longer than its 0.5 s.
  f.StartReverseColorTween(0.5f);
  for (int i = 0; i < 30; ++i) frame(kStep);
  expectColor(sprite->color, {0, 0, 1, 1});
}

TEST_F(PropVisualsTest, ANewFadeStopsTheRunningOneAndStartsFromTheCurrentColour) {
  auto& f = fade({0, 0, 1, 1});
  auto* sprite = f.getComponent<engine::SpriteRenderer>();
  f.StartColorTween(1.0f);
  for (int i = 0; i < 25; ++i) frame(kStep);
  const Color halfway = sprite->color;
  // The restart saves the sprite's present colour as originalColor. There is no jump, and a
  // reverse fade after this one would end at the halfway grey instead of the first blue.
  f.StartColorTween(1.0f);
  expectColor(sprite->color, halfway);
  expectColor(f.originalColor, halfway);
  for (int i = 0; i < 60; ++i) frame(kStep);
  expectColor(sprite->color, {1, 1, 0, 1});
  // A reverse fade on a fresh component ends at the saved colour's default: transparent black.
  auto& fresh = fade({0.3f, 0.3f, 0.3f, 1});
  fresh.StartReverseColorTween(0.2f);
  for (int i = 0; i < 20; ++i) frame(kStep);
  expectColor(fresh.getComponent<engine::SpriteRenderer>()->color, {0, 0, 0, 0});
}

TEST_F(PropVisualsTest, MaterialVariantsAreMadeOncePerBaseAndModification) {
  int made = 0;
  // The callback sets up a new variant, so counting its calls counts the cache misses.
  MaterialCache<int> cache([&](engine::Material& m, const int& v) {
    ++made;
    m.setFloat("_Attachment", static_cast<float>(v));
  });
  engine::Material base;
  base.setName("Body");
  // A second base used with the value 3 again, to show that the base is part of the key and not
  // just the modification.
  engine::Material other;
  const auto a = cache.add(base, 3);
  EXPECT_EQ(cache.add(base, 3), a);
  const auto b = cache.add(base, 4);
  const auto c = cache.add(other, 3);
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  // Four add calls, three variants: the repeated (base, 3) was answered from the cache without
  // running the callback.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(a->name(), "Body (Cached)");
  EXPECT_FLOAT_EQ(b->getFloat("_Attachment"), 4);
  EXPECT_EQ(cache.list.size(), 3u);
}

TEST_F(PropVisualsTest, PooledParticlesEmitOrPlayAndGoBackAfterTheirDuration) {
  // With playOnAwake off, a playing system can only be the result of emit and not of the object
  // being created.
  nlohmann::json root{
      {"name", "Sparks"},
      {"components",
       nlohmann::json::array({{{"type", "ParticleSystem"}, {"main", {{"playOnAwake", false}}}}})}};
  // This shared pointer keeps the template alive for the whole test; the component's handle and
  // the pool lookup are both made from the object it owns.
  auto tmpl = std::make_shared<engine::Template>("Sparks", "Sparks.json", root);
  auto& p = eng().createObject("Barrel").addComponent<PooledParticles>();
  p.particles = engine::Handle<engine::Template>(tmpl.get());
  p.duration = 0.5f;
  p.emit({1, 2, 0}, engine::Quaternion::identity());
  auto pool = ParticlePool::poolOf(*tmpl);
  EXPECT_EQ(pool->name(), "PooledParticles - Sparks");
  auto systems = eng().scenes().findComponentsOfType<engine::ParticleSystem>();
  ASSERT_EQ(systems.size(), 1u);
  EXPECT_TRUE(systems[0]->isPlaying()) << "0 particles to emit: played";
  EXPECT_EQ(systems[0]->transform().position(), engine::Vector3(1, 2, 0));
  // 30 steps are 0.6 s, just over the duration of 0.5 s, so the borrowed object is back in the
  // pool.
  for (int i = 0; i < 30; ++i) frame(kStep);
  EXPECT_EQ(pool->freeCount(), 1u);
  p.particlesToEmit = 7;
  // The reused system may still hold particles from its first run, so the test checks the increase
  // and not the total.
  const int before = systems[0]->particleCount();
  p.emit({0, 0, 0}, engine::Quaternion::identity());
  EXPECT_EQ(pool->freeCount(), 0u) << "the same object again";
  EXPECT_EQ(systems[0]->particleCount(), before + 7);
}

TEST_F(PropVisualsTest, ParallaxFollowsTheCameraByItsFactor) {
  auto& layer = eng().createObject("Far hills").addComponent<Parallax>();
  layer.parallaxFactor = 0.25f;
  // Parallax has to survive frames in which no object is tagged as the main camera.
  frame(kStep);  // no camera yet: nothing
  engine::SceneObject& cam = eng().createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<engine::Camera>();
  cam.transform().setPosition({10, 0, -10});
  // The first frame with a camera just takes its position as the reference. The layer stays at 0
  // although the camera already stands at x 10; otherwise it would jump by 2.5.
  frame(kStep);
  EXPECT_FLOAT_EQ(layer.transform().localPosition().x, 0);
  cam.transform().setPosition({18, 0, -10});
  frame(kStep);
  // The camera moved from 10 to 18, and 8 x 0.25 = 2.
  EXPECT_FLOAT_EQ(layer.transform().localPosition().x, 2);
}

TEST_F(PropVisualsTest, TheFlashRisesAndFallsByFrames) {
  engine::SceneObject& o = eng().createObject("Flash");
  // The object stays inactive while the times are set, so the component wakes up with the final
  // values.
  o.setActive(false);
  o.addComponent<engine::SpriteRenderer>().color = {1, 1, 1, 1};
  auto& l = o.addComponent<Lightening>();
  l.lighteningStartTime = 250;
  l.lighteningEndTime = 500;
  o.setActive(true);
  auto* sprite = o.getComponent<engine::SpriteRenderer>();
  // Activation alone hides the sprite: its alpha was 1 and is 0 before any flash is asked for.
  EXPECT_EQ(sprite->color.a, 0);
  l.DoLightening();
  // Alpha after each frame. A start time of 250 gives a rise of 0.25 a frame, and an end time of
  // 500 a fall of 0.5 a frame. The second 0 shows that alpha stays there once the flash is over.
  const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.5f, 0.0f, 0.0f};
  for (float a : expected) {
    frame(kStep);
    EXPECT_NEAR(sprite->color.a, a, 1e-5f);
  }
  EXPECT_FALSE(l.allowToDoLightening) << "the flash ended";
  l.EditLighteningStartTime(100);
  // The reset brings back 250, the value from before the edit, so an edit does not replace the
  // remembered time.
  l.ResetLighteningTime();
  EXPECT_EQ(l.lighteningStartTime, 250);
}

TEST_F(PropVisualsTest, TheTextureOffsetScrollsAndStartsOver) {
  engine::SceneObject& o = eng().createObject("River");
  o.setActive(false);
  o.addComponent<engine::SpriteRenderer>();
  auto& a = o.addComponent<TextureOffsetAnimation>();
  a.endValue = {1, 0};
  a.duration = 1;
  o.setActive(true);
  for (int i = 0; i < 25; ++i) frame(kStep);
  auto* r = o.getComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(r->material()->mainTextureOffset().x, 0.5f, 1e-3f);
  // 50 more steps are one whole duration, 1.5 s in all. The offset has started again from 0 and is
  // at 0.5 once more, instead of resting at 1 or growing to 1.5.
  for (int i = 0; i < 50; ++i) frame(kStep);
  EXPECT_NEAR(r->material()->mainTextureOffset().x, 0.5f, 1e-3f);
}

}  // namespace

namespace {

// Adds nothing to its base; it exists so that the visitors have a type to tell apart from a plain
// element.
class StarBlock : public Assets::modules::legacy_block_bar::BlockBarElement {};

TEST_F(PropVisualsTest, BlockBarVisitorsSeeOnlyElementsOfTheirType) {
  namespace X = Assets::Code::BlockBarLegacyExts;
  auto& bar = eng().createObject("Bar").addComponent<Assets::modules::legacy_block_bar::BlockBarLegacy>();
  using Element = Assets::modules::legacy_block_bar::BlockBarElement;
  // Star, plain, star: the matching elements sit at 0 and 2, with one of another type between
  // them.
  bar.blockList = {engine::Handle<Element>(&eng().createObject("A").addComponent<StarBlock>()),
                   engine::Handle<Element>(&eng().createObject("B").addComponent<Element>()),
                   engine::Handle<Element>(&eng().createObject("C").addComponent<StarBlock>())};
  int stars = 0;
  X::withEachElement<StarBlock>(bar, [&](StarBlock&) { ++stars; });
  EXPECT_EQ(stars, 2);
  std::vector<int> at;
  // The index passed on is the position in blockList and not a count of the matches, hence 0 and 2
  // and not 0 and 1.
  X::withEachIndAndElement<StarBlock>(bar, [&](int i, StarBlock&) { at.push_back(i); });
  EXPECT_EQ(at, (std::vector<int>{0, 2}));
  int hits = 0;
  // Index 1 holds a plain element: a wrong type is skipped silently, while an index past the end,
  // as in the last check, throws.
  X::withIndElement<StarBlock>(bar, 1, [&](StarBlock&) { ++hits; });
  X::withIndElement<StarBlock>(bar, 2, [&](StarBlock&) { ++hits; });
  EXPECT_EQ(hits, 1);
  EXPECT_THROW(X::withIndElement<StarBlock>(bar, 3, [](StarBlock&) {}), std::out_of_range);
}

}  // namespace

namespace {

TEST_F(PropVisualsTest, AWindySpriteShowsItsCachedWindMeshWhileEnabled) {
  // The helper's state is static and outlives a test, so it is reset here and again at the end.
  Assets::Code::WindySpriteHelper::reset();
  auto texture = std::make_shared<engine::Texture2D>(20, 40);
  auto sprite = engine::Sprite::create(texture, engine::Rect(0, 0, 20, 40), {0.5f, 0.0f}, 20.0f);
  engine::SceneObject& o = eng().createObject("Reed");
  o.setActive(false);
  auto& w = o.addComponent<Assets::Code::WindySprite>();
  w.sprite = sprite;
  o.setActive(true);
  auto* mf = o.getComponent<engine::MeshFilter>();
  auto* mr = o.getComponent<engine::MeshRenderer>();
  ASSERT_NE(mf, nullptr);
  ASSERT_NE(mr, nullptr);
  // The values 0, 63, 126 and 189 pass. The shift is part of the mesh key, so a small set of
  // shifts lets many sprites share few meshes.
  EXPECT_EQ(w.shift % 63, 0);
  EXPECT_LE(w.shift, 189);
  // Asking the helper with the same sprite, type and shift must give the very mesh the filter
  // holds, which shows that it comes from the cache.
  EXPECT_EQ(mf->sharedMesh(),
            Assets::Code::WindySpriteHelper::getModifiedMesh({sprite, w.type, w.shift}, false));
  EXPECT_EQ(mr->sharedMaterial(), Assets::Code::WindySpriteHelper::getDefaultMaterial());
  // The texture travels in the renderer's property block, so the default material can stay shared
  // by sprites with different textures.
  EXPECT_EQ(mr->propertyBlock().getTexture("_MainTex"), texture);
  w.setEnabled(false);
  EXPECT_EQ(mf->sharedMesh(), nullptr);
  // Without a sprite nothing is shown.
  w.sprite = nullptr;
  w.setEnabled(true);
  EXPECT_EQ(mf->sharedMesh(), nullptr);
  Assets::Code::WindySpriteHelper::reset();
}

}  // namespace

namespace {

TEST_F(PropVisualsTest, ParticlesAreBornTurnedLikeTheirObject) {
  engine::SceneObject& o = eng().createObject("Leaves");
  auto& ps = o.addComponent<engine::ParticleSystem>();
  // Without emission of its own the system holds just the one particle emitted by hand below.
  ps.emission.enabled = false;
  o.addComponent<Assets::Code::ParticleAutoRotate>();
  o.transform().setEulerAngles({0, 0, 30});
  // The component copies the object's angle during a frame, so one has to pass between the turn
  // and the emission.
  frame(kStep);
  // The sign flips and the unit is radians: 30 degrees become about -0.524. The rotation read back
  // from a born particle is in degrees again, -30.
  EXPECT_NEAR(ps.main.startRotation.constantMax, -30 * engine::Mathf::Deg2Rad, 1e-5f);
  ps.emit(1);
  std::vector<engine::Particle> born;
  ASSERT_EQ(ps.getParticles(born), 1);
  EXPECT_NEAR(born[0].rotation, -30, 1e-3f);
}

}  // namespace
