/*
 * Checks the authored tweener components and the eases they use, from registration and defaults to
 * the values they write to their targets. A tweener's elements() turns its fields into one tween
 * element per target, and the tests then move those elements through time and read the target
 * back. Most of the mode checks go through checkMember, which a table of rows calls for one
 * component after another. When elements() is called matters, because RelativeFromCreation takes
 * the target's value at that moment. Ease tests compare serialized eases with the plain curves,
 * and cover names, aliases, reading from JSON and rebuilding after invalidate().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/CanvasGroup_Alpha.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Ease_AnimationCurve.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Ease_Punch.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalFog.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Global_FogColor.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Global_FogDensity.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Graphic_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Graphic_ColorAlpha.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Image_FillAmount.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light_Intensity.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Path_Transfrom_Position.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/RectTransform_AnchoredPosition.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Renderer_Tint.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Shadow_EffectColor.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SpriteRenderer_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Text_Color.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalEulerAngles.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalPosition.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalScale.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_Position.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_Rotation.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Vendor/WrenLib/Tween/fun_tween/TweenFixture.hpp"

namespace {

using namespace tween_test;
using namespace FT;
using engine::Color;
using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Mode = SerializedTweener<>::Mode;
using Elements = std::vector<std::shared_ptr<TweenTimelineElement>>;

// Floats pick this overload, because a non-template function wins over a template on an equal
// match. Other value types go to the template below and rely on their own operator==.
bool same(float a, float b) {
  return std::fabs(a - b) < 1e-4f;
}
template <class V>
bool same(const V& a, const V& b) {
  return a == b;
}

// Moves every element from its start to `to` seconds, relative effects applied.
void playTo(const Elements& els, float to) {
  // The start is always given as 0, so calling this again on the same elements replays them from
  // the beginning rather than continuing.
  for (const auto& e : els) e->setRelativeTimePassed(0.0f, to, true, true);
}

class AuthoredTweenersTest : public EngineTest {
 protected:
  engine::SceneObject& object(const char* name) { return eng().createObject(name); }

  // Checks one member: its registered name, its defaults, the empty-slot error, and the three modes on
  // one target whose value is read and set by `read` and `write`.
  template <class M, class T, class S>
  void checkMember(const char* name, T target, std::function<S(const T&)> read,
                   std::function<void(const T&, S)> write, S dflt, S a, S b, S initial) {
    // Failures inside this shared helper would all point at the same lines; the trace adds the
    // component's name to each message.
    SCOPED_TRACE(name);
    const auto* type = engine::TypeRegistry::instance().find(name);
    ASSERT_NE(type, nullptr);
    // Creating through the registry and casting to M proves that the name is bound to the right
    // type, not merely that it is taken.
    auto made = type->create();
    EXPECT_NE(dynamic_cast<M*>(made.get()), nullptr);

    auto& m = object("tweener").addComponent<M>();
    EXPECT_EQ(m._duration, 10.0f);
    EXPECT_EQ(m._mode, Mode::Absolute);
    // A new component already has one target slot, but it is empty, so elements() has to throw
    // until the slot is filled.
    ASSERT_EQ(m._targets.size(), 1u);
    EXPECT_TRUE(same(m._start, dflt)) << "start";
    EXPECT_TRUE(same(m._end, dflt)) << "end";
    EXPECT_THROW(m.elements(), std::logic_error);

    m._targets = {target};
    m._start = a;
    m._end = b;
    m._duration = 2.0f;

    // The initial value differs from both ends, so absolute mode is shown to ignore it. With 0.2
    // to 0.6 over 2 seconds, one second in gives 0.4 and the end gives 0.6, whatever the target
    // held before.
    write(target, initial);
    auto els = m.elements();
    ASSERT_EQ(els.size(), 1u);
    els[0]->setRelativeTimePassed(0.0f, 1.0f, true, true);
    EXPECT_TRUE(same(read(target), m.ops.lerp(a, b, 0.5f))) << "absolute, halfway";
    els[0]->setRelativeTimePassed(1.0f, 2.0f, true, true);
    EXPECT_TRUE(same(read(target), b)) << "absolute, end";

    write(target, initial);
    // This mode adds _end to the value found while building and leaves _start out. For an initial
    // 0.1 and an end of 0.6 the result is 0.7.
    m._mode = Mode::RelativeFromCreation;
    els = m.elements();
    write(target, a);  // changes after the build do not move the tween's ends
    playTo(els, 2.0f);
    EXPECT_TRUE(same(read(target), m.add(initial, b))) << "relative from creation";

    write(target, initial);
    // Relative mode adds the change from _start to _end to what the target holds: 0.1 + (0.6 -
    // 0.2) = 0.5.
    m._mode = Mode::Relative;
    els = m.elements();
    // The last argument decides whether relative effects are applied. With false the target keeps
    // its initial value, so the full play that follows starts from a known state.
    els[0]->setRelativeTimePassed(0.0f, 2.0f, true, false);
    EXPECT_TRUE(same(read(target), initial)) << "relative tweens skipped when not applied";
    playTo(els, 2.0f);
    EXPECT_TRUE(same(read(target), m.add(initial, m.ops.diff(b, a)))) << "relative";
  }
};

TEST_F(AuthoredTweenersTest, EveryMemberIsRegisteredStartsFromItsDefaultsAndTweensInEachMode) {
  using TH = Handle<Transform>;
  const Vector3 zero3{0, 0, 0};
  // Chosen so that the three modes end in different places: b3 is (5, -2, 7) for absolute, c3 + b3
  // is (4, 2, 9) from creation, and c3 + (b3 - a3) is (3, 0, 6) for relative. A mix-up of modes
  // cannot pass by accident.
  const Vector3 a3{1, 2, 3}, b3{5, -2, 7}, c3{-1, 4, 2};
  const Color white = Color::white();
  const Color ca{0.2f, 0.4f, 0.6f, 0.8f}, cb{0.6f, 0.2f, 0.0f, 0.4f}, cc{0.1f, 0.1f, 0.1f, 0.5f};
  auto& holder = object("targets");
  TH tr(&holder.transform());
  auto& rect = object("rect").addComponent<engine::RectTransform>();
  auto& image = object("image").addComponent<engine::Image>();
  auto& text = object("text").addComponent<engine::Text>();
  auto& shadow = object("shadow").addComponent<engine::Shadow>();
  auto& group = object("group").addComponent<engine::CanvasGroup>();
  auto& sprite = object("sprite").addComponent<engine::SpriteRenderer>();
  auto& light = object("light").addComponent<Light>();
  GlobalTweenTargets globals;
  const GlobalTweenTargets::Target g(&globals);
  using GT = GlobalTweenTargets::Target;

  using Row = std::function<void()>;
  // The rows capture the targets by reference, so they have to run while this function's locals
  // are alive. Some rows share a target, which works because checkMember writes the initial value
  // before each mode.
  const std::vector<Row> rows{
      [&] {
        checkMember<Transform_Position, TH, Vector3>(
            "Transform_Position", tr, [](const TH& t) { return t->position(); },
            [](const TH& t, Vector3 v) { t->setPosition(v); }, zero3, a3, b3, c3);
      },
      [&] {
        checkMember<Transform_LocalPosition, TH, Vector3>(
            "Transform_LocalPosition", tr, [](const TH& t) { return t->localPosition(); },
            [](const TH& t, Vector3 v) { t->setLocalPosition(v); }, zero3, a3, b3, c3);
      },
      [&] {
        checkMember<Transform_LocalScale, TH, Vector3>(
            "Transform_LocalScale", tr, [](const TH& t) { return t->localScale(); },
            [](const TH& t, Vector3 v) { t->setLocalScale(v); }, zero3, a3, b3, c3);
      },
      [&] {
        // Angles that stay in [0, 360) so the transform reads back what it was given.
        checkMember<Transform_LocalEulerAngles, TH, Vector3>(
            "Transform_LocalEulerAngles", tr, [](const TH& t) { return t->localEulerAngles(); },
            [](const TH& t, Vector3 v) { t->setLocalEulerAngles(v); }, zero3, Vector3{0, 0, 10},
            Vector3{0, 0, 50}, Vector3{0, 0, 20});
      },
      [&] {
        using H = Handle<engine::RectTransform>;
        checkMember<RectTransform_AnchoredPosition, H, Vector2>(
            "RectTransform_AnchoredPosition", H(&rect), [](const H& t) { return t->anchoredPosition(); },
            [](const H& t, Vector2 v) { t->setAnchoredPosition(v); }, Vector2{0, 0}, Vector2{1, 2},
            Vector2{-3, 6}, Vector2{10, 10});
      },
      [&] {
        using H = Handle<engine::Graphic>;
        checkMember<Graphic_Color, H, Color>(
            "Graphic_Color", H(&image), [](const H& t) { return t->color(); },
            [](const H& t, Color c) { t->setColor(c); }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<engine::Graphic>;
        // The component tweens the alpha channel alone, so the setter takes the current colour and
        // replaces just its alpha. The target is the Image from the row before, seen as a Graphic.
        checkMember<Graphic_ColorAlpha, H, float>(
            "Graphic_ColorAlpha", H(&image), [](const H& t) { return t->color().a; },
            [](const H& t, float a) { t->setColor(t->color().withAlpha(a)); }, 1.0f, 0.2f, 0.6f, 0.1f);
      },
      [&] {
        using H = Handle<engine::Text>;
        checkMember<Text_Color, H, Color>(
            "Text_Color", H(&text), [](const H& t) { return t->color(); },
            [](const H& t, Color c) { t->setColor(c); }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<engine::Shadow>;
        checkMember<Shadow_EffectColor, H, Color>(
            "Shadow_EffectColor", H(&shadow), [](const H& t) { return t->effectColor(); },
            [](const H& t, Color c) { t->setEffectColor(c); }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<engine::Image>;
        // Every expected result stays between 0 and 1, the highest being 0.1 + 0.6 = 0.7, so the
        // check does not depend on how a fill amount outside that range is handled.
        checkMember<Image_FillAmount, H, float>(
            "Image_FillAmount", H(&image), [](const H& t) { return t->fillAmount(); },
            [](const H& t, float f) { t->setFillAmount(f); }, 0.0f, 0.2f, 0.6f, 0.1f);
      },
      [&] {
        using H = Handle<engine::CanvasGroup>;
        checkMember<CanvasGroup_Alpha, H, float>(
            "CanvasGroup_Alpha", H(&group), [](const H& t) { return t->alpha; },
            [](const H& t, float f) { t->alpha = f; }, 0.0f, 0.2f, 0.6f, 0.1f);
      },
      [&] {
        using H = Handle<engine::SpriteRenderer>;
        checkMember<SpriteRenderer_Color, H, Color>(
            "SpriteRenderer_Color", H(&sprite), [](const H& t) { return t->color; },
            [](const H& t, Color c) { t->color = c; }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<engine::Renderer>;
        // The tint is read and set through the renderer's material, whereas the
        // SpriteRenderer_Color row uses the sprite's own color field on the same object.
        checkMember<Renderer_Tint, H, Color>(
            "Renderer_Tint", H(&sprite), [](const H& t) { return t->material()->color(); },
            [](const H& t, Color c) { t->material()->setColor(c); }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<Light>;
        checkMember<Light_Color, H, Color>(
            "Light_Color", H(&light), [](const H& t) { return t->color; },
            [](const H& t, Color c) { t->color = c; }, white, ca, cb, cc);
      },
      [&] {
        using H = Handle<Light>;
        checkMember<Light_Intensity, H, float>(
            "Light_Intensity", H(&light), [](const H& t) { return t->intensity; },
            [](const H& t, float f) { t->intensity = f; }, 0.0f, 0.5f, 2.0f, 1.5f);
      },
      [&] {
        // The fog is one global object, so the accessors ignore the target they are handed. The
        // handle is still needed, since an empty slot makes elements() throw.
        checkMember<Global_FogColor, GT, Color>(
            "Global_FogColor", g, [](const GT&) { return GlobalFog::instance().color; },
            [](const GT&, Color c) { GlobalFog::instance().color = c; }, white, ca, cb, cc);
      },
      [&] {
        checkMember<Global_FogDensity, GT, float>(
            "Global_FogDensity", g, [](const GT&) { return GlobalFog::instance().density; },
            [](const GT&, float f) { GlobalFog::instance().density = f; }, 0.0f, 0.01f, 0.05f, 0.02f);
      },
  };
  for (const auto& row : rows) row();
}

TEST_F(AuthoredTweenersTest, LocalPositionFromCreationOffsetsTheBuildTimeValue) {
  auto& obj = object("car");
  obj.transform().setLocalPosition({1, 2, 0});
  auto& m = obj.addComponent<Transform_LocalPosition>();
  m.setCurrentSceneObjectAsTarget();
  m._mode = Mode::RelativeFromCreation;
  m._end = {0, 1, 0};
  m._duration = 1.0f;
  auto els = m.elements();
  // Moving the object after the build must have no effect: time 0 puts it back at (1, 2, 0), and
  // the end adds (0, 1, 0) to that, not to the nines.
  obj.transform().setLocalPosition({9, 9, 9});
  els[0]->setRelativeTimePassed(0.0f, 0.0f, true, true);
  EXPECT_EQ(obj.transform().localPosition(), Vector3(1, 2, 0));
  els[0]->setRelativeTimePassed(0.0f, 1.0f, true, true);
  EXPECT_EQ(obj.transform().localPosition(), Vector3(1, 3, 0));
}

TEST_F(AuthoredTweenersTest, AbsoluteTargetsShareOneTweenAndFromCreationTargetsEachGetTheirOwn) {
  auto& o1 = object("a");
  auto& o2 = object("b");
  o2.transform().setPosition({10, 0, 0});
  auto& m = o1.addComponent<Transform_Position>();
  m._targets = {Handle<Transform>(&o1.transform()), Handle<Transform>(&o2.transform())};
  m._end = {0, 4, 0};
  m._duration = 1.0f;
  using TW = Tweener<Vector3, Handle<Transform>>;
  auto els = m.elements();
  ASSERT_EQ(els.size(), 2u);
  // In absolute mode the ends are the same for all targets, so one tween object serves both.
  // From-creation ends depend on each target's own value, so there the tweens must differ.
  EXPECT_EQ(std::dynamic_pointer_cast<TW>(els[0])->tween, std::dynamic_pointer_cast<TW>(els[1])->tween);
  playTo(els, 0.5f);
  EXPECT_EQ(o1.transform().position(), Vector3(0, 2, 0));
  // The second object began at x = 10, yet lands on the same point as the first, halfway from the
  // default start (0, 0, 0) to (0, 4, 0).
  EXPECT_EQ(o2.transform().position(), Vector3(0, 2, 0));

  m._mode = Mode::RelativeFromCreation;
  els = m.elements();
  EXPECT_NE(std::dynamic_pointer_cast<TW>(els[0])->tween, std::dynamic_pointer_cast<TW>(els[1])->tween);
  o2.transform().setPosition({10, 0, 0});
  o1.transform().setPosition({0, 0, 0});
  // Built again after the positions are reset, because the elements from the earlier call had
  // recorded (0, 2, 0) for both objects and would end at y = 6. No invalidate() is needed, as
  // elements() reads the targets anew on each call.
  els = m.elements();
  playTo(els, 1.0f);
  EXPECT_EQ(o1.transform().position(), Vector3(0, 4, 0));
  EXPECT_EQ(o2.transform().position(), Vector3(10, 4, 0));
}

TEST_F(AuthoredTweenersTest, RotationStoresEulerDegreesAndTurnsAboutTheTargetsOwnAxes) {
  auto& obj = object("wheel");
  // The quarter turn about x moves the wheel's own z axis away from the world's. Without it,
  // turning about either axis would give the same rotation and the last check could not tell them
  // apart.
  const Quaternion start = Quaternion::euler(90, 0, 0);
  obj.transform().setRotation(start);
  auto& m = obj.addComponent<Transform_Rotation>();
  EXPECT_EQ(m._start, Vector3(0, 0, 0));
  m.setCurrentSceneObjectAsTarget();
  m._duration = 1.0f;
  m._end = {0, 0, 90};

  auto els = m.elements();
  playTo(els, 1.0f);
  EXPECT_EQ(obj.transform().rotation(), Quaternion::euler(0, 0, 90)) << "absolute";

  obj.transform().setRotation(start);
  m._mode = Mode::RelativeFromCreation;
  els = m.elements();
  playTo(els, 1.0f);
  // Multiplying on the right turns about the object's own axes; the reversed product in the next
  // check would be a turn about world z.
  EXPECT_EQ(obj.transform().rotation(), start * Quaternion::euler(0, 0, 90));
  EXPECT_FALSE(obj.transform().rotation() == Quaternion::euler(0, 0, 90) * start) << "not about world z";
}

TEST_F(AuthoredTweenersTest, PathTweenerFollowsItsPathAndRebuildsItAfterInvalidate) {
  auto& obj = object("car");
  auto& path = object("path").addComponent<Vector3PathBehaviour>();
  path._nodes = {{0, 0, 0}, {10, 0, 0}};
  auto& m = obj.addComponent<Path_Transfrom_Position>();
  m.setCurrentSceneObjectAsTarget();
  // The tweened value is a position along the path, not a point in space: 1 is the end of the
  // path, so half the duration gives 0.5 and the point (5, 0, 0).
  m._end = 1.0f;
  m._duration = 1.0f;
  // The target is already set here, so the throw comes from the missing path.
  EXPECT_THROW(m.elements(), std::logic_error) << "no path behaviour";
  EXPECT_NE(engine::TypeRegistry::instance().find("Path_Transfrom_Position"), nullptr);

  m.pathBehaviour = Handle<Vector3PathBehaviour>(&path);
  auto els = m.elements();
  playTo(els, 0.5f);
  EXPECT_EQ(obj.transform().position(), Vector3(5, 0, 0));

  path._nodes = {{0, 0, 0}, {0, 20, 0}};
  // The path built from the old nodes is kept until invalidate(), so without this call the edit to
  // _nodes would not show.
  m.invalidate();
  m._mode = Mode::RelativeFromCreation;  // the current value of a path tween is its start
  els = m.elements();
  // Starting at 0 and adding _end gives 1, the end of the new path, although the object itself
  // stands at (5, 0, 0).
  playTo(els, 1.0f);
  EXPECT_EQ(obj.transform().position(), Vector3(0, 20, 0));
}

TEST_F(AuthoredTweenersTest, ReadsItsFieldsFromData) {
  auto& m = object("t").addComponent<Graphic_ColorAlpha>();
  // Enum values are given by name, and each null target still takes up a slot, so the list ends
  // with two empty entries.
  const auto j = nlohmann::json::parse(R"({"_mode": "RelativeFromCreation", "_start": 0.5, "_end": 0.25,
      "_duration": 3, "_ease": {"_isComplex": false, "_simple": "QuadOut"}, "_targets": [null, null]})");
  engine::DataReport report;
  engine::JsonFieldReader(j, report, "scene.json", "t").read(m);
  EXPECT_TRUE(report.ok()) << report.text();
  EXPECT_EQ(m._mode, Mode::RelativeFromCreation);
  EXPECT_EQ(m._start, 0.5f);
  EXPECT_EQ(m._duration, 3.0f);
  EXPECT_EQ(m._ease._simple, SimpleSerializedEase::QuadOut);
  EXPECT_EQ(m._targets.size(), 2u);

  const auto bad = nlohmann::json::parse(R"({"_mode": "Sideways"})");
  engine::DataReport badReport;
  engine::JsonFieldReader(bad, badReport, "scene.json", "t").read(m);
  EXPECT_FALSE(badReport.ok());
  // An unknown enum name is reported and leaves the field as it was, here with the value from the
  // first read.
  EXPECT_EQ(m._mode, Mode::RelativeFromCreation);
}

// --- eases ---

TEST(SerializedEaseTest, StoredNumbersNamesAndEases) {
  using E = SimpleSerializedEase;
  // Pins number, name and curve together, since stored data depends on them. The tens give the
  // family and the last digit the direction, 0 for in, 1 for out and 2 for in-out, so CubicOut is
  // 21. Linear stands alone at 0.
  struct Case {
    E value;
    unsigned number;
    const char* name;
    const Ease* ease;
  };
  const std::vector<Case> cases{
      {E::Linear, 0, "Linear", &Eases::linear},
      {E::QuadIn, 10, "QuadIn", &Eases::quadIn},
      {E::QuadOut, 11, "QuadOut", &Eases::quadOut},
      {E::QuadInOut, 12, "QuadInOut", &Eases::quadInOut},
      {E::CubicIn, 20, "CubicIn", &Eases::cubicIn},
      {E::CubicOut, 21, "CubicOut", &Eases::cubicOut},
      {E::CubicInOut, 22, "CubicInOut", &Eases::cubicInOut},
      {E::QuartIn, 30, "QuartIn", &Eases::quartIn},
      {E::QuartOut, 31, "QuartOut", &Eases::quartOut},
      {E::QuartInOut, 32, "QuartInOut", &Eases::quartInOut},
      {E::QuintIn, 40, "QuintIn", &Eases::quintIn},
      {E::QuintOut, 41, "QuintOut", &Eases::quintOut},
      {E::QuintInOut, 42, "QuintInOut", &Eases::quintInOut},
      {E::SineIn, 50, "SineIn", &Eases::sineIn},
      {E::SineOut, 51, "SineOut", &Eases::sineOut},
      {E::SineInOut, 52, "SineInOut", &Eases::sineInOut},
      {E::CircularIn, 60, "CircularIn", &Eases::circularIn},
      {E::CircularOut, 61, "CircularOut", &Eases::circularOut},
      {E::CircularInOut, 62, "CircularInOut", &Eases::circularInOut},
      {E::ExpoIn, 70, "ExpoIn", &Eases::expoIn},
      {E::ExpoOut, 71, "ExpoOut", &Eases::expoOut},
      {E::ExpoInOut, 72, "ExpoInOut", &Eases::expoInOut},
      {E::ElasticIn, 80, "ElasticIn", &Eases::elasticIn},
      {E::ElasticOut, 81, "ElasticOut", &Eases::elasticOut},
      {E::ElasticInOut, 82, "ElasticInOut", &Eases::elasticInOut},
      {E::BackIn, 90, "BackIn", &Eases::backIn},
      {E::BackOut, 91, "BackOut", &Eases::backOut},
      {E::BackInOut, 92, "BackInOut", &Eases::backInOut},
      {E::BounceIn, 100, "BounceIn", &Eases::bounceIn},
      {E::BounceOut, 101, "BounceOut", &Eases::bounceOut},
      {E::BounceInOut, 102, "BounceInOut", &Eases::bounceInOut},
  };
  // The canonical names come first; the aliases follow them.
  ASSERT_GE(enumEntries(E{}).size(), cases.size());
  // Names are compared by position, so a canonical entry that is moved, or an alias placed among
  // them, fails here. The size check above keeps the index in range.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_STREQ(enumEntries(E{})[i].name, cases[i].name);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<unsigned>(c.value), c.number);
    SerializedEase e;
    e._simple = c.value;
    EXPECT_EQ(toString(e), c.name);
    // Exact equality is fine because both sides should run the same curve on the same input. The
    // points off the middle matter: in-out curves such as quad and cubic all give 0.5 at 0.5, so
    // that point alone could not tell them apart.
    for (float p : {0.13f, 0.5f, 0.77f}) EXPECT_EQ(e.ease()(p), (*c.ease)(p));
  }
}

TEST(SerializedEaseTest, DirectionFirstAliasesAreTheStandardCurves) {
  using E = SimpleSerializedEase;
  // One value at 0.5 tells the curves apart: 0.5 squared is 0.25, 0.5 cubed is 0.125, and sine in
  // gives 1 - cos(45 degrees), about 0.293.
  struct Case {
    const char* alias;
    E value;
    const char* canonical;
    float atHalf;  // the standard curve's value at 0.5
  };
  const std::vector<Case> cases{
      {"InQuad", E::InQuad, "QuadIn", 0.25f},
      {"InCubic", E::InCubic, "CubicIn", 0.125f},
      {"InSine", E::InSine, "SineIn", 1.0f - std::sqrt(0.5f)},
      {"InOutBounce", E::InOutBounce, "BounceInOut", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alias);
    SerializedEase e;
    // Read by the alias; written and shown by the canonical name, so stored data does not change.
    engine::DataReport report;
    // The nested braces make a JSON object, since each inner pair begins with a string. There is
    // no _complex key, and the report must still be ok without it.
    const nlohmann::json j{{"_isComplex", false}, {"_simple", c.alias}};
    engine::JsonFieldReader(j, report, "t.json", "t").read(e);
    ASSERT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(e._simple, c.value);
    EXPECT_EQ(toString(e), c.canonical);
    const auto& f = e.ease();
    EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(f(0.5f), c.atHalf, 1e-6f);
    EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f);
  }
}

TEST(SerializedEaseTest, UnknownNumbersAndMissingComponentsFailClearly) {
  SerializedEase outside;
  // The number 5 falls in the gap between Linear at 0 and QuadIn at 10. Printing still works and
  // shows the bare number, while asking for the curve throws.
  outside._simple = static_cast<SimpleSerializedEase>(5);
  EXPECT_EQ(toString(outside), "5");
  EXPECT_THROW(outside.ease(), std::invalid_argument);

  SerializedEase complex;
  complex._isComplex = true;
  // A complex ease with no component behind it follows the same pattern: text for display, an
  // exception on use.
  EXPECT_EQ(toString(complex), "not set");
  EXPECT_THROW(complex.ease(), std::logic_error);
}

TEST_F(AuthoredTweenersTest, ComplexEasesNameThemselvesBuildOnceAndRebuildAfterInvalidate) {
  auto& obj = object("eases");
  auto& punch = obj.addComponent<Ease_Punch>();
  EXPECT_EQ(punch.easeName(), "Punch(v: 10, e: 1)");
  // The name follows the fields at once, but the ease is built once and kept. These edits
  // therefore come before the first call to ease(); later ones would need an invalidate().
  punch._vibrato = 4;
  punch._elasticity = 0.5f;
  EXPECT_EQ(punch.easeName(), "Punch(v: 4, e: 0.5)");
  const Ease reference = Eases::punch(4, 0.5f);
  for (float p : {0.1f, 0.35f, 0.8f}) EXPECT_EQ(punch.ease()(p), reference(p));

  auto& curve = obj.addComponent<Ease_AnimationCurve>();
  EXPECT_EQ(curve.easeName(), "AnimationCurve");
  SerializedEase e;
  e._isComplex = true;
  e._complex = Handle<ComplexSerializedEase>(&curve);
  EXPECT_EQ(toString(e), "AnimationCurve");
  // A new curve component is linear, so the output equals the input.
  EXPECT_NEAR(e.ease()(0.3f), 0.3f, 1e-6f);

  curve._curve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
  EXPECT_NEAR(e.ease()(0.25f), 0.25f, 1e-6f) << "kept until invalidated";
  // Invalidating the outer ease has to reach the component it points to, as nothing here
  // invalidates the curve directly. The new curve gives 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125
  // = 0.15625.
  e.invalidate();
  EXPECT_NEAR(e.ease()(0.25f), 0.15625f, 1e-6f);
  EXPECT_NE(engine::TypeRegistry::instance().find("Ease_Punch"), nullptr);
  EXPECT_NE(engine::TypeRegistry::instance().find("Ease_AnimationCurve"), nullptr);
  // GlobalTweenTargets is looked up in the data asset registry, unlike the ease components, which
  // are in the type registry.
  EXPECT_NE(engine::DataAssetRegistry::instance().find("GlobalTweenTargets"), nullptr);
}

TEST_F(AuthoredTweenersTest, TweenerUsesItsAuthoredEase) {
  auto& obj = object("fade");
  auto& m = obj.addComponent<CanvasGroup_Alpha>();
  auto& group = obj.addComponent<engine::CanvasGroup>();
  m._targets = {Handle<engine::CanvasGroup>(&group)};
  m._end = 1.0f;
  m._duration = 1.0f;
  m._ease._simple = SimpleSerializedEase::QuadIn;
  // Halfway through, QuadIn gives 0.5 * 0.5 = 0.25, and the alpha runs from its default start 0 to
  // 1. A linear ease would give 0.5, so the result shows that the authored ease is used.
  playTo(m.elements(), 0.5f);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
}

}  // namespace
