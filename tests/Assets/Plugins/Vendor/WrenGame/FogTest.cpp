/*
 * Checks the fog component that bakes two colour gradients into 100 x 1 textures and publishes
 * them, with the fog range and a vertex or pixel keyword, as global shader state. Tests set the
 * fields on an inactive object and then activate it, because outside editor mode the fog reads its
 * fields when it is enabled. Results are mostly read back through the Shader globals. One fog at a
 * time is in charge, held in the static WrenFog::instance, and disabling it withdraws its textures
 * and keywords. The gradient's own evaluation, which the expected ramp colours rest on, is tested
 * first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Fog/WrenFog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Shader.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using com::quillbeam::Shaders::WrenFog;
using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::Shader;

class FogTest : public wren_test::HeadlessEngineTest {
 protected:
  FogTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withScene("Test")) {
    WrenFog::editorMode = false;
  }
  // editorMode is static and the editor-mode test leaves it on; clearing it here keeps it from
  // reaching whatever test runs next.
  ~FogTest() override { WrenFog::editorMode = false; }

  // A fog on an inactive object, so the test sets it up before it is enabled.
  WrenFog& makeFog(const char* name = "Fog") {
    auto& o = engine_->createObject(name);
    o.setActive(false);
    return o.addComponent<WrenFog>();
  }
  // Reads the published global and not the component's own copy. A fog has to be enabled at that
  // point, since the global texture is empty otherwise.
  static Color normalPixel(int x) {
    return Shader::getGlobalTexture(WrenFog::WREN_FOG_GRADIENT_NORMAL)->getPixel(x, 0);
  }
  static Color multiplyPixel(int x) {
    return Shader::getGlobalTexture(WrenFog::WREN_FOG_GRADIENT_MULTIPLY)->getPixel(x, 0);
  }
};

// Colour and alpha run in opposite directions, from opaque black at 0 to transparent white at 1,
// so swapped ends or a lost alpha would show in either end pixel.
Gradient blackToWhite() {
  return Gradient({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

TEST(GradientTest, EvaluatesKeysApartAndHoldsTheEnds) {
  // Colour and alpha keys have their own times. At 0.5 the colour is halfway between 0.25 and
  // 0.75, giving (0.5, 0, 0.5), while alpha is halfway between 0 and 1, giving 0.5. At 0.0, before
  // the first colour key, red is held.
  const Gradient g({{Color::red(), 0.25f}, {Color::blue(), 0.75f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  EXPECT_EQ(g.evaluate(0.0f), Color(1, 0, 0, 1));
  EXPECT_EQ(g.evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
  EXPECT_EQ(g.evaluate(1.0f), Color(0, 0, 1, 0));
  Gradient fixed = g;
  fixed.mode = engine::GradientMode::Fixed;
  EXPECT_EQ(fixed.evaluate(0.5f).r, 0.0f);  // the key at or after the time
  EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
}

TEST_F(FogTest, EnablingSetsRangeRampsAndKeyword) {
  auto& fog = makeFog();
  fog.normal = blackToWhite();
  fog.sceneObject().setActive(true);

  EXPECT_EQ(WrenFog::instance.get(), &fog);
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Min"), 0.0f);
  // The shader gets a size and not a maximum: the default range starts at 0, so the size equals
  // the default max of 1200.
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Size"), 1200.0f);
  EXPECT_TRUE(Shader::isKeywordEnabled("WREN_FOG_VERTEX"));
  EXPECT_FALSE(Shader::isKeywordEnabled("WREN_FOG_PIXEL"));

  auto tex = Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 100);
  EXPECT_EQ(tex->height(), 1);
  // Clamping makes distances outside the range keep the end colours; a repeating texture would
  // start the ramp again.
  EXPECT_EQ(tex->wrapMode, engine::TextureWrapMode::Clamp);
  EXPECT_EQ(tex.get(), fog.normalGTOpt.get()->texture.get());
  // Pixel i is the ramp at i / 99: both ends exactly.
  EXPECT_EQ(normalPixel(0), Color(0, 0, 0, 1));
  EXPECT_EQ(normalPixel(99), Color(1, 1, 1, 0));
  EXPECT_EQ(fog.normalGTOpt.get()->colors[33], blackToWhite().evaluate(33.0f / 99.0f));
  EXPECT_EQ(multiplyPixel(50), Color::white());  // the default ramp
}

TEST_F(FogTest, RampFillRules) {
  struct Case {
    const char* name;
    bool useNormal, forceRed, useMultiply;
    Color normal, multiply;
  };
  // forceRed wins whether or not the gradient is used. Without multiply the ramp is 0.5 grey,
  // which is neutral because the multiply colour is doubled when applied: 0.5 x 2 = 1.
  const Case cases[] = {
      {"gradients", true, false, true, Color(0, 0, 0, 1), Color::white()},
      {"no normal: transparent", false, false, true, Color::clear(), Color::white()},
      {"red over gradient", true, true, true, Color::red(), Color::white()},
      {"red over transparent", false, true, true, Color::red(), Color::white()},
      {"no multiply: mid grey", true, false, false, Color(0, 0, 0, 1), Color(0.5f, 0.5f, 0.5f, 1)},
  };
  for (const auto& c : cases) {
    auto& fog = makeFog(c.name);
    fog.normal = blackToWhite();
    fog.useNormal = c.useNormal;
    fog.forceRed = c.forceRed;
    fog.useMultiply = c.useMultiply;
    fog.sceneObject().setActive(true);
    // 8-bit channels: compare at their precision.
    EXPECT_EQ(normalPixel(0).toColor32(), c.normal.toColor32()) << c.name;
    EXPECT_EQ(multiplyPixel(0).toColor32(), c.multiply.toColor32()) << c.name;
    // Gives up the instance before the next pass; otherwise the next fog would find this one in
    // charge and disable itself.
    fog.sceneObject().setActive(false);
  }
}

TEST_F(FogTest, PerPixelRangeAndDisabling) {
  auto& fog = makeFog();
  fog.min = 100;
  fog.max = 350;
  fog.perPixelFog = true;
  fog.sceneObject().setActive(true);
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Min"), 100.0f);
  // max - min = 350 - 100 = 250.
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Size"), 250.0f);
  EXPECT_TRUE(Shader::isKeywordEnabled("WREN_FOG_PIXEL"));
  EXPECT_FALSE(Shader::isKeywordEnabled("WREN_FOG_VERTEX"));

  // A weak pointer, so the test does not keep the texture alive itself and can see that the last
  // owner let go of it.
  std::weak_ptr<engine::Texture2D> oldTexture = Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal");
  fog.setEnabled(false);
  EXPECT_FALSE(WrenFog::instance.alive());
  EXPECT_FALSE(Shader::isKeywordEnabled("WREN_FOG_PIXEL"));
  EXPECT_FALSE(Shader::isKeywordEnabled("WREN_FOG_VERTEX"));
  EXPECT_FALSE(Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal"));
  EXPECT_FALSE(Shader::getGlobalTexture("_WREN_Fog_Gradient_Multiply"));
  EXPECT_TRUE(fog.normalGTOpt.isNone());
  EXPECT_TRUE(fog.multiplyGTOpt.isNone());
  EXPECT_TRUE(oldTexture.expired());  // the ramps are gone

  fog.setEnabled(true);  // rebuilt
  ASSERT_TRUE(Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal"));
  EXPECT_TRUE(fog.normalGTOpt.isSome());
  EXPECT_EQ(WrenFog::instance.get(), &fog);
}

TEST_F(FogTest, ASecondFogDisablesItselfAndLeavesTheFirstInCharge) {
  auto& first = makeFog("First");
  first.sceneObject().setActive(true);
  auto& second = makeFog("Second");
  second.min = 5;
  second.sceneObject().setActive(true);

  EXPECT_FALSE(second.enabled());
  EXPECT_EQ(WrenFog::instance.get(), &first);
  // Still the first fog's 0 and not the second's 5, so the second gave up before publishing its
  // range.
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Min"), 0.0f);
  EXPECT_TRUE(second.normalGTOpt.isNone());
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error,
                    "Multiple WrenFog instances can not be active. Behaviour disabled automatically."));

  second.sceneObject().setActive(false);  // not in charge: changes nothing
  EXPECT_TRUE(Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal"));
  EXPECT_TRUE(Shader::isKeywordEnabled("WREN_FOG_VERTEX"));

  // Once the first is destroyed, another can take over.
  first.sceneObject().destroyImmediate();
  // The clean-up has happened inside destroyImmediate, without a frame in between; first must not
  // be used from here on.
  EXPECT_FALSE(Shader::getGlobalTexture("_WREN_Fog_Gradient_Normal"));
  // Both calls are needed: the fog had disabled itself and its object was deactivated above. It
  // takes over once the component is enabled and the object active.
  second.setEnabled(true);
  second.sceneObject().setActive(true);
  EXPECT_EQ(WrenFog::instance.get(), &second);
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Min"), 5.0f);
}

TEST_F(FogTest, EditorModeRefreshesEveryFrameAndKeepsAPreview) {
  auto& fog = makeFog();
  fog.sceneObject().setActive(true);
  engine_->tick(0.02f);
  fog.max = 500;
  engine_->tick(0.02f);
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Size"), 1200.0f);  // a player sets it once
  EXPECT_TRUE(fog.editorPreviewOpt.isNone());

  WrenFog::editorMode = true;
  fog.normal = Gradient({{Color::red(), 0}}, {{0.5f, 0}});
  // With multiply off the ramp is (0.5, 0.5, 0.5, 1), doubled to (1, 1, 1, 2). Blending by the
  // normal alpha of 0.5 toward (1, 0, 0, 0.5) gives (1, 0.5, 0.5, 1.25). The normal gradient has a
  // single key, so each pixel of the preview is the same.
  fog.useMultiply = false;
  engine_->tick(0.02f);
  EXPECT_EQ(Shader::getGlobalFloat("_WREN_Fog_Size"), 500.0f);
  ASSERT_TRUE(fog.editorPreviewOpt.isSome());
  // Multiply doubled (grey -> white, alpha 2), halfway toward the half-transparent red.
  EXPECT_EQ(fog.editorPreviewOpt.get()->colors[10], Color(1.0f, 0.5f, 0.5f, 1.25f));
  fog.setEnabled(false);
  EXPECT_TRUE(fog.editorPreviewOpt.isNone());
}

}  // namespace
