// A level object's world button: made when the run's HUD is there (for a button that waited and for one
// made during the run), placed over the object's place on the screen, and its press, tap-only and
// switch-off-after-one-press behaviours with their code events.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include "Assets/Code/Screens/PlayUI/WorldUIButton.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/render/Camera.hpp"

namespace hud_test {
namespace {

// Writes its label into a list shared with the other events, so a test can compare the order in
// which different event lists of a button fire as one sequence.
class CountingEvent final : public Assets::modules::code_events::Events::CodeEvent {
 public:
  // Not owned, and has to be set before the event can fire, because onEvent uses it unchecked.
  std::vector<std::string>* log = nullptr;
  std::string what;
  void onEvent() override { log->push_back(what); }
};

class WorldUIButtonTest : public HudFixture {
 protected:
  WorldUIButtonTest() {
    // RunReady is static and outlives a test. It is reset here and again in the destructor, so a
    // run started by one test is not already there for the next.
    S::WorldUIButton::RunReady::resetForTests();
    auto& cam = eng.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    camera = &cam.addComponent<engine::Camera>();
    camera->orthographic = true;
    // Five units from the centre to the top edge, so the test can work out which level position
    // lies under which screen corner.
    camera->orthographicSize = 5;
    // The button template: anchored at its parent's top-left corner.
    auto& holder = eng.createObject("Templates");
    holder.setActive(false);
    auto& b = holder.createChild("World Button");
    auto& rt = b.addComponent<engine::RectTransform>();
    rt.setAnchorMin({0, 1});
    rt.setAnchorMax({0, 1});
    rt.setSizeDelta({160, 160});
    b.addComponent<engine::Image>();
    b.addComponent<W::Components::ui::UIDownUpForwarder>();
    buttonTemplate = std::make_unique<engine::Template>("World Button", "test", engine::writeObjectTree(b));
  }
  ~WorldUIButtonTest() override { S::WorldUIButton::RunReady::resetForTests(); }

  S::WorldUIButton& levelObject(engine::Vector3 at, bool disableOnClick, bool onlyTouch) {
    auto& o = eng.createObject("Lever");
    // Kept inactive until every field and event list is filled. The component is first enabled by
    // setActive(true) below, with its template and events already in place.
    o.setActive(false);
    o.transform().setPosition(at);
    auto& w = o.addComponent<S::WorldUIButton>();
    w.prefab = buttonTemplate.get();
    w.disableOnClick = disableOnClick;
    w.onlyTouch = onlyTouch;
    w.turnOnButtonOnEnable = true;
    for (auto [list, what] :
         {std::pair{&w.onDownCodeEvents, "down"}, std::pair{&w.onDisableCodeEvents, "off"},
          std::pair{&w.onEnableCodeEvents, "on"}}) {
      auto& e = o.addComponent<CountingEvent>();
      e.log = &events;
      e.what = what;
      list->push_back(engine::Handle<Assets::modules::code_events::Events::CodeEvent>(&e));
    }
    o.setActive(true);
    return w;
  }
  engine::RectTransform& buttonRect(S::WorldUIButton& w) {
    return dynamic_cast<engine::RectTransform&>(w.uiDownUpForwarder->transform());
  }

  engine::Camera* camera = nullptr;
  // The level objects are handed only the raw pointer, so the fixture keeps the template alive for
  // them.
  std::unique_ptr<engine::Template> buttonTemplate;
  std::vector<std::string> events;
};

TEST_F(WorldUIButtonTest, MadeWhenTheRunIsThereAndKeptOverItsObject) {
  // Half the visible width: 5 x 1280 / 720 is about 8.89 units, which puts the two objects exactly
  // on opposite corners of the view.
  const float halfWidth = 5.0f * 1280 / 720;
  auto& early = levelObject({-halfWidth, 5, 0}, false, false);  // the camera's top-left corner
  frame();
  EXPECT_FALSE(early.initialized) << "no run yet";
  buildHud();
  S::WorldUIButton::RunReady::runStarted(*camera, *hud);
  ASSERT_TRUE(early.initialized);
  auto& late = levelObject({halfWidth, -5, 0}, false, false);  // bottom-right, made during the run
  frame();
  ASSERT_TRUE(late.initialized);
  frame();
  EXPECT_EQ(&early.uiDownUpForwarder->transform().parent()->sceneObject(), hudObject);
  const auto goZone = named("Go Zone").transform().siblingIndex();
  // A new button goes in directly above the go zone and pushes earlier ones up: the early button,
  // made first, ends at goZone + 2.
  EXPECT_EQ(late.uiDownUpForwarder->transform().siblingIndex(), goZone + 1) << "drawn just above the go zone";
  EXPECT_EQ(early.uiDownUpForwarder->transform().siblingIndex(), goZone + 2);
  // With the anchor at the top left and y growing upwards, the top-left corner reads (0, 0) and
  // the bottom-right one (1280, -720).
  EXPECT_NEAR(buttonRect(early).anchoredPosition().x, 0, 0.5f);
  EXPECT_NEAR(buttonRect(early).anchoredPosition().y, 0, 0.5f);
  EXPECT_NEAR(buttonRect(late).anchoredPosition().x, 1280, 0.5f);
  EXPECT_NEAR(buttonRect(late).anchoredPosition().y, -720, 0.5f);
}

TEST_F(WorldUIButtonTest, PressesTapsAndSwitchingOff) {
  buildHud();
  S::WorldUIButton::RunReady::runStarted(*camera, *hud);
  auto& once = levelObject({0, 0, 0}, true, false);
  frame();
  auto& button = once.uiDownUpForwarder->sceneObject();
  touchDown(1, button);
  // The exact comparison also shows that making the button logged no "on", although
  // turnOnButtonOnEnable is set.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "off"})) << "the off events right after the press";
  EXPECT_FALSE(button.activeSelf());
  // Ends touch 1 on a button that is already off, before the button is enabled again.
  touchUp(1, button);
  once.setEnabled(true);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_EQ(events.back(), "on");

  once.sceneObject().destroyImmediate();  // its button hides with it
  EXPECT_EQ(events.back(), "off");
  events.clear();
  auto& tap = levelObject({2, 0, 0}, false, true);
  frame();
  auto& tapButton = tap.uiDownUpForwarder->sceneObject();
  touchDown(2, tapButton);
  EXPECT_TRUE(events.empty()) << "a press alone does nothing with onlyTouch";
  touchUp(2, tapButton);
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  // The key names no button and all events go to one list, so the first object has to be gone by
  // now for this second "down" to belong to the tap button.
  key(engine::KeyCode::X, true);  // gamepad y
  key(engine::KeyCode::X, false);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "down"}));
}

}  // namespace
}  // namespace hud_test
