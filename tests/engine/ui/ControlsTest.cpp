// Scroll rect motion (elastic, inertia, wheel, normalised position), sliders, input fields, colour tint
// transitions and the canvas scaler.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

class ControlsTest : public UIFixture {
 protected:
  // Canvas positions count from the centre of the 400 x 300 screen, so (-50, 0) becomes the screen
  // point (150, 150). This holds while the canvas scale is 1.
  Vector2 screen(Vector2 canvasPos) { return canvasPos + Vector2{200, 150}; }

  // A 200 x 100 view over 400 x 300 content hung from its top-left corner.
  ScrollRect& scrollView(ScrollRect::MovementType type) {
    Canvas& c = makeCanvas();
    SceneObject& view = image(c.sceneObject(), "View", {0, 0}, {200, 100}).sceneObject();
    auto& s = view.addComponent<ScrollRect>();
    RectTransform& content = rect(view, "Content", {0, 0}, {400, 300});
    // With anchors and pivot all at the top-left, an anchored position of (0, 0) shows the start
    // of the content. Scrolling right makes x negative, down to 200 - 400 = -200; scrolling down
    // makes y positive, up to 300 - 100 = 200. The expected positions in the scroll tests follow
    // from this.
    content.setAnchorMin({0, 1});
    content.setAnchorMax({0, 1});
    content.setPivot({0, 1});
    content.setAnchoredPosition({0, 0});
    s.content = Handle<RectTransform>(content);
    s.movementType = type;
    return s;
  }
  Vector2 pos(ScrollRect& s) { return s.content->anchoredPosition(); }
};

TEST_F(ControlsTest, ElasticContentSpringsBackAndInertiaSlowsDown) {
  ScrollRect& s = scrollView(ScrollRect::MovementType::Elastic);
  frame();
  s.content->setAnchoredPosition({50, 0});  // pulled 50 past the left edge
  frame();
  // One frame must bring the content part of the way back, neither leaving it at 50 nor snapping
  // it to 0.
  const float after1 = pos(s).x;
  EXPECT_LT(after1, 50);
  EXPECT_GT(after1, 0);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(pos(s).x, 0, 0.5);

  // Inertia: a velocity decays by the deceleration rate per second.
  s.content->setAnchoredPosition({0, 0});
  // One frame is 1/60 s, so the first leaves -100 * 0.135^(1/60), about -96.7, and after 61 frames
  // about -13 is left. The content travels roughly 43 units meanwhile, well inside its range of
  // 200, so the elastic spring doesn't disturb the decay.
  s.setVelocity({-100, 0});
  frame();
  EXPECT_NEAR(s.velocity().x, -100 * std::pow(0.135f, 1.0f / 60.0f), 1e-2);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(s.velocity().x, -100 * std::pow(0.135f, 61.0f / 60.0f), 0.5);
  EXPECT_LT(pos(s).x, -30);

  // Without inertia a velocity that was set must not carry the content on, not even for one frame.
  s.inertia = false;
  s.setVelocity({-100, 0});
  const float before = pos(s).x;
  frame();
  EXPECT_EQ(pos(s).x, before);
}

TEST_F(ControlsTest, ClampedContentStopsAtTheEdgesAndTheWheelScrollsOneAxisViews) {
  ScrollRect& s = scrollView(ScrollRect::MovementType::Clamped);
  s.vertical = false;
  frame();

  // Wheel up shows what lies further on: a vertical wheel delta scrolls a horizontal-only view
  // sideways, content moving left.
  PointerEventData e;
  e.scrollDelta = {0, 30};
  // The handler is called directly, so these steps need neither a pointer nor a frame. They build
  // on each other: x goes from 0 to -30, then to 0 and then to -200, the last two cut off at the
  // limits.
  ExecuteEvents::execute<IScrollHandler>(&s.sceneObject(), "onScroll",
                                         [&](IScrollHandler& h) { h.onScroll(e); });
  EXPECT_NEAR(pos(s).x, -30, 1e-4);
  e.scrollDelta = {0, -1000};
  ExecuteEvents::execute<IScrollHandler>(&s.sceneObject(), "onScroll",
                                         [&](IScrollHandler& h) { h.onScroll(e); });
  EXPECT_NEAR(pos(s).x, 0, 1e-4);  // clamped at the left edge
  e.scrollDelta = {0, 1000};
  ExecuteEvents::execute<IScrollHandler>(&s.sceneObject(), "onScroll",
                                         [&](IScrollHandler& h) { h.onScroll(e); });
  EXPECT_NEAR(pos(s).x, -200, 1e-4);  // and at the right one
  // The same through the mouse wheel over the view.
  sim().moveMouse(screen({0, 0}));
  // The pointer must be over the view for the wheel to reach it. Starting at -200, a delta of -10
  // moves the content back to -190.
  sim().scroll({0, -10});
  frame();
  EXPECT_NEAR(pos(s).x, -190, 1e-4);
  EXPECT_EQ(pos(s).y, 0);
}

TEST_F(ControlsTest, NormalizedPositionRunsFromTheStartToTheEndOfTheContent) {
  ScrollRect& s = scrollView(ScrollRect::MovementType::Clamped);
  frame();
  EXPECT_NEAR(s.horizontalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(s.verticalNormalizedPosition(), 1, 1e-4);  // hung from the top
  // Horizontal 1 is the right end and vertical 0 the bottom, so both axes move their full 200
  // units. A horizontal value of 0.25 then gives -0.25 * 200 = -50.
  s.setNormalizedPosition({1, 0});
  EXPECT_NEAR(pos(s).x, -200, 1e-3);
  EXPECT_NEAR(pos(s).y, 200, 1e-3);
  s.setHorizontalNormalizedPosition(0.25f);
  EXPECT_NEAR(pos(s).x, -50, 1e-3);
  std::vector<Vector2> seen;
  // The listener is added after the setters have run and still hears one call, so the change is
  // reported during the next frame, by comparison with the position before.
  s.onValueChanged.addListener([&](Vector2 p) { seen.push_back(p); });
  frame();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].x, 0.25f, 1e-4);
  frame();
  EXPECT_EQ(seen.size(), 1u);  // nothing moved
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndMovesItsFillAndHandle) {
  Canvas& c = makeCanvas();
  SceneObject& so = image(c.sceneObject(), "Slider", {0, 0}, {200, 20}).sceneObject();
  auto& slider = so.addComponent<Slider>();
  RectTransform& area = rect(so, "Area", {0, 0}, {200, 20});
  RectTransform& fill = area.sceneObject().createChild("Fill").addComponent<RectTransform>();
  fill.sceneObject().addComponent<Image>();
  // A zero size delta makes the fill exactly as large as the span between its anchors, which the
  // slider moves.
  fill.setSizeDelta({0, 0});
  Image& handle = image(area.sceneObject(), "Handle", {0, 0}, {10, 20});
  slider.fillRect = Handle<RectTransform>(fill);
  slider.handleRect = Handle<RectTransform>(handle.rectTransform());
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.addListener([&](float v) { values.push_back(v); });
  slider.setValue(2);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.2f);

  // The slider runs from -100 to 100 on the canvas. Pressing at -50 gives 50 / 200 = 0.25, or 2.5
  // of 10, and the half must go up to 3; rounding to even would give 2, the value already set.
  // Releasing at 40 gives 140 / 200 = 0.7, or 7.
  drag(screen({-50, 0}), screen({40, 0}), 3);  // press at a quarter, drag to 70 %
  EXPECT_FLOAT_EQ(slider.value(), 7);
  EXPECT_FLOAT_EQ(handle.rectTransform().anchorMin().x, 0.7f);
  EXPECT_EQ(values.front(), 2);
  EXPECT_EQ(values[1], 3);  // 25 % rounds to 3
  // The silent setter changes the value without adding to the list, so the last entry is still the
  // 7 from the drag.
  slider.setValueWithoutNotify(9);
  EXPECT_EQ(values.back(), 7);
  slider.setValue(-5);
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedKeysWhileFocused) {
  Canvas& c = makeCanvas();
  Image& box = image(c.sceneObject(), "Input", {0, 0}, {160, 30});
  auto& field = box.sceneObject().addComponent<InputField>();
  Text& shown = rect(box.sceneObject(), "Text", {0, 0}, {160, 30}).sceneObject().addComponent<Text>();
  Text& hint = rect(box.sceneObject(), "Placeholder", {0, 0}, {160, 30}).sceneObject().addComponent<Text>();
  field.textComponent = Handle<Text>(shown);
  field.placeholder = Handle<Graphic>(static_cast<Graphic*>(&hint));
  field.characterLimit = 4;
  std::vector<std::string> changes, ends;
  field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });

  sim().tapKey(KeyCode::A);  // not focused: ignored
  frame();
  EXPECT_EQ(field.text(), "");
  click(screen({0, 0}));
  ASSERT_TRUE(field.isFocused());
  // Shift must still be down in the frame that handles H, and up before the one that handles I, or
  // the text would not be "Hi".
  sim().keyDown(KeyCode::LeftShift);
  sim().tapKey(KeyCode::H);
  frame();
  sim().keyUp(KeyCode::LeftShift);
  sim().tapKey(KeyCode::I);
  frame();
  EXPECT_EQ(field.text(), "Hi");
  EXPECT_EQ(shown.text(), "Hi");
  EXPECT_FALSE(hint.enabled());
  // The limit cuts "Hi!!!" to four characters, and the whole append is reported as one change.
  field.appendText("!!!");  // past the limit of 4
  EXPECT_EQ(field.text(), "Hi!!");
  sim().tapKey(KeyCode::Backspace);
  frame();
  // Return ends the edit and drops the focus. It adds no character, so it appears in ends but not
  // in changes.
  sim().tapKey(KeyCode::Return);
  frame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Hi!"});
  EXPECT_EQ(changes, (std::vector<std::string>{"H", "Hi", "Hi!!", "Hi!"}));
}

TEST_F(ControlsTest, ColourTintFollowsHoverAndPressOverTheFadeDuration) {
  Canvas& c = makeCanvas();
  int clicks = 0;
  Button& b = button(c.sceneObject(), "B", {0, 0}, {100, 40}, &clicks);
  // A fade of 0.1 s takes about six frames of 1/60 s, so the ten frames run after each change are
  // enough to reach the final colour exactly.
  b.colors.fadeDuration = 0.1f;
  Graphic& g = *b.targetGraphic();
  frame();
  EXPECT_EQ(g.fadeColor(), b.colors.normalColor);
  sim().moveMouse(screen({0, 0}));
  frame();
  EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Highlighted);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(g.fadeColor(), b.colors.highlightedColor);
  sim().mouseButtonDown(0);
  frame();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(g.fadeColor(), b.colors.pressedColor);
  // The pointer is still over the button with the mouse button held, so the disabled colour must
  // win over both highlighted and pressed.
  b.setInteractable(false);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(g.fadeColor(), b.colors.disabledColor);
}

TEST_F(ControlsTest, TheScalerFitsAReferenceResolution) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  };
  // Reference 800 x 600 on a 400 x 300 screen is 0.5 either way; on 1600 x 600 width says 2, height 1.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
      {CanvasScaler::ScreenMatchMode::Expand, 0, 1},
      {CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
  };
  Canvas& c = makeCanvas();
  auto& s = c.sceneObject().addComponent<CanvasScaler>();
  s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // A match of 0.5 blends the two ratios as a geometric mean: sqrt(2 * 1) is about 1.414, where a
  // plain average would give 1.5. Expand takes the smaller ratio and Shrink the larger. The screen
  // size is passed in, so the real one need not change.
  for (const Case& k : cases) {
    s.screenMatchMode = k.mode;
    s.matchWidthOrHeight = k.match;
    EXPECT_NEAR(s.computeScaleFactor(1600, 600), k.expected, 1e-5);
  }
  // The real screen gives 400 / 800 = 300 / 600 = 0.5, so the match value left by the loop makes
  // no difference. Dividing the screen by that factor gives a canvas of 800 x 600 units.
  s.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  ui->prepare();
  EXPECT_FLOAT_EQ(c.scaleFactor(), 0.5f);
  EXPECT_EQ(c.rectTransform().rect().size(), Vector2(800, 600));
}

}  // namespace
}  // namespace engine::testing
