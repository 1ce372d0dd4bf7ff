/*
 * Tests the small pieces that tie data to the scene: styles applied to graphics, a toggle that
 * swaps two objects, routines bound to an event stream, and a pointer that merges touch and mouse.
 * Time moves only through frame(), so each test changes some state or simulated input, advances
 * frames and then reads the result. The order matters most for the event and pointer tests, where
 * the same query gives another answer one frame later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Binding/Stage.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/InputUtils/Pointer.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/ui/Outline.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace console_test {
namespace {

using engine::Color;
using engine::Color32;
using W::Utilities::GraphicStyle;
using BindingTest = UIFixture;

TEST_F(BindingTest, ApplyStyleColoursGraphicOutlineAndGradient) {
  auto& canvas = makeCanvas();
  GraphicStyle style;
  style.graphicColor = {1, 0, 0, 1};
  style.outlineColor = {0, 0, 1, 1};
  style.gradientColor = {0, 1, 0, 1};

  // Without outline or gradient: only the colour.
  auto& plain = image(canvas.sceneObject(), "Plain");
  // The outline and gradient parts are optional: applying the style to a bare image must work and
  // must not need either component.
  style.applyStyle(plain);
  EXPECT_EQ(plain.color(), style.graphicColor);

  auto& styled = image(canvas.sceneObject(), "Styled");
  auto& outline = styled.sceneObject().addComponent<engine::Outline>();
  auto& gradient = styled.sceneObject().addComponent<W::Components::ui::GradientSimple>();
  struct Case {
    bool gradientOn;
    bool enabledAfter;
    Color32 top, bottom;
  };
  // The gradient runs from the graphic colour at the top to the gradient colour at the bottom,
  // turned into bytes: {1, 0, 0, 1} becomes {255, 0, 0, 255}. Both rounds use the same component,
  // so the second one sees the colours set by the first.
  const Case cases[] = {{true, true, {255, 0, 0, 255}, {0, 255, 0, 255}},
                        // Off: disabled, colours as they were.
                        {false, false, {255, 0, 0, 255}, {0, 255, 0, 255}}};
  for (const auto& c : cases) {
    style.gradient = c.gradientOn;
    style.applyStyle(styled);
    EXPECT_EQ(styled.color(), style.graphicColor);
    EXPECT_EQ(outline.effectColor(), style.outlineColor);
    EXPECT_EQ(gradient.enabled(), c.enabledAfter);
    EXPECT_EQ(gradient.topColor, c.top);
    EXPECT_EQ(gradient.bottomColor, c.bottom);
  }
}

TEST_F(BindingTest, ToggleBindingShowsOneOfTwo) {
  auto& root = eng().createObject("Toggle");
  auto& on = root.createChild("On");
  auto& off = root.createChild("Off");
  auto& t = root.addComponent<W::Binding::ToggleBinding>();
  t.whenEnabled = engine::Handle<engine::SceneObject>(&on);
  t.whenDisabled = engine::Handle<engine::SceneObject>(&off);
  // Each call sets both objects, so exactly one of them is active whatever their state was before.
  t.setEnabled(false);
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  t.setEnabled(true);
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  t.whenDisabled = {};
  t.setEnabled(false);  // the empty one is skipped
  EXPECT_FALSE(on.activeSelf());
  EXPECT_EQ(t.uiClick(), t.uiClick());  // one forwarder, one stream
}

TEST_F(BindingTest, StageBindKeepsOnlyTheLatestRoutine) {
  auto events = W::Reactive::Subject<int>::a();
  std::vector<std::string> ticks;
  W::Functional::DisposableTracker owner;
  auto sub = W::binding::Stage::bind<int>(*events, owner, [&](int n) {
    // The routine outlives the handler call, so n is captured by copy; ticks can be a reference
    // because the test owns it. Returning true keeps the routine running for the next frame.
    return W::Concurrent::ASync::EveryFrame([&ticks, n] {
      ticks.push_back(std::to_string(n));
      return true;
    });
  });
  events->push(1);
  // The second event replaces the routine started by the first. Clearing the list afterwards drops
  // whatever was logged up to here, so the two frames that follow must log "2" twice and no "1".
  events->push(2);
  ticks.clear();
  frame();
  frame();
  EXPECT_EQ(ticks, (std::vector<std::string>{"2", "2"}));
  // Disposing the owner ends both the subscription and the routine in progress, so neither another
  // frame nor a new event adds a tick.
  owner.Dispose();
  EXPECT_FALSE(sub->isSubscribed());
  ticks.clear();
  frame();
  EXPECT_TRUE(ticks.empty());
  events->push(3);
  frame();
  EXPECT_TRUE(ticks.empty());
}

TEST_F(BindingTest, PointerOverTouchesAndMouse) {
  namespace P = W::InputUtils;
  // With a single touch the touch itself decides: isDown holds for the frame in which it begins,
  // held for as long as it lasts.
  sim().touchBegin(0, {10, 20});
  frame();
  EXPECT_TRUE(P::Pointer::isDown());
  EXPECT_TRUE(P::Pointer::held());
  EXPECT_EQ(P::Pointer::currentPosition(), (engine::Vector2{10, 20}));
  frame();
  EXPECT_FALSE(P::Pointer::isDown());
  EXPECT_TRUE(P::Pointer::held());
  sim().touchBegin(1, {50, 60});
  frame();
  // Two touches: the mouse button decides, and it is up.
  EXPECT_FALSE(P::Pointer::isDown());
  EXPECT_FALSE(P::Pointer::held());
  // Both touches have to end before the mouse is pressed, so that the final checks are answered by
  // button 0.
  sim().touchEnd(0, {10, 20});
  sim().touchEnd(1, {50, 60});
  frame();
  frame();
  sim().mouseButtonDown(0);
  frame();
  EXPECT_TRUE(P::Pointer::isDown());
  EXPECT_TRUE(P::Pointer::held());
}

}  // namespace
}  // namespace console_test
