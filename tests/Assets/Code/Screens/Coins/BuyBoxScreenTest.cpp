// The surprise box offer over its template: its price or "Free!", the fly-in from the menu's box button,
// a tap asking for the lottery (a small router stands in for the screens part's answer), the close button
// going back once, and the not-enough-coins dialog.
#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBuyBoxClicked.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"

namespace economy_test {
namespace {

namespace C = Assets::Code::Screens::Coins;
namespace E = Assets::Code::Screens::Events;
namespace D = Assets::Code::Screens::Dialog;

// The router and show() share coins and freeBoxes. The router reads them when the tap arrives, not
// when the screen opens, so a test sets them before show() and leaves them alone until the tap.
// What the router decides is kept in routed, in order of arrival.
class BuyBoxScreenTest : public EconomyScreensFixture {
 protected:
  BuyBoxScreenTest() {
    object = &instantiate("Screens/BuyBoxScreen");
    backing = object->getComponent<C::BuyBoxScreen>();
    screen = std::make_shared<C::BuyBoxScreen::Init>(*backing, screens->eventStream());
    object->setActive(false);
    // Stands in for the menu's box button. Its place, x = -520, is where the first frame of the
    // fly-in test expects the box to be.
    auto& button = canvasRect->sceneObject().createChild("MenuBoxButton");
    button.addComponent<engine::RectTransform>().setAnchoredPosition({-520, 260});
    menuBox = &button.transform();
    screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) {
      if (dynamic_cast<const E::ScreenEventBuyBoxClicked*>(e.get())) {
        // A free box is enough by itself, whatever the coins. Otherwise the price itself still
        // buys: at a price of 500, 500 coins go to the lottery and 499 open the dialog.
        if (coins >= screen->lotteryBoxPrice || freeBoxes > 0) {
          routed.push_back("lottery");
        } else {
          routed.push_back("not enough coins");
          C::BuyBoxScreen::notEnoughCoinsInfo(*factory).onComplete([this](bool b) { answered = b; });
        }
      } else if (dynamic_cast<const E::ScreenEventBackClicked*>(e.get())) {
        routed.push_back("back");
        screens->back();
      }
    });
  }
  // The subscription holds a lambda that captured this, so it ends before the members it uses are
  // destroyed. This body runs before the base fixture's destructor, so the screen is released
  // ahead of whatever the base tears down.
  ~BuyBoxScreenTest() override {
    tracker.Dispose();
    screen.reset();
  }
  // The controller makes the screen the current one first, and then the fly-in starts from the
  // menu button. The second argument picks "Free!" over the price.
  void show() {
    screens->goToNextScreen(screen);
    screen->showAnimated(*menuBox, freeBoxes > 0);
  }
  Assets::Code::Currency::BuySupriseBoxBinding& offer() { return *backing->buySupriseBoxBinding; }
  engine::Transform& box() { return offer().boxSceneObject->transform(); }

  engine::SceneObject* object = nullptr;
  C::BuyBoxScreen* backing = nullptr;
  std::shared_ptr<C::BuyBoxScreen::Init> screen;
  engine::Transform* menuBox = nullptr;
  W::Functional::DisposableTracker tracker;
  std::int32_t coins = 0, freeBoxes = 0;
  std::vector<std::string> routed;
  bool answered = false;
};

TEST_F(BuyBoxScreenTest, ThePriceOrFreeAndWhatATapOnTheBoxLeadsTo) {
  struct Case {
    const char* what;
    std::int32_t coins, freeBoxes;
    const char* price;
    const char* routed;
  };
  const Case cases[] = {
      {"a free box, no coins", 0, 1, "Free!", "lottery"},
      {"exactly the price", 500, 0, "500", "lottery"},
      {"one coin short", 499, 0, "500", "not enough coins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    coins = c.coins;
    freeBoxes = c.freeBoxes;
    // Cleared for each case, so the comparison below sees what this tap caused and nothing
    // earlier.
    routed.clear();
    show();
    settle();
    EXPECT_EQ(offer().boxPriceText->text(), c.price);
    clickAt(offer().buyBoxButton->sceneObject());
    // Comparing the whole vector also proves that one tap gives one event; a second would make it
    // longer.
    EXPECT_EQ(routed, std::vector<std::string>{c.routed});
    EXPECT_TRUE(offer().sceneObject().activeSelf()) << "the offer stays";
    // Goes straight to the controller without a back event, so routed gets no "back" entry and the
    // next case can show the screen again.
    screens->back();
  }
  // The dialog of the last case: one "Close" button that answers true.
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  // Only the 499 coin case opens a dialog, and it is still open after the screen has gone back.
  const auto dialog = D::ModalDialog::dialogList().back();
  EXPECT_EQ(dialog->binding->_text->text(), "Not enough coins.");
  EXPECT_EQ(captions(*dialog), std::vector<std::string>{"Close"});
  settle();
  clickAt(buttonNamed(*dialog, "Close"));
  settle();
  EXPECT_TRUE(answered);
}

TEST_F(BuyBoxScreenTest, TheBoxFliesInFromTheMenuButtonAndItsExtrasComeWhenItArrives) {
  // Read before show(), because the fly-in moves the box; the last checks compare with this place.
  const auto rest = box().localPosition();
  show();
  frame();
  EXPECT_NEAR(box().localScale().x, 0.11f, 0.03f);
  EXPECT_NEAR(box().localPosition().x, -520, 25);
  EXPECT_FALSE(offer().delayStuff->activeSelf());
  frames(30);
  // 31 frames after the start the extras are still hidden; at 66 frames they must be there.
  EXPECT_FALSE(offer().delayStuff->activeSelf());
  frames(35);
  EXPECT_TRUE(offer().delayStuff->activeSelf());
  EXPECT_NEAR(box().localPosition().x, rest.x, 0.01f);
  EXPECT_NEAR(box().localScale().x, 1, 0.001f);
}

TEST_F(BuyBoxScreenTest, TheCloseButtonGoesBackOnceEvenDuringTheFlyIn) {
  show();
  frames(10);
  auto& close = offer().closeButton->sceneObject();
  clickAt(close);
  // The second click comes while the screen is already closing and must not add another "back".
  clickAt(close);
  settle();
  EXPECT_EQ(routed, std::vector<std::string>{"back"});
  EXPECT_EQ(screens->active()->value(), menu);
  EXPECT_FALSE(offer().sceneObject().activeSelf());
  // Hiding must leave the offer at full scale, or the next show would start from a shrunken one.
  EXPECT_FLOAT_EQ(offer().transform().localScale().x, 1);
  // Shown again: the box tap and close work again.
  coins = 500;
  show();
  settle();
  clickAt(offer().buyBoxButton->sceneObject());
  // Only the last entry is compared, since routed still holds the "back" from the first round.
  EXPECT_EQ(routed.back(), "lottery");
}

TEST_F(BuyBoxScreenTest, Picture) {
  show();
  settle();
  frames(30);
  savePicture("surprise-box");
  expectTargetsOnScreen(*object);
}

}  // namespace
}  // namespace economy_test
