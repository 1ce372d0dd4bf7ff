// The HUD's optional modules: cooldown fire buttons (fill, first use, holding, paused time), the turbo's
// speed swap and restore, the rocket boost locking the controls, the jump HUD from its template, the
// car particle lookup with its fallback, and the flip trick flourish.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/Screens/PlayScreen/FinishPlace.hpp"
#include "Assets/Code/Screens/PlayUI/BackflipEffectBinding.hpp"
#include "Assets/Code/Screens/PlayUI/CarParticles.hpp"
#include "Assets/Code/Screens/PlayUI/CooldownModule.hpp"
#include "Assets/Code/Screens/PlayUI/SeekingProjectilePlayUI.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/Texture2D.hpp"

namespace hud_test {
namespace {

using engine::KeyCode;

// The modules are tested outside the standard HUD: each test puts the needed parts under the
// canvas and wires their fields by hand. `actionsOn` stands for the run's permission to use
// actions, and x() is the action that the tests press through the keyboard.
class HudModulesTest : public HudFixture {
 protected:
  // A cooldown button under the canvas: a click zone and an image that fills.
  S::CooldownModule& cooldownButton(engine::SceneObject& o) {
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta({180, 180});
    auto& module = o.addComponent<S::CooldownModule>();
    auto& fire = o.createChild("Fire");
    fire.addComponent<engine::RectTransform>().setSizeDelta({180, 180});
    fire.addComponent<engine::Image>();
    // The click zone and the filling image are separate children, and both fields must be set
    // before a runtime module is built on the backing. The size of 180 x 180 gives the click zone
    // an area.
    module._fireButton = fire.addComponent<W::Components::ui::UIClickForwarder>();
    auto& img = o.createChild("Fill");
    img.addComponent<engine::RectTransform>();
    module._fireImage = img.addComponent<engine::Image>();
    return module;
  }
  std::shared_ptr<W::Reactive::RxRef<bool>> actionsOn = W::Reactive::RxRef<bool>::a(true);
  const engine::PlayerAction* x() { return &InputCtl::instance().playerActions->x; }  // key Z
};

TEST_F(HudModulesTest, CooldownButtonFillsAndFiresOncePerCooldown) {
  // Both starting states run in one fixture. What a round creates is disposed and destroyed at its
  // end, so the second round begins without leftovers.
  for (bool filledOnStart : {true, false}) {
    SCOPED_TRACE(filledOnStart ? "filled on start" : "empty on start");
    auto& o = canvasRect->sceneObject().createChild("Cooldown");
    auto& backing = cooldownButton(o);
    // The cooldown is 1000 ms, so each tick of 0.1 s fills a tenth of the image.
    S::SimpleCooldownModule module(backing, actionsOn, x(), W::Data::Duration(1000), filledOnStart);
    int fired = 0;
    module.onClick()->subscribe(tracker, [&](const W::Functional::Unit&) { ++fired; });
    eng.tick(0.1f);
    EXPECT_FLOAT_EQ(backing.fireImage().fillAmount(), filledOnStart ? 1.0f : 0.0f);
    input->simulated().keyDown(KeyCode::Z);
    eng.tick(0.1f);
    eng.tick(0.1f);  // the press is seen at the end of the frame it happens in
    EXPECT_EQ(fired, filledOnStart ? 1 : 0) << "a full button fires at once, an empty one waits";
    for (int i = 0; i < 23; ++i) eng.tick(0.1f);  // 2.5 s held in all
    // The key is held for 25 ticks, or 2.5 s. A button that starts full fires at about 0, 1 and 2
    // s, three times; one that starts empty first has to fill and fires twice.
    EXPECT_EQ(fired, filledOnStart ? 3 : 2) << "held, it fires again each time the cooldown is over";
    input->simulated().keyUp(KeyCode::Z);
    eng.tick(0.1f);
    const int before = fired;
    // The reset empties the image whatever was left of the last cooldown, so five ticks of 0.1 s
    // give exactly half of the 1 s.
    module.resetCooldown();
    for (int i = 0; i < 5; ++i) eng.tick(0.1f);
    EXPECT_NEAR(backing.fireImage().fillAmount(), 0.5f, 0.01f) << "fills linearly";
    // Paused: the cooldown stands still.
    auto stop = W::Components::TimeScaleMultiplier::a(0, true);
    // Ten ticks would cover a whole cooldown if time ran. With the time scale at 0 the fill must
    // stay at one half.
    for (int i = 0; i < 10; ++i) eng.tick(0.1f);
    EXPECT_NEAR(backing.fireImage().fillAmount(), 0.5f, 0.01f);
    // The multiplier has to be lifted again, or the cooldown would stand still for the rest of the
    // test.
    stop->setActive(false);
    // Actions off: no firing.
    actionsOn->setValue(false);
    input->simulated().keyDown(KeyCode::Z);
    // One second is more than the half cooldown that was left, so it is the switched-off actions
    // and not an empty button that prevent a shot.
    for (int i = 0; i < 10; ++i) eng.tick(0.1f);
    EXPECT_EQ(fired, before);
    // The key goes up before the actions come back, since a held key fires as soon as the button
    // is ready.
    input->simulated().keyUp(KeyCode::Z);
    actionsOn->setValue(true);
    eng.tick(0.1f);
    // The module goes first because it works on the backing, which belongs to the object destroyed
    // next.
    module.Dispose();
    o.destroyImmediate();
  }
}

TEST_F(HudModulesTest, TurboSwapsTheSpeedSettingsForItsDuration) {
  spawnCar();
  auto& o = canvasRect->sceneObject().createChild("Turbo");
  o.addComponent<engine::RectTransform>();
  auto& turbo = o.addComponent<S::TurboBoostModule>();
  auto& fire = o.createChild("Fire");
  fire.addComponent<engine::RectTransform>();
  turbo._fireButton = fire.addComponent<W::Components::ui::UIClickForwarder>();
  turbo.turboDuration = 1;
  turbo.turboCooldown = 3;
  // The turbo settings start as a copy of the car's own and differ in the maximum speed alone,
  // which makes that one value enough to tell whether the swap is in force.
  turbo.turboParameters = C::CarSpeedParameters::from(*car);
  turbo.turboParameters.maxSpeed = car->maxSpeed() * 2;
  const float normal = car->maxSpeed();
  S::StandardPlayUIBase::StandardPlayUIBaseParameters p;
  p.car = car;
  S::TurboBoostModule::Init module(turbo, p, actionsOn);
  EXPECT_EQ(module.maybeRcParticles, nullptr) << "a car without a look has no turbo effect";
  eng.tick(0.1f);
  input->simulated().keyDown(KeyCode::Z);
  // With the tick before the key press this makes 30 ticks, about 3.0 s since the module was
  // built. The cooldown of 3 s is just running out, and the held key has not fired yet.
  for (int i = 0; i < 29; ++i) eng.tick(0.1f);
  EXPECT_FLOAT_EQ(car->maxSpeed(), normal) << "the first turbo waits one full cooldown";
  eng.tick(0.2f);
  // The key is released so that the turbo does not fire again by itself when the next cooldown
  // ends.
  input->simulated().keyUp(KeyCode::Z);
  eng.tick(0.1f);
  EXPECT_FLOAT_EQ(car->maxSpeed(), normal * 2);
  for (int i = 0; i < 10; ++i) eng.tick(0.1f);
  EXPECT_FLOAT_EQ(car->maxSpeed(), normal) << "restored after the turbo's duration";

  // A cooldown shorter than the duration: a second turbo fired during the first lasts its full time.
  turbo.turboCooldown = 0.5f;
  turbo.turboDuration = 1;
  module.resetCooldown();
  // One second is twice the new cooldown, so the button is surely full when the key goes down.
  for (int i = 0; i < 10; ++i) eng.tick(0.1f);
  input->simulated().keyDown(KeyCode::Z);
  eng.tick(0.1f);
  eng.tick(0.1f);  // first turbo at t0
  input->simulated().keyUp(KeyCode::Z);
  for (int i = 0; i < 5; ++i) eng.tick(0.1f);
  input->simulated().keyDown(KeyCode::Z);
  eng.tick(0.1f);
  eng.tick(0.1f);  // second turbo at about t0 + 0.7 s
  input->simulated().keyUp(KeyCode::Z);
  for (int i = 0; i < 5; ++i) eng.tick(0.1f);  // t0 + 1.2 s: the first one is over
  // The first turbo would end at t0 + 1.0 s and the second runs until about t0 + 1.7 s. If the
  // first one's end restored the speed regardless, the car would already be back to normal here.
  EXPECT_FLOAT_EQ(car->maxSpeed(), normal * 2) << "the second turbo is not cut short";
  // Six more ticks lead to about t0 + 1.8 s, just past the end of the second turbo.
  for (int i = 0; i < 6; ++i) eng.tick(0.1f);
  EXPECT_FLOAT_EQ(car->maxSpeed(), normal);
}

TEST_F(HudModulesTest, JumpHudJumpsOncePerCooldownWithoutTheFallSpeed) {
  spawnCar();
  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/JumpHUD");
  ASSERT_NE(tmpl, nullptr);
  hudObject = tmpl->instantiate(canvasRect->transform());
  auto* jumpUi = hudObject->getComponent<S::JumpPlayUI>();
  ASSERT_NE(jumpUi, nullptr);
  auto p = hudParameters();
  p.finishCounterInit = [this](const S::StandardPlayUI::FinishPlaceCounterOpt& c) {
    asked.push_back(c.isSome() ? "race place with counter" : "race place without counter");
  };
  // The jump HUD is built directly from its own template, without buildHud(). It takes the same
  // parameters as the standard HUD, and building it already makes the request for the race place.
  auto jumpHud = std::make_unique<S::JumpPlayUI::Init>(*jumpUi, p);
  EXPECT_EQ(asked, std::vector<std::string>{"race place without counter"}) << "asked once, with none";
  steps(25);
  auto& body = *car->body();
  // A downward speed is forced on the car so that the press has something to cancel. The sideways
  // speed of 3 must survive the jump.
  body.setVelocity({3, -4});  // falling
  touchDown(1, hudObject->transform().find("Jump Button")->sceneObject());
  EXPECT_GT(body.velocity().y, 0) << "the fall speed is gone before the impulse";
  EXPECT_NEAR(body.velocity().x, 3, 0.5f);
  EXPECT_FLOAT_EQ(jumpUi->jumpImage->fillAmount(), 0) << "the jump image empties";
  touchUp(1, hudObject->transform().find("Jump Button")->sceneObject());
  steps(20);
  // The speed is taken just before the second press. Gravity of 15 changes it by 0.3 per step of
  // 0.02 s, which the tolerance of 1 allows for, while a new jump is meant to exceed it.
  const float vy = body.velocity().y;
  touchDown(1, hudObject->transform().find("Jump Button")->sceneObject());
  EXPECT_NEAR(body.velocity().y, vy, 1.0f) << "a second press within the cooldown does nothing";
  touchUp(1, hudObject->transform().find("Jump Button")->sceneObject());
  // The fill lies between the bounds because the cooldown has run on since the first press. If the
  // second press had restarted it, the image would be almost empty here.
  EXPECT_GT(jumpUi->jumpImage->fillAmount(), 0.2f);
  EXPECT_LT(jumpUi->jumpImage->fillAmount(), 0.5f);
  steps(60);
  EXPECT_FLOAT_EQ(jumpUi->jumpImage->fillAmount(), 1);
  actionsEnabled->setValue(BS::Disabled);
  EXPECT_FALSE(hudObject->transform().find("Jump Button")->sceneObject().activeSelf())
      << "the jump button is an action object";
  jumpHud.reset();
}

TEST_F(HudModulesTest, RocketLocksTheControlsForItsFlightOnly) {
  spawnCar();
  auto& rocket = carRoot->addComponent<C::RocketBoostComponent>();
  rocket.car = engine::Handle<C::BaseCar>(car);
  // A flight of 1 s and a cooldown of 2 s are far enough apart for the steps below to land clearly
  // within one phase or the other.
  rocket._rocketDuration = 1;
  rocket._rocketCooldown = 2;
  auto& o = canvasRect->sceneObject().createChild("Rocket");
  o.addComponent<engine::RectTransform>().setSizeDelta({180, 180});
  o.addComponent<engine::Image>();
  auto& module = o.addComponent<S::RocketBoostModule>();
  module._clickZone = o.addComponent<W::Components::ui::UIClickForwarder>();
  auto& fill = o.createChild("Fill");
  fill.addComponent<engine::RectTransform>();
  module._progressIndicator = fill.addComponent<engine::Image>();
  // Records each state that the module asks for, in order. Comparing the whole list shows a
  // repeated or missing call as well as a wrong one.
  std::vector<BS> controls;
  module.bind(
      rocket, [&](BS s) { controls.push_back(s); }, actionsOn);
  steps(25);
  EXPECT_FLOAT_EQ(module._progressIndicator->fillAmount(), 1) << "ready at once";
  touchDown(1, o);
  touchUp(1, o);
  EXPECT_TRUE(module.boostRunning);
  EXPECT_EQ(controls, std::vector<BS>{BS::Disabled});
  // The second click comes during the flight. If it were accepted, another Disabled would appear
  // in the list.
  touchDown(1, o);
  touchUp(1, o);
  EXPECT_EQ(controls, std::vector<BS>{BS::Disabled}) << "a click during the flight does nothing";
  // 60 steps are 1.2 s, enough to end the flight of 1 s but not the cooldown after it.
  steps(60);
  EXPECT_FALSE(module.boostRunning);
  EXPECT_EQ(controls, (std::vector<BS>{BS::Disabled, BS::Enabled})) << "back exactly when the flight ends";
  touchDown(1, o);
  touchUp(1, o);
  EXPECT_FALSE(module.boostRunning) << "cooling down";
  // Counted from the launch, a linear fill would already stand at 1.2 / 2 = 0.6. Less than half
  // fits a cooldown that begins when the flight ends.
  EXPECT_LT(module._progressIndicator->fillAmount(), 0.5f);
}

TEST_F(HudModulesTest, CarParticlesFromTheCarOrOneFallbackAtThePlacementSpot) {
  engine::SortingLayer::define({"Default", "Car"});
  // The last argument gives the car a look. The lookup below needs the player car, whose sprites
  // hold the placement spot.
  spawnCar({0, 0.6f}, true, true);
  ASSERT_TRUE(car->maybePlayerCar().isSome());
  const auto& player = car->maybePlayerCar().get();
  // A fallback template: one JumpParticles on its root.
  auto& holder = eng.createObject("Templates");
  // The object serves merely as the source for the template's data, so it is kept under an
  // inactive parent.
  holder.setActive(false);
  auto& fx = holder.createChild("Jump FX");
  fx.addComponent<S::JumpParticles>();
  auto fallback = std::make_unique<engine::Template>("Jump FX", "test", engine::writeObjectTree(fx));
  auto* first =
      S::CarParticles::getCarParticles<S::JumpParticles>(*car, player, fallback.get(), {0.5f, -0.25f});
  // The car has no such particles yet, so the fallback is cloned under the body's placement spot,
  // with the given offset as its local position.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->transform().parent()->sceneObject(),
            &player.sprites->bodyPlacement.placementSpot->sceneObject());
  EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{0.5f, -0.25f, 0}));
  // The car now carries one, which wins from then on: no second clone.
  auto* again = S::CarParticles::getCarParticles<S::JumpParticles>(*car, player, fallback.get(), {0, 0});
  EXPECT_EQ(again, first);
  // The search includes inactive objects, so a hidden second clone would be counted too.
  EXPECT_EQ(car->sceneObject().getComponentsInChildren<S::JumpParticles>(true).size(), 1u);
}

TEST_F(HudModulesTest, FlipFlourishPopsInAndHidesTwoAndAHalfSecondsAfterTheLastTrick) {
  auto& o = canvasRect->sceneObject().createChild("Backflip");
  o.addComponent<engine::RectTransform>();
  // The object stays inactive until the text is assigned, so the effect finds its reference in
  // place when it is activated.
  o.setActive(false);
  auto& text = o.createChild("Text");
  text.addComponent<engine::RectTransform>();
  auto& t = text.addComponent<engine::Text>();
  t.setText("Flip!");
  auto& effect = o.addComponent<S::BackflipEffectBinding>();
  effect.textGraphic = engine::Handle<engine::Graphic>(&t);
  o.setActive(true);
  EXPECT_FALSE(text.activeSelf()) << "hidden before the first trick";
  effect.runAnimations();
  eng.tick(0.2f);
  EXPECT_TRUE(text.activeSelf());
  // At 0.2 s the pop-in is still under way and the scale is above 1; at 0.5 s it has settled at
  // exactly 1.
  EXPECT_GT(text.transform().localScale().x, 1) << "shrinking from 2.5";
  eng.tick(0.3f);
  EXPECT_FLOAT_EQ(text.transform().localScale().x, 1);
  for (int i = 0; i < 15; ++i) eng.tick(0.1f);  // 2 s in
  effect.runAnimations();                       // a second trick restarts it
  for (int i = 0; i < 10; ++i) eng.tick(0.1f);  // 3 s after the first, 1 s after the second
  // Counted from the first trick, the text would have gone at 2.5 s. It is still there at 3 s, so
  // the second trick has replaced the first one's hiding time.
  EXPECT_TRUE(text.activeSelf());
  // 16 more ticks make 2.6 s since the second trick, just past its own 2.5 s.
  for (int i = 0; i < 16; ++i) eng.tick(0.1f);
  EXPECT_FALSE(text.activeSelf());
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// The race place: one opponent finished before the player and one after, of three: place 2 whatever
// happens later; a winner unless the level asks for first place. Reported to the run once, and to the
// HUD's place display after it.
TEST_F(HudModulesTest, FinishPlaceCountsTheOpponentsAheadAndReportsOnce) {
  using PlayState = S::PlayScreen::PlayState;
  using Minimum = W::Functional::Option<std::uint32_t>;
  // The place is 2 in each round. Without a minimum any place wins; a minimum of 2 is met, as the
  // limit itself counts, and a minimum of 1 is missed.
  for (const auto& [minimum, winner] :
       std::vector<std::pair<Minimum, bool>>{{Minimum(), true}, {Minimum(2u), true}, {Minimum(1u), false}}) {
    SCOPED_TRACE(minimum.isSome() ? std::to_string(minimum.get()) : std::string("no minimum"));
    // This tracker hides the fixture's member of the same name, so each round can end its own
    // subscriptions.
    W::Functional::DisposableTracker tracker;
    auto state = W::Reactive::RxRef<PlayState>::a(PlayState::PLAYING);
    std::vector<std::shared_ptr<W::Reactive::RxRef<bool>>> opponents;
    for (int i = 0; i < 3; ++i) opponents.push_back(W::Reactive::RxRef<bool>::a(false));
    opponents[0]->setValue(true);  // ahead before the run's first frame: counts at once
    auto& display = canvasRect->sceneObject().createChild("Place");
    display.addComponent<engine::RectTransform>();
    auto& counter = display.addComponent<Assets::Code::LevelEffects::FinishPlaceCounter>();
    auto& digit = display.createChild("Digit");
    digit.addComponent<engine::RectTransform>();
    counter.image = digit.addComponent<engine::Image>();
    // Each digit is a sprite object of its own, although they share one texture, so the pointer
    // comparison below can tell which digit was chosen.
    for (int i = 0; i < 6; ++i)
      counter.numbers.push_back(
          std::make_shared<engine::Sprite>(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 1, 1}));
    std::vector<Assets::Code::Models::FinishData> reported;
    // Starts as true so that the check below would fail if the callback had not run at all.
    bool displayShownWhenReported = true;
    S::FinishPlace::create(
        tracker, canvasRect->sceneObject(),
        W::Functional::Option<engine::Handle<Assets::Code::LevelEffects::FinishPlaceCounter>>(
            engine::Handle<Assets::Code::LevelEffects::FinishPlaceCounter>(counter)),
        minimum, state,
        [&](const Assets::Code::Models::FinishData& d) {
          reported.push_back(d);
          displayShownWhenReported = digit.activeSelf();
        },
        [&] {
          std::vector<std::shared_ptr<W::Reactive::IRxVal<bool>>> flags(opponents.begin(), opponents.end());
          return flags;
        });
    EXPECT_FALSE(digit.activeSelf()) << "hidden until the place is known";
    frame();
    frame();
    // At this moment one opponent is ahead, so the place is fixed at 1 + 1 = 2. The opponent who
    // finishes on the next line no longer changes it.
    state->setValue(PlayState::FINISHED);
    opponents[1]->setValue(true);  // behind the player
    state->setValue(PlayState::ENDED);
    // Reaching FINISHED a second time must not report again. A fresh count would now find two
    // opponents ahead and give place 3.
    state->setValue(PlayState::FINISHED);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].place, 2u);
    EXPECT_EQ(reported[0].isWinner, winner);
    EXPECT_FALSE(displayShownWhenReported) << "the run hears of the place first";
    EXPECT_TRUE(digit.activeSelf());
    // The sprites are counted from zero, so place 2 shows numbers[1].
    EXPECT_EQ(counter.image->sprite(), counter.numbers[1]);
    tracker.Dispose();
    display.destroyImmediate();
  }
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// The homing shot's target: none in the car's area gives the point ahead and no marker; a target entering
// is chosen and marked where the camera shows it; not allowed to shoot hides the marker; the target leaving
// the area is lost again.
TEST_F(HudModulesTest, TargetSeekerChoosesMarksAndLosesTheTarget) {
  namespace Wp = Assets::Code::Weapons;
  spawnCar();
  auto& camObject = eng.createObject("Level Camera");
  camObject.transform().setPosition({0, 0, -10});
  auto& cam = camObject.addComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 6;
  auto& area = eng.createObject("Target Area");
  auto& areaBody = area.addComponent<engine::Rigidbody2D>();
  areaBody.setBodyType(engine::RigidbodyType2D::Kinematic);
  auto& ahead = eng.createObject("Ahead");
  ahead.transform().setPosition({8, 1, 0});
  auto& markerParent = canvasRect->sceneObject().createChild("Markers");
  auto& parentRect = markerParent.addComponent<engine::RectTransform>();
  // The anchors span the whole canvas and the size delta is zero, so the parent's rectangle equals
  // the canvas area and viewport fractions can be scaled by its width and height.
  parentRect.setAnchorMin({0, 0});
  parentRect.setAnchorMax({1, 1});
  parentRect.setSizeDelta({0, 0});
  auto& markerObject = markerParent.createChild("Marker");
  auto& markerRect = markerObject.addComponent<engine::RectTransform>();
  // The marker hangs from the parent's top left corner, so its position runs to positive x and
  // negative y.
  markerRect.setAnchorMin({0, 1});
  markerRect.setAnchorMax({0, 1});
  auto& marker = markerObject.addComponent<engine::Image>();
  // The seeker gets this flag through a lambda that captures it by reference, so changing it here
  // takes effect at the next update().
  bool canShoot = true;
  S::TargetSeeker<Wp::Target> seeker(
      *car, engine::Handle<engine::Image>(marker), engine::Handle<engine::Camera>(cam),
      [&canShoot] { return canShoot; }, engine::Handle<engine::Transform>(&ahead.transform()), areaBody);
  // Turns the seeker's answer into a word: the target's name, "gone" for a handle whose target no
  // longer exists, or "ahead" if the answer is the point (8, 1) of the Ahead object.
  auto aimedAt = [&]() -> std::string {
    auto aim = seeker.getTarget();
    if (auto* t = std::get_if<engine::Handle<Wp::Target>>(&aim))
      return t->get() ? t->get()->sceneObject().name() : "gone";
    const auto p = std::get<engine::Vector3>(aim);
    return p.x == 8 && p.y == 1 ? "ahead" : "elsewhere";
  };
  seeker.update();
  EXPECT_EQ(aimedAt(), "ahead");
  EXPECT_FALSE(markerObject.activeSelf());

  auto& enemy = eng.createObject("Enemy");
  // The object gets the tag, a collider and the Target component before it is reported to the
  // area, so that it is complete when the seeker looks at it.
  enemy.setTag(Wp::kTargetableTag);
  enemy.transform().setPosition({3, 2, 0});
  auto& enemyCollider = enemy.addComponent<engine::BoxCollider2D>();
  enemy.addComponent<Wp::Target>();
  frame();
  // The area has no collider in this test, so the overlap is reported by calling the handler
  // directly. The choice itself is made in the update() that follows.
  area.getComponent<Wp::TriggerAreaReporter>()->onTriggerEnter2D(enemyCollider);
  seeker.update();
  EXPECT_EQ(aimedAt(), "Enemy");
  ASSERT_TRUE(markerObject.activeSelf());
  const engine::Vector3 v = cam.worldToViewportPoint({3, 2, 0});
  const engine::Rect r = parentRect.rect();
  // Viewport y grows upwards from the bottom while the marker is anchored at the top, hence v.y -
  // 1. For example, a point at (0.25, 0.75) in a parent of 1280 x 720 belongs at (320, -180).
  EXPECT_NEAR(markerRect.anchoredPosition().x, v.x * r.width, 0.5f);
  EXPECT_NEAR(markerRect.anchoredPosition().y, (v.y - 1) * r.height, 0.5f);
  EXPECT_GT(markerRect.anchoredPosition().x, 0.0f);
  EXPECT_LT(markerRect.anchoredPosition().y, 0.0f);

  canShoot = false;
  seeker.update();
  EXPECT_FALSE(markerObject.activeSelf());
  // Shooting is allowed again before the target leaves, so the hidden marker at the end is due to
  // the lost target and not to this flag.
  canShoot = true;
  area.getComponent<Wp::TriggerAreaReporter>()->onTriggerExit2D(enemyCollider);
  seeker.update();
  EXPECT_EQ(aimedAt(), "ahead");
  EXPECT_FALSE(markerObject.activeSelf());
  seeker.Dispose();
}

}  // namespace
}  // namespace hud_test
