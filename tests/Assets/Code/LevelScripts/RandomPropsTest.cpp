// Randomised props: one-of-many pickers, the colour blend, sizes, one object of several and the delayed
// toggle.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Code/LevelScripts/RandomProps.hpp"
#include "LevelScriptsFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;
using engine::LogKind;

// Checks props that make a random choice when they are created or enabled. Where the choice
// depends on fields, the object is held inactive until they are set, since activation triggers the
// draw. Chance is kept out of the results by offering a single choice, by equal range ends, by
// passing the blend factor directly, or by accepting whatever lies within the range.
class RandomPropsTest : public LevelScriptsFixture {};

TEST_F(RandomPropsTest, PickersApplyTheOnlyChoiceOrWarnWhenThereIsNone) {
  auto sprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
  auto& bush = object("bush");
  bush.setActive(false);
  auto& r = bush.addComponent<engine::SpriteRenderer>();
  bush.addComponent<RandomSprite>().choices = {sprite};
  bush.setActive(true);  // created: the pick
  EXPECT_EQ(r.sprite(), sprite);

  // The rock is active, so adding the component draws at once from an empty list, which gives a
  // warning and no failure.
  object("rock").addComponent<RandomMaterial>();
  EXPECT_TRUE(log_.contains(LogKind::Warning, "No choices for Material for object rock!"));
  auto& multi = object("houses");
  multi.setActive(false);
  // There is a choice here but nothing to apply it to, so the warning names targets instead of
  // choices.
  multi.addComponent<RandomMaterialMultiple>().choices = {std::make_shared<engine::Material>()};
  multi.setActive(true);
  EXPECT_TRUE(
      log_.contains(LogKind::Warning, "RandomMaterialMultiple#targets is empty on scene object 'houses'"));
}

TEST_F(RandomPropsTest, ColourBlendGoesThroughTheHuesOrThroughPurple) {
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // Hue lerped numerically from 0 to 2/3: a quarter of the way is yellow-ish, halfway green-ish.
  const engine::Color quarter = RandomSpriteColor::blend(red, blue, 0.25f, true);
  // A quarter of the way from hue 0 to 2/3 is 1/6, which is pure yellow (1, 1, 0). Halfway is 1/3,
  // pure green (0, 1, 0).
  EXPECT_NEAR(quarter.r, 1, 1e-3);
  EXPECT_NEAR(quarter.g, 1, 1e-3);
  EXPECT_NEAR(quarter.b, 0, 1e-3);
  const engine::Color half = RandomSpriteColor::blend(red, blue, 0.5f, true);
  EXPECT_NEAR(half.g, 1, 1e-3);
  EXPECT_NEAR(half.r, 0, 1e-3);
  for (float t : {0.1f, 0.5f, 0.9f}) {
    // With the last argument false the hues are not walked through: red and blue trade places with
    // their sum staying 1, and green never appears.
    const engine::Color c = RandomSpriteColor::blend(red, blue, t, false);
    EXPECT_FLOAT_EQ(c.g, 0);  // shades of purple only
    EXPECT_FLOAT_EQ(c.r + c.b, 1);
  }
}

TEST_F(RandomPropsTest, SizePositionAndTransparencyDrawWithinTheirRanges) {
  // A fixed seed makes the twenty rounds draw the same values on each run, so a failure can be
  // repeated.
  engine::Random::global().initState(7);
  for (int i = 0; i < 20; ++i) {
    auto& o = object("cloud");
    o.setActive(false);
    auto& s = o.addComponent<RandomSize>();
    s.StartSize = s.EndSize = 2;
    auto& p = o.addComponent<RandomPosition>();
    // Both ends have y 5, so y must come out exact while x and z may fall anywhere between their
    // ends.
    p.start_ = {0, 5, 1};
    p.end = {10, 5, 2};
    o.addComponent<engine::SpriteRenderer>();
    o.addComponent<RandomTransparency>().randomFrom = 0.5f;
    o.setActive(true);
    EXPECT_EQ(o.transform().localScale(), (engine::Vector3{2, 2, 2}));
    const auto pos = o.transform().localPosition();
    EXPECT_TRUE(pos.x >= 0 && pos.x <= 10 && pos.z >= 1 && pos.z <= 2);
    EXPECT_FLOAT_EQ(pos.y, 5);
    const float a = o.getComponent<engine::SpriteRenderer>()->color.a;
    EXPECT_TRUE(a >= 0.5f && a <= 1);
  }
  object("no-sprite").addComponent<RandomTransparency>();
  EXPECT_TRUE(log_.contains(LogKind::Warning, "This object no-sprite has no Sprite Renderer"));
}

TEST_F(RandomPropsTest, SelectObjectEnablesOneAndRemovesByName) {
  auto& a = object("a");
  auto& b = object("b");
  auto& holder = object("select");
  holder.setActive(false);
  auto& s = holder.addComponent<RandomSelectObject>();
  // The empty middle entry must be tolerated and still takes up an index, which is why b is found
  // at 2 and not at 1.
  s.objects = {engine::Handle<engine::SceneObject>(&a), {}, engine::Handle<engine::SceneObject>(&b)};
  holder.setActive(true);
  // The draw may land on the empty entry, which leaves both objects off, so the sum can be 0 as
  // well as 1.
  EXPECT_EQ(int(a.activeSelf()) + int(b.activeSelf()) <= 1, true);
  s.EnableOnlyOne(2);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(s.FindIndex("b"), 2);
  EXPECT_EQ(s.FindIndex("zzz"), RandomSelectObject::NOT_FOUND);
  s.RemoveElement("zzz");
  EXPECT_EQ(s.objects.size(), 3u);
  EXPECT_TRUE(
      log_.contains(LogKind::Error, "No name was found on scene object(Random Select Object): select"));
  // Removing a moves the later entries down by one: the empty entry goes to 0 and b from 2 to 1.
  s.RemoveElement("a");
  EXPECT_EQ(s.objects.size(), 2u);
  EXPECT_EQ(s.FindIndex("b"), 1);
  // An empty list draws index 0 and changes nothing.
  s.objects.clear();
  // Nothing is compared afterwards; the test only needs this call to return normally.
  s.onEnable();
}

TEST_F(RandomPropsTest, ToggleWithNoTimeFlipsAtOnceOtherwiseWithinTheTime) {
  auto& target = object("lamp");
  auto& holder = object("toggler");
  holder.setActive(false);
  auto& t = holder.addComponent<RandomToggleObject>();
  // A time of 0 leaves no delay, so the lamp is already off when the activation returns.
  t.duringTime = 0;
  t.gameObj = engine::Handle<engine::SceneObject>(&target);
  holder.setActive(true);
  EXPECT_FALSE(target.activeSelf());

  t.duringTime = 0.5f;
  // Going inactive and active again starts a second toggle. Its delay is at most 0.5 s, so 0.6 s
  // is enough to turn the lamp back on.
  holder.setActive(false);
  holder.setActive(true);
  frames(30, 0.02f);  // 0.6 s of physics steps
  EXPECT_TRUE(target.activeSelf());
}

}  // namespace
}  // namespace level_scripts_test
