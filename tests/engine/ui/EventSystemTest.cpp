// Pointer events from simulated input: what a click, a press and a drag reach, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

// Records every pointer event it takes as "<event> <object> <button>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  // Borrowed from the test and used without a null check, so it must be set before the first frame
  // that sends this object an event. Recorders that share one vector give a single list, in order
  // across objects.
  std::vector<std::string>* log = nullptr;
  void note(const char* what, const PointerEventData& e) {
    log->push_back(std::string(what) + " " + sceneObject().name() + " " +
                   std::to_string(static_cast<int>(e.button)));
  }
  void onPointerDown(PointerEventData& e) override { note("down", e); }
  void onPointerUp(PointerEventData& e) override { note("up", e); }
  void onPointerClick(PointerEventData& e) override { note("click", e); }
  void onPointerEnter(PointerEventData& e) override { note("enter", e); }
  void onPointerExit(PointerEventData& e) override { note("exit", e); }
};

class EventSystemTest : public UIFixture {
 protected:
  // Screen 400 x 300: canvas centre (200, 150).
  Vector2 screen(Vector2 canvasPos) { return canvasPos + Vector2{200, 150}; }
};

// Below spans x -50 to 50 and Above x -20 to 80. A click at 10 is inside both, one at -40 inside
// Below alone.
TEST_F(EventSystemTest, AClickOnOverlappingButtonsReachesTheTopOne) {
  Canvas& c = makeCanvas();
  int below = 0, above = 0;
  button(c.sceneObject(), "Below", {0, 0}, {100, 60}, &below);
  button(c.sceneObject(), "Above", {30, 0}, {100, 60}, &above);  // later sibling: drawn on top
  click(screen({10, 0}));
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  click(screen({-40, 0}));  // only the lower one is there
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

// The canvas with order 5 is made first, so creation order cannot explain the result: if the later
// canvas won, F would take the click.
TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsInFront) {
  Canvas& back = makeCanvas("Back", 5);
  Canvas& front = makeCanvas("Front", 1);
  int inBack = 0, inFront = 0;
  button(back.sceneObject(), "B", {0, 0}, {100, 60}, &inBack);
  button(front.sceneObject(), "F", {0, 0}, {100, 60}, &inFront);
  click(screen({0, 0}));
  EXPECT_EQ(inBack, 1);  // order 5 draws over order 1
  EXPECT_EQ(inFront, 0);
}

// The two counters tell different things: the disabled button does not fire, and it still stops
// the ray, or Below would have counted the click.
TEST_F(EventSystemTest, ADisabledButtonTakesNoClickAndHidesWhatIsBehindIt) {
  Canvas& c = makeCanvas();
  int below = 0, disabled = 0, group = 0;
  button(c.sceneObject(), "Below", {0, 0}, {100, 60}, &below);
  Button& off = button(c.sceneObject(), "Off", {0, 0}, {100, 60}, &disabled);
  off.setInteractable(false);
  click(screen({0, 0}));
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(off.currentSelectionState(), Selectable::SelectionState::Disabled);

  // Not interactable through a canvas group either.
  SceneObject& panel = rect(c.sceneObject(), "Panel", {0, 100}, {100, 60}).sceneObject();
  // The flag sits on the parent and the button's own setting is left alone, so isInteractable()
  // has to take the group into account. The panel covers y 70 to 130, clear of the buttons at -30
  // to 30.
  panel.addComponent<CanvasGroup>().interactable = false;
  Button& inGroup = button(panel, "InGroup", {0, 0}, {100, 60}, &group);
  click(screen({0, 100}));
  EXPECT_EQ(group, 0);
  EXPECT_FALSE(inGroup.isInteractable());
  // A group that does not block raycasts lets the click through to nothing; one re-enabled takes it.
  panel.getComponent<CanvasGroup>()->interactable = true;
  click(screen({0, 100}));
  EXPECT_EQ(group, 1);
}

TEST_F(EventSystemTest, OnlyTheLeftButtonClicksAndDraggingOffCancelsTheClick) {
  Canvas& c = makeCanvas();
  int clicks = 0;
  button(c.sceneObject(), "B", {0, 0}, {100, 60}, &clicks);
  click(screen({0, 0}), 1);  // right
  click(screen({0, 0}), 2);  // middle
  EXPECT_EQ(clicks, 0);
  // Press on it, release elsewhere.
  sim().moveMouse(screen({0, 0}));
  frame();
  sim().mouseButtonDown(0);
  frame();
  sim().moveMouse(screen({150, 100}));
  frame();
  sim().mouseButtonUp(0);
  frame();
  EXPECT_EQ(clicks, 0);
  // Press and release between two frames still clicks.
  sim().moveMouse(screen({0, 0}));
  // Down and up are both queued before one frame, so the button is already up again when the event
  // system runs. The count going from 0 to 1 also shows that the cancelled press left nothing
  // behind.
  sim().mouseButtonDown(0);
  sim().mouseButtonUp(0);
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleUpToTheFirstHandlerAndEnterExitFollowTheChain) {
  Canvas& c = makeCanvas();
  std::vector<std::string> log;
  SceneObject& outer = rect(c.sceneObject(), "Outer", {0, 0}, {200, 200}).sceneObject();
  outer.addComponent<Recorder>().log = &log;
  // Covers the centre of Outer, whose own object has a rect but no graphic, so this is what the
  // ray hits. The log naming Outer then proves the walk up to the parent.
  Image& inner = image(outer, "Inner", {0, 0}, {50, 50});  // a graphic without handlers
  SceneObject& side = image(c.sceneObject(), "Side", {150, 0}, {40, 40}).sceneObject();
  side.addComponent<Recorder>().log = &log;
  (void)inner;

  click(screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"enter Outer 0", "down Outer 0", "up Outer 0", "click Outer 0"}));
  log.clear();
  sim().moveMouse(screen({150, 0}));
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"exit Outer 0", "enter Side 0"}));
  log.clear();
  sim().moveMouse({1, 1});  // over nothing
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"exit Side 0"}));
}

TEST_F(EventSystemTest, TouchesArePointersOfTheirOwnWithTheLeftButton) {
  Canvas& c = makeCanvas();
  std::vector<std::string> log;
  SceneObject& a = image(c.sceneObject(), "A", {-100, 0}, {60, 60}).sceneObject();
  a.addComponent<Recorder>().log = &log;
  SceneObject& b = image(c.sceneObject(), "B", {100, 0}, {60, 60}).sceneObject();
  b.addComponent<Recorder>().log = &log;
  // Otherwise the touches would drive the mouse too, and a further pointer could add entries to
  // the exact lists compared below.
  input->input().setTouchesMoveMouse(false);
  sim().touchBegin(3, screen({-100, 0}));
  sim().touchBegin(7, screen({100, 0}));
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"enter A 0", "down A 0", "enter B 0", "down B 0"}));
  EXPECT_TRUE(ui->eventSystem().isPointerOverGameObject(7));
  log.clear();
  sim().touchEnd(7, screen({100, 0}));
  frame();
  // A lifted finger is no longer over anything, so the exit follows the click in the same frame. A
  // mouse stays where it is after a click and logs no exit.
  EXPECT_EQ(log, (std::vector<std::string>{"up B 0", "click B 0", "exit B 0"}));
  // The data goes with the finger, so a pointer that pointerData() returned for a touch must not
  // be kept across frames.
  EXPECT_EQ(ui->eventSystem().pointerData(7), nullptr);
  ASSERT_NE(ui->eventSystem().pointerData(3), nullptr);
  EXPECT_EQ(ui->eventSystem().pointerData(3)->pointerPress.get(), &a);
}

TEST_F(EventSystemTest, ADragOnAScrollRectMovesItsContentAndStealsThePress) {
  Canvas& c = makeCanvas();
  SceneObject& view = image(c.sceneObject(), "View", {0, 0}, {200, 100}).sceneObject();
  auto& scroll = view.addComponent<ScrollRect>();
  RectTransform& content = rect(view, "Content", {0, 0}, {200, 400});
  // Pivot and anchors all sit at the top middle, so anchoredPosition.y is how far the content has
  // scrolled: 0 shows its top, and 400 of content in a view of 100 leaves 300 to go.
  content.setPivot({0.5f, 1});
  content.setAnchorMin({0.5f, 1});
  content.setAnchorMax({0.5f, 1});
  content.setAnchoredPosition({0, 0});
  scroll.content = Handle<RectTransform>(content);
  scroll.horizontal = false;
  // Clamped and without inertia, the content neither overshoots nor glides on after the release,
  // so its position can be compared with a number.
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.inertia = false;
  int clicks = 0;
  button(content.sceneObject(), "Row", {0, -50}, {200, 40}, &clicks);
  int changes = 0;
  scroll.onValueChanged.addListener([&](Vector2) { ++changes; });

  // Up 60 pixels in steps of 10; the drag starts after the first step (the threshold), so the content
  // follows the other 50.
  drag(screen({0, 0}), screen({0, 60}), 6);
  EXPECT_NEAR(content.anchoredPosition().y, 50, 1e-3);
  EXPECT_EQ(content.anchoredPosition().x, 0);
  EXPECT_EQ(clicks, 0);  // the press on the row became a drag
  EXPECT_GT(changes, 0);

  // The content starts this drag at 50. Four steps of 100, less the first for the threshold, would
  // carry it to 350; the clamp stops it at 300, where the normalized position is 0, the bottom.
  drag(screen({0, 0}), screen({0, 400}), 4);  // far past the end: clamped
  EXPECT_NEAR(content.anchoredPosition().y, 300, 1e-3);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(EventSystemTest, ToggleClicksFlipItAndGroupsKeepOneOn) {
  Canvas& c = makeCanvas();
  SceneObject& g = rect(c.sceneObject(), "Group", {0, 0}, {10, 10}).sceneObject();
  auto& group = g.addComponent<ToggleGroup>();
  auto& a = image(c.sceneObject(), "A", {-50, 0}, {40, 40}).sceneObject().addComponent<Toggle>();
  auto& b = image(c.sceneObject(), "B", {50, 0}, {40, 40}).sceneObject().addComponent<Toggle>();
  // Done before the toggles join the group, so that the group starts with a as the one that is on.
  b.setIsOnWithoutNotify(false);
  a.setGroup(&group);
  b.setGroup(&group);
  std::vector<bool> aValues;
  // Added after the grouping, so the list holds just what the click on b causes: one false, sent
  // because the group switched a off.
  a.onValueChanged.addListener([&](bool on) { aValues.push_back(on); });
  click(screen({50, 0}));
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  EXPECT_EQ(aValues, std::vector<bool>{false});
  click(screen({50, 0}));  // the last one on stays on
  EXPECT_TRUE(b.isOn());
}

}  // namespace
}  // namespace engine::testing
