// Prop fades: light colour, material colour, UI text colour, fog density, light intensity and alpha cut-out
// each run forwards to their set value and back to where they started.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Assets/MiniScripts/Util/PropTweens.hpp"
#include "Assets/MiniScripts/Util/PropsTypes.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalFog.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace Assets::MiniScripts::Util;
using com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog;
using engine::Color;
using engine::SceneObject;
using engine::Vector4;

// Fifty frames make one second, so a one-second fade is half done after 25 steps.
constexpr float kStep = 0.02f;

Vector4 v4(Color c) {
  return {c.r, c.g, c.b, c.a};
}
// Single numbers go into x with zeros behind them, so one comparison serves colours and plain
// values alike.
Vector4 v4(float f) {
  return {f, 0, 0, 0};
}

// One fade: what it is put on, how it runs each way and what it changes.
struct Case {
  std::string name;
  std::function<void(SceneObject&)> make;
  // The float is the duration in seconds.
  std::function<void(SceneObject&, float)> forward, reverse;
  std::function<Vector4(SceneObject&)> read;
  // These must agree with what make sets up, because the tests compare against them and do not
  // read the values from the object.
  Vector4 start, target;
};

// The object must already carry a T, since the result is dereferenced without a check.
template <class T>
T& get(SceneObject& o) {
  return *o.getComponent<T>();
}

// Each call makes a new material, so two slots of a renderer do not share one by accident.
std::shared_ptr<engine::Material> material(Color c) {
  auto m = std::make_shared<engine::Material>();
  m->setColor(c);
  return m;
}

// The alphas differ as well, so a fade that left alpha alone would be caught.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 0.5f};

std::vector<Case> cases() {
  return {
      {"light colour",
       [](SceneObject& o) {
         o.addComponent<Light>().color = kRed;
         o.addComponent<TweenDirectionalLightColor>().color = kBlue;
       },
       [](SceneObject& o, float s) { get<TweenDirectionalLightColor>(o).StartColorTween(s); },
       [](SceneObject& o, float s) { get<TweenDirectionalLightColor>(o).StartReverseColorTween(s); },
       [](SceneObject& o) { return v4(get<Light>(o).color); }, v4(kRed), v4(kBlue)},
      {"every material of a renderer (the last one read)",
       [](SceneObject& o) {
         auto& r = o.addComponent<engine::MeshRenderer>();
         // The second material starts white, yet the case expects it to run from red. The first
         // material's colour is thus the start for all of them: half way reads (0.5, 0, 0.5,
         // 0.75), whereas a fade from its own white would give (0.5, 0.5, 1, 0.75).
         r.setSharedMaterials({material(kRed), material(Color::white())});
         o.addComponent<TweenTerraColor>().color = kBlue;
       },
       [](SceneObject& o, float s) { get<TweenTerraColor>(o).StartColorTween(s); },
       [](SceneObject& o, float s) { get<TweenTerraColor>(o).StartReverseColorTween(s); },
       [](SceneObject& o) { return v4(get<engine::MeshRenderer>(o).sharedMaterials()[1]->color()); },
       v4(kRed), v4(kBlue)},
      {"UI text colour",
       [](SceneObject& o) {
         o.addComponent<engine::Text>().setColor(kRed);
         o.addComponent<TweenTextUIColor>().color = kBlue;
       },
       [](SceneObject& o, float s) { get<TweenTextUIColor>(o).StartColorTween(s); },
       [](SceneObject& o, float s) { get<TweenTextUIColor>(o).StartReverseColorTween(s); },
       [](SceneObject& o) { return v4(get<engine::Text>(o).color()); }, v4(kRed), v4(kBlue)},
      {"fog density",
       [](SceneObject& o) {
         // The fog is one instance shared by the whole program, so the density is set afresh here
         // and does not depend on which test ran before.
         GlobalFog::instance().density = 0.02f;
         o.addComponent<TweenFogDensity>().density = 0.2f;
       },
       [](SceneObject& o, float s) { get<TweenFogDensity>(o).StartTween(s); },
       [](SceneObject& o, float s) { get<TweenFogDensity>(o).StartReverseTween(s); },
       [](SceneObject&) { return v4(GlobalFog::instance().density); }, v4(0.02f), v4(0.2f)},
      {"light intensity",
       [](SceneObject& o) {
         o.addComponent<Light>().intensity = 0.5f;
         o.addComponent<TweenLightIntensity>().intensity = 2.5f;
       },
       [](SceneObject& o, float s) { get<TweenLightIntensity>(o).StartTween(s); },
       [](SceneObject& o, float s) { get<TweenLightIntensity>(o).StartReverseTween(s); },
       [](SceneObject& o) { return v4(get<Light>(o).intensity); }, v4(0.5f), v4(2.5f)},
      {"alpha cut-out",
       [](SceneObject& o) {
         auto& r = o.addComponent<engine::MeshRenderer>();
         r.setSharedMaterial(material(Color::white()));
         auto& t = o.addComponent<TweenAlphaCutoff>();
         // This fade is given its renderer by handle and both ends as numbers, so its start does
         // not depend on what the material holds.
         t.spriteRenderer = engine::Handle<engine::Renderer>(&r);
         t.tweenFrom = 0.1f;
         t.tweenTo = 0.9f;
       },
       [](SceneObject& o, float s) { get<TweenAlphaCutoff>(o).StartTween(s); },
       [](SceneObject& o, float s) { get<TweenAlphaCutoff>(o).StartReverseTween(s); },
       [](SceneObject& o) { return v4(get<engine::MeshRenderer>(o).material()->getFloat("_Cutoff")); },
       v4(0.1f), v4(0.9f)},
  };
}

class PropTweensTest : public wren_test::HeadlessEngineTest {
 protected:
  PropTweensTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withUi().withScene("Level")) {
    registerPropsTypes();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(kStep);
  }
  static void expectNear(Vector4 got, Vector4 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
    EXPECT_NEAR(got.w, want.w, tolerance);
  }
};

TEST_F(PropTweensTest, EachFadeRunsForwardsThenBackToItsStart) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    SceneObject& o = eng().createObject(c.name);
    c.make(o);
    steps(1);  // first frames: the fades that read their start then have it
    c.forward(o, 1.0f);
    // 25 * 0.02 = 0.5 s, half of the one-second fade, where the value must be midway between its
    // ends. For a channel that runs from 0 to 1 a single frame makes 0.02, so the tolerance allows
    // one frame of difference.
    steps(25);
    expectNear(c.read(o), (c.start + c.target) * 0.5f, 0.03f);
    // This brings the total to 1.1 s, past the end, so the last value must have been set exactly
    // and must hold.
    steps(30);
    expectNear(c.read(o), c.target, 1e-6f);  // exactly on the end value
    c.reverse(o, 0.5f);
    steps(30);
    expectNear(c.read(o), c.start, 1e-6f);
    o.destroyImmediate();
  }
}

TEST_F(PropTweensTest, FogReturnsToTheDensityItHadBeforeTheForwardTween) {
  GlobalFog::instance().density = 0.05f;
  auto& fog = eng().createObject("Fog").addComponent<TweenFogDensity>();
  fog.density = 0.3f;
  steps(1);
  // The forward tween must take its start when it is called. If it kept the value from the first
  // frame, the fog would return to 0.05 and not to 0.07.
  GlobalFog::instance().density = 0.07f;  // moved by something else after the first frame
  fog.StartTween(0.2f);
  steps(20);
  // A reverse tween half way back, then a second one, still ends at the density before the forward tween.
  fog.StartReverseTween(1.0f);
  // After 0.2 s of a one-second tween the fog is still well above 0.07, so the second reverse
  // tween starts from a value in between. It must not take that value as the one to return to.
  steps(10);
  fog.StartReverseTween(0.2f);
  // The first reverse tween would run until 1 s, but only 0.6 s have passed at the check. Had it
  // gone on beside the second, the density would not yet be 0.07.
  steps(20);
  EXPECT_FLOAT_EQ(GlobalFog::instance().density, 0.07f);
  // UpdateStartingValue takes the density of the moment as the one to return to.
  GlobalFog::instance().density = 0.01f;
  // Without this call the reverse tween would lead back to 0.07, the density kept from before.
  fog.UpdateStartingValue();
  fog.StartReverseTween(0.1f);
  steps(10);
  EXPECT_FLOAT_EQ(GlobalFog::instance().density, 0.01f);
}

TEST_F(PropTweensTest, AlphaCutOffFadeReplacesTheRunningOneWhileLightTweensOverlap) {
  for (const Case& c : cases()) {
    // The cases are chosen by name, so these strings must match those in cases(). A case renamed
    // there would be skipped here without failing the test.
    if (c.name != "alpha cut-out" && c.name != "light intensity") continue;
    SCOPED_TRACE(c.name);
    SceneObject& o = eng().createObject(c.name);
    c.make(o);
    steps(1);
    c.forward(o, 1.0f);
    steps(10);
    // Called 0.2 s into the forward fade, this one ends at about 0.4 s and the forward one at 1 s.
    // The 50 frames that follow reach 1.2 s, so whichever fade still ran last decides the value.
    c.reverse(o, 0.2f);
    steps(50);  // long after both would have ended
    // The cut-out's reverse fade replaced the forward one; the light's forward tween ran on and ended last.
    expectNear(c.read(o), c.name == "alpha cut-out" ? c.start : c.target, 1e-6f);
    o.destroyImmediate();
  }
}

}  // namespace
