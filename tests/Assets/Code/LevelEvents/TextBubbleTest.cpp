// The text bubble: braking, typing on the game clock, taps, closing, the HUD controls, and a screenshot of
// the bubble template of the data tree over a car.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/LevelEvents/LevelEventsTypes.hpp"
#include "Assets/Code/LevelEvents/TextBubble.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerOps.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/input/SimulatedInput.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/FakeLevelRun.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestOut.hpp"

namespace {

namespace LE = Assets::Code::LevelEvents;
namespace F = com::quillbeam::WrenLib::Functional;
using State = LE::TextBubbleOnTrigger::State;

// The controls the run was told, as "on", "off" or "mixed" (" health?" unless the health follows go).
std::vector<std::string> told(const levelrun_test::FakeLevelRun& r) {
  using BS = Assets::Code::LevelRun::ButtonState;
  std::vector<std::string> out;
  for (const auto& c : r.controlCalls) {
    // All three controls must agree. A single one in another state, or any DisabledWithVisuals,
    // makes the call "mixed".
    const bool on = c.go == BS::Enabled && c.tilt == BS::Enabled && c.actions == BS::Enabled;
    const bool off = c.go == BS::Disabled && c.tilt == BS::Disabled && c.actions == BS::Disabled;
    out.push_back(std::string(on    ? "on"
                              : off ? "off"
                                    : "mixed") +
                  (c.health == Assets::Code::LevelRun::HealthBindingState::SameAsGoButton ? "" : " health?"));
  }
  return out;
}

// Raises a counter that belongs to the test, so n has to point at it before the event first runs.
class Count final : public Assets::modules::code_events::Events::CodeEvent {
 public:
  int* n = nullptr;
  void onEvent() override { ++*n; }
};

using test_support::testOut;

class TextBubbleTest : public wren_test::HeadlessEngineTest {
 protected:
  // Input is needed for the taps and rendering for the screenshot. The screen size fixes the 16:9
  // view that the pixel checks rely on.
  TextBubbleTest()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().screen(800, 450).withScene(
                "Level")) {}
  void SetUp() override {
    // The authored tweeners register as their file is linked; this use links it into the test.
    static const void* volatile linked =
        &com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweenerOps::Extract::localScale;
    (void)linked;
    Assets::modules::code_events::registerCodeEventsTypes();
    LE::registerLevelEventsTypes();
    Assets::Code::Screens::PlayScreen::resetForTests();
    // The install must follow the reset, which would otherwise remove this run from the play
    // screen again.
    run->install();
    // Without gravity only the braking changes the car's velocity.
    engine::PhysicsScene2D::of(eng()).setGravity({0, 0});
    // The resource store is shared by the process, so it is emptied before and after each test to
    // keep assets loaded under one engine away from the next.
    engine::Resources::instance().clear();
    // Roots the data tree at the source folder, so the path of the bubble template resolves to the
    // real file.
    eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
  }
  void TearDown() override {
    Assets::Code::Screens::PlayScreen::resetForTests();
    engine::Resources::instance().clear();
  }

  // The car: a body on the car-body layer, driving right.
  engine::BoxCollider2D& makeCar(engine::Vector2 velocity = {6, 0}) {
    auto& o = eng().createObject("Car");
    o.setLayer(9);
    auto& rb = o.addComponent<engine::Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setVelocity(velocity);
    auto& car = o.addComponent<Assets::Code::Cars::Car>();
    car._body = &rb;
    // The bubble looks for the car in the run and not on the collider that touched it, which lets
    // a test take the car away and still make contact.
    run->carPtr = &car;
    body = engine::Handle<engine::Rigidbody2D>(rb);
    // The collider is returned because the tests call onTriggerEnter2D with it directly instead of
    // waiting for physics to report the contact.
    return o.addComponent<engine::BoxCollider2D>();
  }
  // The bubble template of the data tree, under a trigger.
  LE::TextBubbleOnTrigger& makeBubble(const std::string& message, engine::Vector3 at = {0, 3, 0}) {
    // Problems in the data fail the test but let it go on, so that all of them are listed. Only a
    // missing object throws, because there would be nothing to return.
    engine::DataReport report;
    auto* t = dynamic_cast<engine::Template*>(engine::Resources::instance().loadAsset(
        "Levels/Common/TextBubble.json", engine::AssetType::of<engine::Template>(), report));
    for (const auto& i : report.issues()) ADD_FAILURE() << i.message;
    if (t == nullptr) throw std::runtime_error("no bubble template");
    auto& trigger = eng().createObject("Hint");
    trigger.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
    engine::DataReport built;
    engine::SceneObject* bubble = t->instantiate(*eng().scenes().activeScene(), &trigger.transform(), built);
    for (const auto& i : built.issues()) ADD_FAILURE() << i.message;
    if (bubble == nullptr) throw std::runtime_error("the bubble template did not build");
    // Set after the bubble is under its trigger, as a world position, so the trigger's own place
    // does not matter.
    bubble->transform().setPosition(at);
    auto* binding = bubble->getComponent<LE::TextBubbleBinding>();
    // The message is taken from this text. It shows empty once the bubble opens and is then typed
    // back letter by letter.
    binding->text->setText(message);
    auto& b = trigger.addComponent<LE::TextBubbleOnTrigger>();
    b.textBubble = engine::Handle<LE::TextBubbleBinding>(*binding);
    b.awake();  // the field was set after the component woke
    return b;
  }
  std::string shown(LE::TextBubbleOnTrigger& b) { return b.textBubble->text->text(); }
  bool open(LE::TextBubbleOnTrigger& b) { return b.textBubble->sceneObject().activeSelf(); }
  void advance(float seconds) {
    // The clock moves in steps of 0.01 s, and the small tolerance keeps rounding in their sum from
    // adding one frame too many.
    const float end = eng().time().time() + seconds;
    while (eng().time().time() < end - 1e-4f) frame(0.01f);
  }
  void tap() {
    // Press and release need a frame each to be seen as separate changes, so one tap moves the
    // game two frames on.
    sim().mouseButtonDown(0);
    frame(0.01f);
    sim().mouseButtonUp(0);
    frame(0.01f);
  }
  engine::Color32 pixelAt(const engine::PixelBuffer& p, engine::Vector2 world) {
    // Screen points count y upwards while the buffer's rows run from the top, so the row is
    // flipped: in a picture 450 high, y = 0 is row 449.
    const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    const std::uint8_t* q =
        p.at(static_cast<int>(s.x), render->device().height() - 1 - static_cast<int>(s.y));
    return engine::Color32{q[0], q[1], q[2], q[3]};
  }

  std::unique_ptr<levelrun_test::FakeLevelRun> run = std::make_unique<levelrun_test::FakeLevelRun>();
  engine::Handle<engine::Rigidbody2D> body;
};

const std::string k20 = "Hold on tight, Bo!!!";  // 20 letters

TEST_F(TextBubbleTest, TypesOnTheGameClockBrakesTheCarAndClosesAfterTheDelay) {
  // The times below are worked out for 20 letters, so a changed message stops the test here.
  ASSERT_EQ(k20.size(), 20u);
  auto& car = makeCar();
  auto& b = makeBubble(k20);
  int closed = 0;
  auto& onClose =
      eng().createObject("closed").addComponent<Assets::modules::code_events::Triggers::StageEventRunnable>();
  auto& count = eng().createObject("count").addComponent<Count>();
  count.n = &closed;
  onClose.codeEvents = {engine::Handle<Assets::modules::code_events::Events::CodeEvent>(count)};
  // Closing is observed through the whole chain: the editor event calls "runEvents" by name, the
  // runnable runs its list, and the counter rises.
  b.onClose.listeners.push_back({engine::Handle<engine::Object>(onClose), "runEvents", {}});
  EXPECT_FALSE(open(b));
  b.onTriggerEnter2D(car);
  EXPECT_TRUE(open(b));
  EXPECT_EQ(shown(b), "");
  // The controls go off at the moment of contact, before the car has slowed down and before any
  // letter is typed.
  EXPECT_EQ(told(*run), std::vector<std::string>{"off"});
  tap();  // while braking: nothing
  // A tap during braking neither starts the typing early nor closes the bubble.
  EXPECT_EQ(b.state, State::NotStarted);
  advance(0.15f);
  EXPECT_EQ(shown(b), "");
  EXPECT_LT(body->velocity().x, 3.0f) << "braking";
  advance(0.08f);  // typing started at 0.2 s
  EXPECT_LT(std::abs(body->velocity().x), 1.0f) << "braked over 0.2 s";
  EXPECT_EQ(b.state, State::Ongoing);
  EXPECT_EQ(shown(b), "H");
  advance(1.0f);  // 1.23 s: letters at 0.2, 0.3, ... 1.2
  EXPECT_EQ(shown(b).size(), 11u);
  advance(0.95f);  // 2.18 s: all 20 letters, the last one's wait still running
  EXPECT_EQ(shown(b), k20);
  EXPECT_EQ(b.state, State::Ongoing);
  // The last letter appears at 0.2 + 19 x 0.1 = 2.1 s and has its own wait of 0.1 s, so the typing
  // counts as finished only at 2.2 s.
  advance(0.04f);  // 2.22 s
  EXPECT_EQ(shown(b), k20);
  EXPECT_EQ(b.state, State::FinishedTyping);
  // Stops just short of the full second, to show that the bubble does not close early.
  advance(0.96f);
  EXPECT_EQ(b.state, State::FinishedTyping);
  advance(0.04f);  // closing 1 s after typing
  EXPECT_EQ(b.state, State::Closing);
  EXPECT_TRUE(open(b)) << "the close animation still runs";
  // The close event belongs to the end of the animation, not to the change of state, so the
  // counter is still 0.
  EXPECT_EQ(closed, 0);
  advance(0.35f);
  EXPECT_FALSE(open(b));
  EXPECT_EQ(closed, 1);
  // One "off" at contact and one "on" after closing, with the health binding following the go
  // button both times.
  EXPECT_EQ(told(*run), (std::vector<std::string>{"off", "on"}));
  // A second contact does nothing.
  b.onTriggerEnter2D(car);
  EXPECT_FALSE(open(b));
  EXPECT_EQ(told(*run).size(), 2u);
}

TEST_F(TextBubbleTest, TapsSpeedUpTypingAndCloseAtOnceAfterIt) {
  auto& car = makeCar();
  auto& b = makeBubble(k20);
  b.turnOffControlsDuringText = false;
  b.onTriggerEnter2D(car);
  // Covers 0.2 s of braking and 0.5 s of typing. The sixth letter is due right at the end, so
  // either five or six may be shown.
  advance(0.2f + 0.5f);
  const auto typed = shown(b).size();
  EXPECT_GE(typed, 5u);
  EXPECT_LE(typed, 6u);
  tap();
  EXPECT_EQ(b.state, State::OngoingFast);
  // At the normal pace 0.2 s would add only about two letters, so the full text proves the faster
  // typing.
  advance(0.2f);  // 15 letters at 0.005 s (one frame each at this frame length)
  EXPECT_EQ(shown(b), k20);
  EXPECT_EQ(b.state, State::FinishedTyping);
  // Once the text is complete a tap closes the bubble at once instead of waiting out the second.
  tap();
  EXPECT_EQ(b.state, State::Closing);
  advance(0.4f);
  EXPECT_FALSE(open(b));
  advance(1.0f);  // the delayed close finds the bubble closing and does nothing
  EXPECT_FALSE(open(b));
  // With the option off neither the opening nor the closing may touch the controls, so no call at
  // all is expected.
  EXPECT_TRUE(told(*run).empty()) << "controls are left alone";
}

TEST_F(TextBubbleTest, WithoutACarTheBubbleOpensButNeverTypes) {
  auto& car = makeCar();
  // The body and its collider remain, but the run no longer knows a car. The contact still counts,
  // while braking and typing have nothing to work with.
  run->carPtr = nullptr;
  auto& b = makeBubble(k20);
  b.onTriggerEnter2D(car);
  EXPECT_TRUE(open(b));
  EXPECT_FALSE(b.triggered);
  // Longer than the whole normal course of 0.2 s braking, 2 s typing and 1 s delay, so a bubble
  // that was merely slow would show by now.
  advance(3.5f);
  tap();
  EXPECT_TRUE(open(b));
  EXPECT_EQ(shown(b), "");
  EXPECT_TRUE(told(*run).empty());
  // Only the car's body opens it: a wheel does not.
  auto& b2 = makeBubble(k20);
  auto& wheel = eng().createObject("Wheel");
  // A layer other than the car body's 9. The first bubble opened even without a car in the run, so
  // this one staying shut is due to the layer.
  wheel.setLayer(8);
  b2.onTriggerEnter2D(wheel.addComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(open(b2));
}

TEST_F(TextBubbleTest, LettersAreWholeCharacters) {
  // In UTF-8 these three characters take 1, 2 and 4 bytes, so splitting by byte would give seven
  // pieces.
  EXPECT_EQ(LE::letters("añ🚗"), (std::vector<std::string>{"a", "ñ", "🚗"}));
  // A lead byte with no continuation after it stands alone and does not swallow the next letter.
  // The "b" is a separate literal because it is a hex digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(LE::letters(std::string("a\xC3") + "b"), (std::vector<std::string>{"a", "\xC3", "b"}));
}

TEST_F(TextBubbleTest, ScreenshotOfTheBubbleOverTheCar) {
  auto& camO = eng().createObject("Main Camera");
  // The pixel lookup goes through the main camera, which is found by this tag.
  camO.setTag("MainCamera");
  camO.transform().setPosition({0, 1.5f, -10});
  auto& cam = camO.addComponent<engine::Camera>();
  // This is half the height of the view, so it shows y from -2.5 to 5.5 and x to about 7.1 on
  // either side. Both probed points lie inside.
  cam.orthographicSize = 4;
  cam.backgroundColor = {0.62f, 0.85f, 1.0f, 1};
  auto tex = std::make_shared<engine::Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->setPixel(x, y, engine::Color::white());
  tex->apply();
  // Four pixels at four pixels per unit make a square of one unit, so the scale given to each box
  // is its size in the world.
  auto square = engine::Sprite::create(tex, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
  auto box = [&](const char* name, engine::Vector3 at, engine::Vector3 scale, engine::Color c) {
    auto& o = eng().createObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    auto& sr = o.addComponent<engine::SpriteRenderer>();
    sr.setSprite(square);
    sr.color = c;
    return &o;
  };
  box("Ground", {0, -1.5f, 0}, {20, 2, 1}, {0.35f, 0.75f, 0.3f, 1});
  // Only the picture of the car. The body that touches the bubble is made separately, has no
  // sprite, and is moved to the same place.
  box("Car", {-1.5f, 0, 0}, {2.2f, 0.9f, 1}, {0.95f, 0.3f, 0.25f, 1});
  auto& car = makeCar({0, 0});
  car.sceneObject().transform().setPosition({-1.5f, 0, 0});
  auto& b = makeBubble("Look out! A big hill is coming!", {0.2f, 2.6f, 0});
  b.onTriggerEnter2D(car);
  // The message has 31 letters, so typing ends at 0.2 + 3.1 = 3.3 s. The wait ends at 3.55 s, well
  // before the bubble would start to close at 4.3 s.
  advance(0.2f + 3.3f + 0.05f);
  ASSERT_EQ(b.state, State::FinishedTyping);
  frame(0.01f);
  const engine::PixelBuffer shot = render->readScreen();
  // Saved before the checks that follow, so the picture is there to look at when one of them
  // fails.
  shot.savePng(fmt::format("{0}/text-bubble.png", testOut()));
  EXPECT_EQ(log_.count(engine::LogKind::Error), 0u);
  // White bubble between the text lines, the sky outside it.
  const auto inBubble = pixelAt(shot, {-2.3f, 3.6f});
  EXPECT_GT(inBubble.r, 240);
  EXPECT_GT(inBubble.g, 240);
  const auto sky = pixelAt(shot, {5.5f, 4.8f});
  // The background's red of 0.62 is about 158 of 255 and its blue is full, which sets the sky
  // apart from the white of the bubble.
  EXPECT_LT(sky.r, 200);
  EXPECT_GT(sky.b, 200);
}

}  // namespace
