// The standard car select screen over model states: which cars it shows and in what order, its pages,
// the unlock page when the world offers a car, the forced first unlock, picking a car, the new car
// presentation, and pictures at three screen shapes.
#include "Assets/Code/Screens/Forwarded/CarSelectScreenORB.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreenTumble.hpp"
#include "tests/Assets/Code/Screens/CarSelect/CarSelectFixture.hpp"

namespace car_select_test {
namespace {

// Runs at the fixture's default 1280x720; the picture tests further down pass their own sizes.
class CarSelectScreenTest : public CarSelectFixture {};

// Builds, checks and tears down one screen per row on a single fixture. What one row leaves in
// storage is still there for the next, so each row uses its own car prefix and writes both timer
// values again.
TEST_F(CarSelectScreenTest, WhatTheScreenShowsForEachState) {
  struct Row {
    const char* what;
    // The first freeCars cars are free; owned lists the indices that are unlocked on top of them.
    int cars, freeCars;
    std::vector<int> owned;
    // Id without the row's prefix, so "c1" in the third row is stored as "w2c1". An empty string
    // stores nothing, which makes the row a first visit.
    const char* lastCar;
    bool waitOver;
    int unlockedTimes;
    // expected
    std::vector<std::string> shown;
    // Car pages of four plus one unlock page if a car is on offer: six shown cars need two pages
    // and the offer makes three. Forty-five owned cars need twelve pages with no offer.
    int elements;
    // Counted from zero. Not used in a forced row, which has to open on the unlock page instead.
    int openingPage;
    bool unlockPage, pagination, arrows, forced;
  };
  // In the row with "c1" last, c1 leaves index 1 for the end, so c2 to c5 each move up one place
  // and it lands at index 5, on page 1. In the next row c4 is at index 4, already on page 1, and
  // the order stays.
  const std::vector<Row> rows = {
      {"one page of cars and an offer", 4, 1, {}, "", false, 0, {"c0"}, 2, 0, true, true, true, false},
      {"every car owned: no unlock page",
       3,
       1,
       {1, 2},
       "",
       false,
       0,
       {"c0", "c1", "c2"},
       1,
       0,
       false,
       false,
       false,
       false},
      {"free cars count as owned", 3, 2, {}, "c1", false, 0, {"c0", "c1"}, 2, 0, true, true, true, false},
      {"the last car moves to the last page",
       7,
       1,
       {1, 2, 3, 4, 5},
       "c1",
       false,
       0,
       {"c0", "c2", "c3", "c4", "c5", "c1"},
       3,
       1,
       true,
       true,
       true,
       false},
      {"a last car already on the last page stays",
       7,
       1,
       {1, 2, 3, 4, 5},
       "c4",
       false,
       0,
       {"c0", "c1", "c2", "c3", "c4", "c5"},
       3,
       1,
       true,
       true,
       true,
       false},
      {"first visit with an offer opens on the last car's page",
       7,
       1,
       {1, 2, 3, 4, 5},
       "",
       false,
       0,
       {"c0", "c1", "c2", "c3", "c4", "c5"},
       3,
       1,
       true,
       true,
       true,
       false},
      {"wait over and never used: forced unlock",
       4,
       1,
       {},
       "",
       true,
       0,
       {"c0"},
       2,
       0,
       true,
       true,
       true,
       true},
      {"wait over, a car came through it before: no force",
       4,
       1,
       {},
       "",
       true,
       1,
       {"c0"},
       2,
       0,
       true,
       true,
       true,
       false},
      {"more than 10 pages hide the dots, arrows stay",
       45,
       45,
       {},
       "",
       false,
       0,
       {},
       12,
       0,
       false,
       false,
       true,
       false},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A prefix per row gives its cars and its "lastCarSku|" key names of their own, so an unlock
    // or a last car from one row cannot show up in another.
    const std::string prefix = "w" + std::to_string(n++);
    auto w = world(r.cars, r.freeCars, prefix);
    for (int i : r.owned) w.car(static_cast<std::size_t>(i))->unlockPermanently();
    // Tests the first character, so the empty string skips the write.
    if (*r.lastCar) file.storage()->str("lastCarSku|" + prefix, "")->setValue(prefix + r.lastCar);
    // Called for each row, because the stored wait and count would otherwise carry over from the
    // row before.
    timer(r.waitOver, r.unlockedTimes);
    build(w);
    enter();

    // An empty list means the order is not compared; the 45-car row uses that and checks only the
    // page count and controls.
    if (!r.shown.empty()) {
      std::vector<std::string> expected;
      for (const auto& s : r.shown) expected.push_back(prefix + s);
      EXPECT_EQ(shownIds(), expected);
    }
    EXPECT_EQ(screen->carousel().elementsCount(), r.elements);
    EXPECT_EQ(screen->pageCount->value(), r.elements);
    EXPECT_EQ(page().sceneObject().activeSelf(), r.unlockPage);
    EXPECT_EQ(template_->pagination->sceneObject().activeSelf(), r.pagination);
    if (r.pagination) {
      EXPECT_EQ(template_->pagination->maxActions(), r.elements);
    }
    EXPECT_EQ(template_->leftArrow->activeSelf(), r.arrows);
    EXPECT_EQ(template_->rightArrow->activeSelf(), r.arrows);
    EXPECT_EQ(screen->darkenBackgroundActive->value(), r.forced);
    EXPECT_EQ(page().fingerPointer->activeSelf(), r.forced);
    // A forced unlock opens on the last element, which is the unlock page: with two elements that
    // is page 1, although the row's openingPage says 0.
    EXPECT_EQ(screen->carousel().page()->value(), r.forced ? r.elements - 1 : r.openingPage);
    // Car pictures only on the shown page and its two neighbours.
    const int shownPage = screen->carousel().page()->value();
    for (std::size_t i = 0; i < screen->cars.size(); ++i) {
      const int p = static_cast<int>(i) / 4;
      // The carousel wraps, so the neighbours are taken modulo the element count. With twelve
      // pages and page 0 shown, pages 0, 1 and 11 are near: cars 0 to 7 and car 44.
      const bool near = p == shownPage || p == (shownPage + 1) % r.elements ||
                        p == (shownPage + r.elements - 1) % r.elements;
      EXPECT_EQ(button(i).showCarSprite->value(), near) << i;
      // Stricter than the picture check: neighbours have their pictures but not the high priority.
      EXPECT_EQ(button(i).highPriority->value(), p == shownPage) << i;
    }
    // During a forced unlock the back key is swallowed; otherwise it is the default answer.
    EXPECT_EQ(screen->handleBack(), r.forced);

    // The screen is left before it is disposed and its object destroyed. Resetting the pointer
    // keeps the fixture's destructor from disposing it again, and the frame runs before the next
    // row builds.
    screens->back();
    screen->disposeWorldBoundedScreen();
    object->destroy();
    screen.reset();
    frame();
  }
}

// A build promoting one of the world's locked cars: the unlock page offers that car with the promotion's
// own button only, and its screen opens over the car select screen.
TEST_F(CarSelectScreenTest, APromotedCarIsOfferedWithThePromotionsButtonAndScreen) {
  auto w = world(4, 1, "promo");
  // The wait is still running, yet the page says "READY!" below: a promoted car does not have to
  // wait for the timer.
  timer(false, 0);
  auto& templates = canvasRect->sceneObject().createChild("Promotion");
  // The parent is inactive, so the button that is later found active in the hierarchy cannot still
  // be sitting under it.
  templates.setActive(false);
  using Click = Cars::CarUnlockBinding::Click;
  Assets::Code::Ads::GreedyGame::GreedyGamePromotion::PromoCarData data;
  // Cars 1 to 3 are locked and the fixture's pick returns index 0, which would lead to car 1.
  // Naming car 2 shows that the promotion decides.
  data._carBinding = "promoc2";
  data._carUnlockButton = engine::Handle<Click>(templates.createChild("Promo button").addComponent<Click>());
  data._carUnlockPromoScreen =
      engine::Handle<Click>(templates.createChild("Promo screen").addComponent<Click>());
  promo = W::Functional::Option<Assets::Code::Ads::GreedyGame::GreedyGamePromotion::PromoCarData>(data);
  build(w);
  enter();

  auto& card = screen->carUnlocksData().carUnlockBinding();
  ASSERT_TRUE(screen->carUnlocksData().currentUnlockableCar().isSome());
  EXPECT_EQ(screen->carUnlocksData().currentUnlockableCar().get()->binding->uniqueIdentifier(), "promoc2");
  auto* button = card.promotionButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->sceneObject().activeInHierarchy());
  for (auto* c : {card.watchVideo(), card.buyWithCoins(), card.tapToUnlock()})
    EXPECT_FALSE(c->sceneObject().activeSelf());
  EXPECT_EQ(page().newCarInTextField->text(), "READY!");

  engine::PointerEventData e;
  button->onPointerClick(e);
  auto* promoScreen = card.promotionScreen();
  ASSERT_NE(promoScreen, nullptr);
  // The promotion's screen hangs directly under the car select root and not inside the unlock card
  // that opened it.
  EXPECT_EQ(promoScreen->transform().parent(), &template_->transform());
  // 55 ticks of 0.1 s make 5.5 s, enough for the promotion's screen to close without any input.
  for (int i = 0; i < 55; ++i) eng.tick(0.1f);
  EXPECT_EQ(card.promotionScreen(), nullptr) << "closed by itself";
}

TEST_F(CarSelectScreenTest, PickingACarOnTheShownPageAndTurningToAnother) {
  auto w = world(7, 1);
  // Leaves only car 6 locked: cars 0 to 3 are on page 0, cars 4 and 5 on page 1, and the unlock
  // page is page 2.
  for (int i = 1; i <= 5; ++i) w.car(static_cast<std::size_t>(i))->unlockPermanently();
  build(w);
  enter();
  ASSERT_EQ(screen->carousel().page()->value(), 1);  // the last car's page on a first visit
  // A car of another page turns the carousel there and picks nothing.
  screen->buttonClicked(1);
  EXPECT_TRUE(clicks.empty());
  // The turn is animated, so the page is read, and the button on it clicked, once it has come to
  // rest.
  settle();
  EXPECT_EQ(screen->carousel().page()->value(), 0);
  clickAt(button(2).sceneObject());
  EXPECT_EQ(clicks, (std::vector<std::string>{"wc2"}));  // pushed before the selection changes
  EXPECT_EQ(selectedCar->value().get()->binding->uniqueIdentifier(), "wc2");
  // This stored id is what the next visit reads to place the car and choose the opening page.
  EXPECT_EQ(file.storage()->str("lastCarSku|w", "")->value(), "wc2");

  // The next visit shows that car last, on the last page of cars, and opens there.
  screens->back();
  // The screen is entered again without a new build(), so the reordering happens on entry: c0, c1,
  // c3, c4, c5, c2 puts the picked car at index 5, on page 1.
  enter();
  EXPECT_EQ(shownIds().back(), "wc2");
  EXPECT_EQ(screen->carousel().page()->value(), 1);
  // Leaving on the unlock page reopens it there.
  clickAt(template_->nextButton->sceneObject());
  settle();
  ASSERT_EQ(screen->carousel().page()->value(), 2);
  screens->back();
  enter();
  EXPECT_EQ(screen->carousel().page()->value(), 2);
}

TEST_F(CarSelectScreenTest, NewCarIsPresentedWithTheControlsOff) {
  auto w = world(3, 1);
  // The wait is over but the stored count is 1, so no unlock is forced and the test has to turn to
  // the unlock page itself.
  timer(true, 1);
  build(w);
  enter();
  clickAt(template_->nextButton->sceneObject());
  settle();
  ASSERT_EQ(screen->carousel().page()->value(), 1);
  ASSERT_TRUE(page()._tapToUnlock->sceneObject().activeInHierarchy());
  clickAt(page()._tapToUnlock->sceneObject());
  // The unlock animation darkens the screen: no paging, no picking, back swallowed.
  EXPECT_TRUE(screen->turnOffControls->value());
  EXPECT_TRUE(screen->handleBack());
  clickAt(template_->prevButton->sceneObject());
  // The target page is compared modulo the two elements, because it may count on past the ends. A
  // turn that got through would make it even.
  EXPECT_EQ(screen->carousel().targetPageValue() % 2, 1);
  // 200 ticks of 0.05 s are 10 s of game time, which has to cover the whole sequence.
  for (int i = 0; i < 200; ++i) eng.tick(0.05f);  // animation, presentation and fade-out
  EXPECT_TRUE(w.car(1)->isUnlocked->value());
  // The new car has joined the shown cars, and the checks after this one make sure the
  // presentation leaves its button at normal scale, on the "Car" layer and with the controls back
  // on.
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"wc0", "wc1"}));
  EXPECT_EQ(button(1).transform().localScale().x, 1.0f);
  EXPECT_TRUE(button(1).greenTextBackground->activeSelf());
  EXPECT_EQ(button(1).layerOffsetRef->value().sortingLayer, "Car");
  EXPECT_FALSE(screen->turnOffControls->value());
  EXPECT_FALSE(template_->darkenBackground->sceneObject().activeSelf());
  EXPECT_FALSE(screen->handleBack());
  // The next car of the world is offered now.
  EXPECT_EQ(screen->carUnlocksData().currentUnlockableCar().get()->binding->uniqueIdentifier(), "wc2");
  // Started at 1 by timer() and raised by this unlock.
  EXPECT_EQ(controller->unlockedCarTimes()->value(), 2);
}

// Goes around build(), which would supply the controller. The fixture's screen stays null, so its
// destructor has nothing to dispose.
TEST_F(CarSelectScreenTest, WithoutTheGameWideControllerThereIsNoScreen) {
  auto w = world(2, 1);
  auto* t = engine::Resources::instance().load<engine::Template>("Screens/CarSelectScreen");
  engine::DataReport report;
  auto* o = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
  F::CarSelectScreenBase::CreateArgs args;
  // With only the world set, the check for the controller has to come before the other arguments
  // are needed.
  args.world = w.model;
  // Caught by hand because the text of the exception is compared as well as its type.
  try {
    o->getComponent<F::CarSelectScreen>()->createScreen(args);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "carUnlocksControllerOpt needs to be some for CarSelectScreen. Yay shitty design!");
  }
}

// --- pictures -------------------------------------------------------------------------------------------

struct Size {
  const char* name;
  int width, height;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// raw bytes of a Size.
inline void PrintTo(const Size& s, std::ostream* o) {
  *o << s.name;
}

class CarSelectScreenshots : public CarSelectFixture, public ::testing::WithParamInterface<Size> {
 protected:
  // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
  // fixture.
  CarSelectScreenshots() : CarSelectFixture(GetParam().width, GetParam().height) {}

  // Every active touch target lies on screen and is at least 90 px each way.
  void expectTargetsOnScreen() {
    // Searches below object, so a test has to set that field even when it does not go through
    // build().
    for (auto* f : object->getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
      // Only what is on the shown page or the fixed controls.
      if (!onShownPage(f->sceneObject())) continue;
      auto corners = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
      SCOPED_TRACE(f->sceneObject().name());
      // The page dots are a little smaller than the buttons.
      const float least = f->sceneObject().name() == "Block" ? 64 : 90;
      // Corner 0 is the lower left and corner 2 the upper right; one pixel of slack allows for
      // rounding.
      EXPECT_GE(corners[0].x, -1);
      EXPECT_LE(corners[2].x, static_cast<float>(GetParam().width) + 1);
      EXPECT_GE(corners[2].x - corners[0].x, least);
      EXPECT_GE(corners[2].y - corners[0].y, least);
    }
  }
  // Outside the carousel, or on its shown element (the neighbours peek in at the sides and, tapped, turn
  // the carousel to themselves).
  bool onShownPage(engine::SceneObject& o) {
    // The brand screens are not built through build(), so screen is null and each of their targets
    // counts.
    if (!screen) return true;
    auto current = screen->carousel().currentElement()->value();
    // Climbs to the ancestor that is a direct child of the carousel, which is the element holding
    // the target, and compares it with the current one. A target that never meets the carousel is
    // a fixed control.
    for (engine::SceneObject* p = &o; p != nullptr; p = p->parent()) {
      if (p->parent() == &screen->carousel().sceneObject())
        return current.isSome() && current.get().sceneObject() == p;
    }
    return true;
  }
};

TEST_P(CarSelectScreenshots, CarsThenTheUnlockPage) {
  // Cars 0 and 1 are free, and 3 and 4 are unlocked next, so four cars fill exactly one page. The
  // first locked one, car 2, is the car on offer.
  auto w = world(7, 2);
  w.car(3)->unlockPermanently();
  w.car(4)->unlockPermanently();
  file.storage()->str("lastCarSku|w", "")->setValue("wc1");
  build(w);
  enter();
  ASSERT_EQ(screen->carousel().page()->value(), 0);
  save(std::string("car-select-") + GetParam().name);
  expectTargetsOnScreen();

  // 83 minutes off a six-hour wait leave 277 minutes, the "4 h 37 min" expected below.
  advance(83);
  clickAt(template_->nextButton->sceneObject());
  frames(70);
  save(std::string("car-select-unlock-") + GetParam().name);
  EXPECT_EQ(page().newCarInTextField->text(), "NEW VEHICLE IN:");
  EXPECT_EQ(page().carCooldownText->text(), "4 h 37 min");
  EXPECT_EQ(page().coinUnlockText->text(), "1500");
  expectTargetsOnScreen();

  controller->setTimerToZero();
  // Entering again returns to the unlock page, where the screen was left, now with the wait over.
  screens->back();
  enter();
  save(std::string("car-select-ready-") + GetParam().name);
  EXPECT_EQ(page().newCarInTextField->text(), "READY!");
  // Once the wait is over, the field that held the time shows the offered car's title instead: wc2
  // is "Car 3" in demoLooks().
  EXPECT_EQ(page().carCooldownText->text(), "Car 3");
}

TEST_P(CarSelectScreenshots, BrandScreens) {
  auto w = world(4, 1);
  w.car(2)->unlockPermanently();
  for (const char* name : {"CarSelectScreenORB", "CarSelectScreenTumble"}) {
    SCOPED_TRACE(name);
    auto* t = engine::Resources::instance().load<engine::Template>(std::string("Screens/") + name);
    ASSERT_NE(t, nullptr);
    engine::DataReport report;
    // Stored in the fixture's field because expectTargetsOnScreen() walks that object.
    object = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    ASSERT_NE(object, nullptr) << report.text();
    // Each template carries one of the two components, so a null from the first lookup leads to
    // the second.
    F::CarSelectScreenBase* backing = object->getComponent<F::CarSelectScreenORB>();
    if (!backing) backing = object->getComponent<F::CarSelectScreenTumble>();
    ASSERT_NE(backing, nullptr);
    F::CarSelectScreenBase::CreateArgs args;
    args.world = w.model;
    args.ads = ads;
    args.looks = demoLooks();
    args.selectedCar = selectedCar;
    auto brand = backing->createScreen(args);
    screens->goToNextScreen(brand);
    save(std::string("car-select-") + name + "-" + GetParam().name);
    expectTargetsOnScreen();
    if (auto* tumble = dynamic_cast<F::CarSelectScreenTumble*>(backing)) {
      // The picked car, drawn as its picture, stays inside the preview's card.
      const auto card =
          dynamic_cast<engine::RectTransform&>(tumble->carPreview->sceneObject().transform()).worldCorners();
      // Both rectangles are in world corners, so the picture can be compared with the card
      // whatever their parents' scale.
      const auto car =
          dynamic_cast<engine::RectTransform&>(tumble->carPreview->icon->sceneObject().transform())
              .worldCorners();
      EXPECT_TRUE(car[0].x >= card[0].x && car[0].y >= card[0].y && car[2].x <= card[2].x &&
                  car[2].y <= card[2].y);
      // Car 1 is the locked one, as car 0 is free and car 2 was unlocked above, so this tap opens
      // the popup instead of changing the preview.
      clickAt(tumble->_carButtons[1]->sceneObject());
      EXPECT_TRUE(tumble->unlockPopup.isOpen());
      save(std::string("car-select-") + name + "-popup-" + GetParam().name);
      expectTargetsOnScreen();
      // Back has to close the popup and leave the brand screen current, since screens->back()
      // below is what leaves it.
      pressBack();
      EXPECT_FALSE(tumble->unlockPopup.isOpen());
    }
    screens->back();
    brand->disposeWorldBoundedScreen();
    object->destroy();
    // Cleared because the object is gone and the next template has not been instantiated yet.
    object = nullptr;
    frame();
  }
}

// Runs both picture tests at each shape, with names such as
// Sizes/CarSelectScreenshots.BrandScreens/s16x9. The shape's name is also part of the picture's
// file name, so the sizes do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Sizes, CarSelectScreenshots,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720},
                                           Size{"2x1", 1440, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace car_select_test
