// The next-car unlock card over a fake clock: which of its three buttons shows and what its texts say for
// each (time left, ads) state, how the once-a-second count-down and later changes move it on, a promoted next
// car with the promotion's own button and screen, and the unlock animation's backgrounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarUnlockBinding.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace car_unlock_card_test {
namespace {

namespace C = Assets::Code::Cars;
namespace W = com::quillbeam::WrenLib;
using game_state_test::FakeClock;
using W::system::DateTime;
using DateOpt = C::CarUnlockBinding::Init::DateOpt;
using CarOpt = C::CarUnlockBinding::Init::CarOpt;

// The fake clock starts here and in() counts from here, so the expected texts don't depend on the
// real time.
const DateTime kNow(2026, 3, 8, 12, 0, 0);

// Builds a card by hand from three buttons and three texts. A test then calls open() to bind it to
// values it can change later, moves the clock and the frames on, and compares buttons() and
// texts().
class CarUnlockCard : public wren_test::HeadlessEngineTest {
 protected:
  CarUnlockCard() : HeadlessEngineTest(wren_test::HeadlessOptions().withUi().withScene("Card")) {
    auto& scene = *eng().scenes().activeScene();
    auto& root = scene.createObject("Card");
    card = &root.addComponent<C::CarUnlockBinding>();
    auto click = [&](const char* name) {
      auto& o = scene.createObject(name);
      o.transform().setParent(&root.transform());
      return engine::Handle<C::CarUnlockBinding::Click>(o.addComponent<C::CarUnlockBinding::Click>());
    };
    auto text = [&](const char* name) {
      auto& o = scene.createObject(name);
      o.transform().setParent(&root.transform());
      return engine::Handle<engine::Text>(o.addComponent<engine::Text>());
    };
    card->_watchVideo = click("video");
    card->_buyWithCoins = click("coins");
    card->_tapToUnlock = click("tap");
    card->newCarInTextField = text("headline");
    card->carCooldownText = text("cooldown");
    card->coinUnlockText = text("price");
    frame();
  }
  // The date and ads refs are kept in members so that a test can change them while the card is
  // bound; the next car is fixed for the life of the Init. The new Init is made before the
  // assignment drops an old one, so a test that opens twice resets `init` first.
  void open(DateOpt date, bool adsOn, CarOpt car = {}, C::CarUnlockBinding::PromotionOpt promotion = {}) {
    unlockOn = W::Reactive::RxRef<DateOpt>::a(date);
    ads = W::Reactive::RxRef<bool>::a(adsOn);
    // The price rounds up to whole minutes: 90 s is 90,000 ms, and 149,999 / 60,000 gives 2 coins.
    init = std::make_unique<C::CarUnlockBinding::Init>(
        *card, W::Reactive::RxRef<CarOpt>::a(car), unlockOn, ads,
        // One coin for each started minute left.
        [](C::CarUnlockBinding::Duration d) { return (d.millis() + 59'999) / 60'000; }, promotion,
        [](const Assets::Code::Models::CarsSkinModel& m) {
          C::CarMenuLook look;
          look.title = "Car " + m.binding->uniqueIdentifier();
          return look;
        },
        clock);
  }
  static CarOpt car(const char* id) {
    return CarOpt(std::make_shared<Assets::Code::Models::CarsSkinModel>(
        std::make_shared<game_state_test::TestCar>(id), W::Reactive::RxRef<bool>::a(false)));
  }
  // Calls the click handler directly, so no pointer position or hit test takes part.
  static void tap(C::CarUnlockBinding::Click& c) {
    engine::PointerEventData e;
    c.onPointerClick(e);
  }
  // Counted from kNow, not from where a test has since moved the clock; a negative number gives a
  // date already past.
  static DateOpt in(std::int64_t seconds) {
    return DateOpt(DateTime(kNow.ticks() + seconds * DateTime::TicksPerSecond));
  }
  // Which buttons show, as "tap coins video" with a dash for a hidden one.
  std::string buttons() const {
    // Reads the button's own active flag, whatever its parents' state.
    auto on = [](const auto& h, const char* name) {
      return std::string(h->sceneObject().activeSelf() ? name : "-");
    };
    return on(card->_tapToUnlock, "tap") + " " + on(card->_buyWithCoins, "coins") + " " +
           on(card->_watchVideo, "video");
  }
  std::string texts() const {
    return card->newCarInTextField->text() + "|" + card->carCooldownText->text() + "|" +
           card->coinUnlockText->text();
  }

  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kNow);
  C::CarUnlockBinding* card = nullptr;
  std::shared_ptr<W::Reactive::RxRef<DateOpt>> unlockOn;
  std::shared_ptr<W::Reactive::RxRef<bool>> ads;
  // Declared last and so destroyed first, while the clock and the refs it was given still exist.
  std::unique_ptr<C::CarUnlockBinding::Init> init;
};

TEST_F(CarUnlockCard, ButtonsAndTextsForEachState) {
  struct Row {
    const char* what;
    DateOpt date;
    bool ads;
    const char* buttons;
    const char* texts;
  };
  // A date due exactly now is already ready. For a date an hour past the price formula would give
  // -59, so the expected 0 also checks that the time left stops at zero.
  const std::vector<Row> rows = {
      {"no date, ads", {}, true, "- coins video", "||"},
      {"no date, no ads", {}, false, "- coins -", "||"},
      {"90 s left, ads", in(90), true, "- coins video", "NEW VEHICLE IN:|1 min 30 s|2"},
      {"90 s left, no ads", in(90), false, "- coins -", "NEW VEHICLE IN:|1 min 30 s|2"},
      {"51 h 4 min left", in(((2 * 24 + 3) * 60 + 4) * 60), true, "- coins video",
       "NEW VEHICLE IN:|51 h 4 min|3064"},
      {"due right now", in(0), true, "tap - -", "READY!||0"},
      {"date passed, ads", in(-3600), true, "tap - -", "READY!||0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Ends the previous binding first, or two of them would drive the same card while the next is
    // made.
    init.reset();
    // A state without a date leaves the texts as they are, so an earlier row's words would show
    // through.
    for (auto* t : {card->newCarInTextField.get(), card->carCooldownText.get(), card->coinUnlockText.get()})
      t->setText("");
    open(r.date, r.ads);
    EXPECT_EQ(buttons(), r.buttons);
    EXPECT_EQ(texts(), r.texts);
  }
}

TEST_F(CarUnlockCard, TheCountDownAndLaterChanges) {
  open(in(90), true);
  ASSERT_EQ(texts(), "NEW VEHICLE IN:|1 min 30 s|2");

  // A real-time second later the time left is read again; nothing moves between the seconds.
  clock->set(DateTime(kNow.ticks() + 31 * DateTime::TicksPerSecond));
  // The clock has jumped 31 s, but only half a second of frames has passed, so the old text must
  // stay.
  frame(0.5f);
  EXPECT_EQ(texts(), "NEW VEHICLE IN:|1 min 30 s|2");
  // The second half completes the second: 90 - 31 leaves 59 s, which is one started minute and so
  // 1 coin.
  frame(0.5f);
  EXPECT_EQ(texts(), "NEW VEHICLE IN:|0 min 59 s|1");

  // Ads going away hide only the video button.
  ads->setValue(false);
  // No frame runs in between: a change of ads acts at once, while a change of date waits for the
  // tick.
  EXPECT_EQ(buttons(), "- coins -");
  EXPECT_EQ(texts(), "NEW VEHICLE IN:|0 min 59 s|1");
  ads->setValue(true);

  // The wait runs out on a tick: ready.
  clock->set(DateTime(kNow.ticks() + 95 * DateTime::TicksPerSecond));
  frame(1.0f);
  EXPECT_EQ(buttons(), "tap - -");
  EXPECT_EQ(card->newCarInTextField->text(), "READY!");

  // The date removed: on the next tick the time is gone and the buttons fall back, the texts stay.
  unlockOn->setValue({});
  // Still ready, as the removed date is not read before the next tick.
  EXPECT_EQ(buttons(), "tap - -");
  frame(1.0f);
  // None, not zero: zero time left would keep the card ready.
  EXPECT_FALSE(init->remainingUnlockTime().isSome());
  EXPECT_EQ(buttons(), "- coins video");
  EXPECT_EQ(card->newCarInTextField->text(), "READY!");
}

TEST_F(CarUnlockCard, TheUnlockAnimationStartsWithItsParticles) {
  auto& fx = eng().scenes().activeScene()->createObject("Confetti");
  auto& particles = fx.addComponent<engine::ParticleSystem>();
  // Kept from starting by themselves, so that playing particles can only come from the animation.
  particles.main.playOnAwake = false;
  particles.stop();
  card->onUnlockParticles = engine::Handle<engine::ParticleSystem>(particles);
  frame();
  ASSERT_FALSE(particles.isPlaying());
  card->play(card->playUnlockAnimation());
  frame();
  EXPECT_TRUE(particles.isPlaying());
  EXPECT_TRUE(card->isPlaying()) << "the shake runs on for two seconds";
}

// The promotion's templates stay inactive; the card places a copy of its button where the tap-to-unlock
// button is, and a tap opens a copy of its screen over the overlay parent.
TEST_F(CarUnlockCard, APromotedNextCarShowsOnlyThePromotionButtonWhoseScreenClosesByTapOrAfterFiveSeconds) {
  auto& scene = *eng().scenes().activeScene();
  // Away from the origin, so that a copy left at the default position would fail the check below.
  card->_tapToUnlock->transform().setPosition({120, -40, 0});
  auto& templates = scene.createObject("Promotion templates");
  // The templates are inactive through this parent only; their own flags stay on.
  templates.setActive(false);
  auto clickTemplate = [&](const char* name) {
    auto& o = scene.createObject(name);
    o.transform().setParent(&templates.transform());
    return engine::Handle<C::CarUnlockBinding::Click>(o.addComponent<C::CarUnlockBinding::Click>());
  };
  auto& overlay = scene.createObject("Overlay");
  C::CarUnlockBinding::PromotionData promo;
  // Matched with the next car's identifier, as given to car() below.
  promo.promoCarData._carBinding = "promoted";
  promo.promoCarData._carUnlockButton = clickTemplate("Promo button");
  promo.promoCarData._carUnlockPromoScreen = clickTemplate("Promo screen");
  promo.promoOverlayParent = engine::Handle<engine::Transform>(&overlay.transform());

  // Another next car: the promotion button hides and the card works as without a promotion.
  open(in(90), true, car("plain"), C::CarUnlockBinding::PromotionOpt(promo));
  auto* button = init->promotionButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform().parent(), card->_tapToUnlock->transform().parent());
  EXPECT_EQ(button->transform().position(), (engine::Vector3{120, -40, 0}));
  // The copy exists for any next car and is only hidden when that car is not the promoted one.
  EXPECT_FALSE(button->sceneObject().activeSelf());
  EXPECT_EQ(buttons(), "- coins video");
  EXPECT_EQ(texts(), "NEW VEHICLE IN:|1 min 30 s|2");

  // The promoted car, still waiting: no unlock button of the card's own, and ready at once.
  init.reset();
  open(in(90), true, car("promoted"), C::CarUnlockBinding::PromotionOpt(promo));
  button = init->promotionButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->sceneObject().activeSelf());
  EXPECT_EQ(buttons(), "- - -");
  // The headline says ready and the car's title takes the place of the time, yet the price is
  // still that of the 90 s left.
  EXPECT_EQ(texts(), "READY!|Car promoted|2");
  EXPECT_EQ(card->newCarInTextField->color(), card->carReadyTextColor);

  int unlocks = 0;
  W::Functional::DisposableTracker t;
  // Fires when the promotion's screen closes, not when its button is tapped.
  init->unlockClicked()->subscribe(t, [&](const W::Functional::Unit&) { ++unlocks; });
  struct Case {
    const char* how;
    bool byTap;
  };
  // Both ways run on the same Init, so the second round also shows that a closed screen can be
  // opened again.
  for (const Case c : {Case{"closed by a tap", true}, Case{"closed after five seconds", false}}) {
    SCOPED_TRACE(c.how);
    const int before = unlocks;
    tap(*button);
    auto* screen = init->promotionScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().parent(), &overlay.transform());
    EXPECT_TRUE(screen->sceneObject().activeInHierarchy());
    tap(*button);
    EXPECT_EQ(init->promotionScreen(), screen) << "one screen at a time";
    if (c.byTap) {
      frame(1.0f);
      tap(*screen);
    } else {
      // 4.9 s in all, just short of the limit; the two frames below bring it to 5.1 s.
      frames(49, 0.1f);
      EXPECT_EQ(init->promotionScreen(), screen) << "still open before five seconds";
      EXPECT_EQ(unlocks, before);
      frames(2, 0.1f);
    }
    EXPECT_EQ(init->promotionScreen(), nullptr);
    // One unlock for each closed screen, though the button was tapped twice.
    EXPECT_EQ(unlocks, before + 1);
  }
  // The callback refers to the local counter, while `init` lives on in the fixture after this body
  // ends.
  t.Dispose();
}

TEST_F(CarUnlockCard, TheUnlockAnimationShowsTheUnlockBackgroundUntilTheShakeEnds) {
  auto& bgObject = eng().scenes().activeScene()->createObject("Background");
  auto& bg = bgObject.addComponent<engine::Image>();
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  const auto normal = engine::Sprite::create(texture, {0, 0, 4, 4});
  // Another part of the same texture, so that the two backgrounds can be told apart.
  const auto glowing = engine::Sprite::create(texture, {0, 0, 2, 2});
  bg.setSprite(normal);
  card->background = engine::Handle<engine::Image>(bg);
  card->normalBackground = normal;
  card->unlockBackground = glowing;
  card->play(card->playUnlockAnimation());
  frame(0.1f);
  EXPECT_EQ(bg.sprite(), glowing);
  // Brings the time to 1.9 s, just inside the two-second shake; the next two frames pass its end
  // at 2.1 s.
  frames(18, 0.1f);
  EXPECT_EQ(bg.sprite(), glowing) << "through the shake";
  frames(2, 0.1f);
  EXPECT_EQ(bg.sprite(), normal);
  // By 2.6 s the shrinking that follows the shake must be over.
  frames(5, 0.1f);
  EXPECT_EQ(bgObject.transform().localScale(), (engine::Vector3{0, 0, 0})) << "then it shrinks away";
}

}  // namespace
}  // namespace car_unlock_card_test
