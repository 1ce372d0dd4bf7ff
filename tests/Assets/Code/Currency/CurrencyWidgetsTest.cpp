/*
 * Drives three small currency widgets through their inputs and reads the resulting scene objects
 * back: a box button fed by coin and free-box counts, an in-level counter fed by a stream of
 * counts, and a rising label run as a tween. Each widget's component is built by hand under the
 * canvas, with its handles filled in before use. Reactive values act at once, so their effects are
 * checked straight after a change; tweened changes need frames to pass first.
 */
#include <gtest/gtest.h>

#include "Assets/Code/Currency/BuyBoxButton.hpp"
#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"
#include "Assets/Code/Currency/LevelCurrencyCounterView.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "tests/Assets/Code/Currency/CurrencyFixture.hpp"

namespace currency_test {
namespace {

using W::Reactive::RxRef;
namespace FT = W::Tween::fun_tween;

using Widgets = CurrencyFixture;

engine::SceneObject& child(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& o = parent.createChild(name);
  o.addComponent<engine::RectTransform>();
  return o;
}

TEST_F(Widgets, BoxButtonShowsTheAffordableLookFromThePriceOrAFreeBox) {
  engine::SceneObject& root = child(canvas->sceneObject(), "Box button");
  auto& b = root.addComponent<C::BuyBoxButton>();
  b.colorBox = engine::Handle<engine::SceneObject>(child(root, "Color box"));
  b.grayBox = engine::Handle<engine::SceneObject>(child(root, "Gray box"));
  b.freeText = engine::Handle<engine::Text>(child(root, "Free").addComponent<engine::Text>());
  b.glitter =
      engine::Handle<engine::ParticleSystem>(child(root, "Glitter").addComponent<engine::ParticleSystem>());
  auto coins = RxRef<std::int32_t>::a(0);
  auto free = RxRef<std::int32_t>::a(0);
  C::BuyBoxButton::Init button(engine::Handle<C::BuyBoxButton>(b), coins, 500, free);
  EXPECT_FALSE(root.activeSelf());  // hidden until a screen shows it
  button.isActive->setValue(true);
  EXPECT_TRUE(root.activeSelf());

  struct Case {
    std::int32_t coins, free;
    bool affordable;
  };
  // The price of 500 is inclusive: exactly 500 affords a box and 499 does not, unless a free box
  // makes up for it, as in {499, 2}.
  const Case cases[] = {{500, 0, true}, {499, 0, false},  {0, 1, true},
                        {499, 2, true}, {10000, 0, true}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.free << " free");
    coins->setValue(c.coins);
    free->setValue(c.free);
    EXPECT_EQ(b.colorBox->activeSelf(), c.affordable);
    EXPECT_EQ(b.glitter->sceneObject().activeSelf(), c.affordable);
    EXPECT_EQ(b.grayBox->activeSelf(), !c.affordable);
    // The free text follows the free count alone: 10000 coins show the colour box but not this
    // text.
    EXPECT_EQ(b.freeText->sceneObject().activeSelf(), c.free > 0);
  }
  button.isActive->setValue(false);
  EXPECT_FALSE(root.activeSelf());
}

TEST_F(Widgets, InLevelCounterWritesEachCountPulsesAndGoesAwayOnDispose) {
  engine::SceneObject& root = child(canvas->sceneObject(), "Level counter");
  auto& v = root.addComponent<C::LevelCurrencyCounterView>();
  v._count = engine::Handle<engine::Text>(child(root, "Count").addComponent<engine::Text>());
  engine::SceneObject& icon = child(root, "Icon");
  v._image = engine::Handle<engine::Image>(icon.addComponent<engine::Image>());
  auto collected = W::Reactive::Subject<std::uint32_t>::a();
  {
    C::LevelCurrencyCounterView::Init counter(engine::Handle<C::LevelCurrencyCounterView>(v), collected,
                                              coinSprite);
    EXPECT_EQ(v._image->sprite(), coinSprite);
    EXPECT_TRUE(v._image->preserveAspect());
    collected->push(3);
    EXPECT_EQ(v._count->text(), "3");
    // The pulse is read twice: near its peak of 1.2 after 0.1 s, and back at 1 after 0.25 s in
    // all.
    seconds(0.1f);
    EXPECT_NEAR(icon.transform().localScale().x, 1.2f, 0.03f);
    seconds(0.15f);
    EXPECT_NEAR(icon.transform().localScale().x, 1.0f, 1e-3f);
    counter.Dispose();
  }
  frame();
  // The root went with Dispose, so a listener still attached would write to a removed text.
  collected->push(4);                                             // no one listens any more
  EXPECT_EQ(canvas->sceneObject().transform().childCount(), 2u);  // the sky and the top bar only
}

TEST_F(Widgets, PlusNRisesSevenUnitsAndFades) {
  engine::SceneObject& root = child(canvas->sceneObject(), "Plus");
  auto& a = root.addComponent<C::CoinCollectedAnimation>();
  a._text = engine::Handle<engine::Text>(root.addComponent<engine::Text>());
  const engine::Vector3 at{1, 2, 0};
  auto manager =
      FT::TweenManagerExts::managed(a.showAnimation(at, 25, 1.0f).build(), FT::TweenTime::OnUpdate);
  // The text is set when the animation is built, before play() starts the movement.
  EXPECT_EQ(a._text->text(), "+25");
  manager->play();
  // 1.05 s is 63 frames, three more than the one-second animation, so rounding cannot leave it
  // just short of its end.
  seconds(1.05f);
  EXPECT_NEAR(root.transform().position().y, at.y + 7.0f, 1e-3f);
  EXPECT_NEAR(root.transform().position().x, at.x, 1e-3f);
  EXPECT_NEAR(a._text->color().a, 0.0f, 1e-3f);
}

// A label near the top of the screen stops short of the pause button's band; one inside it still lifts.
TEST(PlusNRise, StopsBelowTheTopBand) {
  const struct {
    float spawnY, ceilingY, rise;
  } cases[] = {{0, 20, 7.0f}, {0, 3, 3.0f}, {2.8f, 3, 0.5f}, {5, 3, 0.5f}};
  // The rise is ceilingY - spawnY held between 0.5 and 7: 20 - 0 is cut to 7, 3 - 0 stays 3, 3 -
  // 2.8 = 0.2 is raised to 0.5, and so is 3 - 5 = -2.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(C::CoinCollectedAnimation::riseBelow(c.spawnY, c.ceilingY), c.rise)
        << c.spawnY << " under " << c.ceilingY;
}

}  // namespace
}  // namespace currency_test
