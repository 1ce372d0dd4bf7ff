// The coin and rewarded-ad unlock flows, as one table: what is bought and how, the coins against the
// price, and the player's answer (to the question, or to the rewarded ad) give the coins after, whether the
// thing was unlocked, the dialogs shown and the events reported.
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/PurchasesInitPartVOXs.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "tests/Assets/Code/Screens/CarSelect/CarSelectFixture.hpp"

namespace car_select_test {
namespace {

namespace I = Assets::Code::Init;
namespace D = Assets::Code::Screens::Dialog;

// A brand car select screen stand-in: its coin requests and its unlock sound.
class BrandScreen final : public F::CarSelectParallelCarUnlock::Init {
 public:
  // The world goes to the base class; the object is only what the screen reports as its place in
  // the scene.
  BrandScreen(std::shared_ptr<Models::WorldModel> world, engine::SceneObject& o)
      : Init(std::move(world)), object(o) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object; }
  // Raises the request on the base class's stream, as a tap on a buy button would, so the purchase
  // flow is reached without building a real page.
  void buy(const F::CarPtr& car) { _unlockCarWithCoins->push(car); }
  void playCarUnlockedSound() override { ++sounds; }
  int sounds = 0;
  engine::Handle<engine::SceneObject> object;
};

// What is bought and how it is paid for. It picks both the steps that start a purchase and the
// check of what counts as unlocked.
enum class Kind { TimerCoins, TimerAd, BrandCoins, WorldCoins, WorldAd, PartCoins };
// The first four reply to a question dialog. Watched, Skipped and NoAd concern the rewarded ad,
// and None means that the flow must end without asking.
enum class Answer { Yes, No, Close, YesAfterSpending, Watched, Skipped, NoAd, None };

class PurchasesFlowsTest : public CarSelectFixture {
 protected:
  // Replies to the topmost dialog. Its text is noted before the click, while it is surely open,
  // and the dialog is remembered so that collectOpenDialogs does not list it again. The ASSERT
  // leaves only this helper, so the row's remaining checks still run when no dialog is open.
  void answer(Answer a) {
    settle();  // the question slides in
    ASSERT_FALSE(D::ModalDialog::dialogList().empty());
    auto dialog = D::ModalDialog::dialogList().back();
    dialogs.push_back(dialog->binding->_text->text());
    answered.push_back(dialog);
    switch (a) {
      case Answer::Yes:
        clickAt(buttonNamed(*dialog, "Yes"));
        break;
      case Answer::YesAfterSpending:
        // Takes the coins below the price after the question was allowed: 2000 becomes 1000
        // against 1500. The Yes must therefore check the balance again, and it ends in the
        // not-enough notice with the 1000 untouched.
        coins.setValue(coins.value() - 1000);
        clickAt(buttonNamed(*dialog, "Yes"));
        break;
      case Answer::No:
        clickAt(buttonNamed(*dialog, "No"));
        break;
      case Answer::Close:
        clickAt(*dialog->binding->_closeButton);
        break;
      default:
        break;
    }
    settle();
  }
  // The dialogs still open, top last (a not-enough-coins notice).
  void collectOpenDialogs() {
    for (auto& d : D::ModalDialog::dialogList())
      if (std::find(answered.begin(), answered.end(), d) == answered.end())
        dialogs.push_back(d->binding->_text->text());
  }
  // Holding the dialogs keeps their addresses from being reused, so comparing pointers cannot take
  // a later dialog for an answered one.
  std::vector<std::shared_ptr<D::ModalDialog>> answered;

  Models::CurrencyModel coins{"currency-total", file.storage()};
  std::vector<std::string> dialogs;
  std::vector<std::string> went;
};

TEST_F(PurchasesFlowsTest, OneTableOverKindCoinsAndAnswer) {
  const std::string timerQuestion = "Are you sure you want to spend 1500 coins to unlock this car?";
  const std::string worldQuestion = "Are you sure you want to spend 5000 coins to buy this world?";
  const std::string notEnough = "Not enough coins.";
  struct Row {
    const char* what;
    Kind kind;
    std::int32_t coins;
    Answer answer;
    std::int32_t coinsAfter;
    // Its meaning depends on the kind: the wait is over, the car is owned, the world is open for
    // good or for a time, or the part's callback has run.
    bool unlocked;
    std::vector<std::string> dialogs;
    std::vector<std::string> events;
  };
  // Even the successful coin event gives the full six hours, 21600000 ms: it reports the wait as
  // it stood before the payment ended it. The ad's event reports 0 ms.
  const std::string timerYes =
      "car_unlocked_by_user method=coins successful=true price=1500 car_name=wc1 time_remaining=21600000ms";
  const std::string timerNo =
      "car_unlocked_by_user method=coins successful=false price=1500 car_name=wc1 time_remaining=21600000ms";
  // The limits are tested from both sides: 1500 coins pay a price of 1500 and leave 0, while 1499
  // get the notice with no question asked. The world has the same pair at 5000 and 4999, and the
  // part is refused at 99 for a price of 100.
  const std::vector<Row> rows = {
      {"wait skipped with coins",
       Kind::TimerCoins,
       2000,
       Answer::Yes,
       500,
       true,
       {timerQuestion},
       {timerYes}},
      {"exactly the price", Kind::TimerCoins, 1500, Answer::Yes, 0, true, {timerQuestion}, {timerYes}},
      {"answered no", Kind::TimerCoins, 2000, Answer::No, 2000, false, {timerQuestion}, {timerNo}},
      {"question closed", Kind::TimerCoins, 2000, Answer::Close, 2000, false, {timerQuestion}, {timerNo}},
      {"coins spent elsewhere while asked",
       Kind::TimerCoins,
       2000,
       Answer::YesAfterSpending,
       1000,
       false,
       {timerQuestion, notEnough},
       {timerNo}},
      {"too few coins",
       Kind::TimerCoins,
       1499,
       Answer::None,
       1499,
       false,
       {notEnough},
       {"not_enough_coins context=buying_unlock_timer context_item=wc1"}},
      {"wait skipped by a watched ad",
       Kind::TimerAd,
       100,
       Answer::Watched,
       100,
       true,
       {},
       {"car_unlocked_by_user method=rewarded successful=true price=1500 car_name=wc1 time_remaining=0ms"}},
      {"ad closed early",
       Kind::TimerAd,
       100,
       Answer::Skipped,
       100,
       false,
       {},
       {"car_unlocked_by_user method=rewarded successful=false price=1500 car_name=wc1 "
        "time_remaining=21600000ms"}},
      {"no ad to show", Kind::TimerAd, 100, Answer::NoAd, 100, false, {}, {}},
      {"brand car bought",
       Kind::BrandCoins,
       1600,
       Answer::Yes,
       100,
       true,
       {timerQuestion},
       {"car_unlocked_by_user method=coins successful=true price=1500 car_name=wc1"}},
      {"brand car, too few coins",
       Kind::BrandCoins,
       100,
       Answer::None,
       100,
       false,
       {notEnough},
       {"not_enough_coins context=buying_unlock context_item=wc1"}},
      // The spend and the world unlock (its coin check passed) are reported when the question opens.
      {"world bought",
       Kind::WorldCoins,
       5000,
       Answer::Yes,
       0,
       true,
       {worldQuestion},
       {"Economy_Coins", "Mission_Unlock w 2 true",
        "world_unlock_confirmation world_name=w method=Coins successful=True price=5000"}},
      {"world not bought",
       Kind::WorldCoins,
       6000,
       Answer::No,
       6000,
       false,
       {worldQuestion},
       {"Economy_Coins", "Mission_Unlock w 2 true",
        "world_unlock_confirmation world_name=w method=Coins successful=False price=5000"}},
      {"world, too few coins",
       Kind::WorldCoins,
       4999,
       Answer::None,
       4999,
       false,
       {notEnough},
       {"not_enough_coins context=buying_world context_item=w", "Mission_Unlock w 2 false"}},
      {"world opened by its ad",
       Kind::WorldAd,
       10,
       Answer::Watched,
       10,
       true,
       {},
       {"rv_watched_for_world world_name=w", "Mission_Unlock w 1 true"}},
      {"part bought: no question", Kind::PartCoins, 300, Answer::None, 200, true, {}, {"Economy_Coins"}},
      {"part, too few coins",
       Kind::PartCoins,
       99,
       Answer::None,
       99,
       false,
       {notEnough},
       {"not_enough_coins context=buying_part context_item=wheels-7"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A fresh game for each row.
    file.storage()->boolean("car-permanent|wc1", false)->setValue(false);
    file.storage()->boolean("permanent|w", false)->setValue(false);
    file.storage()
        ->opt<std::string>("carToUnlockForWorld|w", {}, W::Data::serialization::SerializedRW::str())
        ->setValue({});
    timer(false, 0);
    // Cleared once the storage and the timer are put back, so nothing reported while doing so
    // counts for the row.
    analytics->events.clear();
    dialogs.clear();
    answered.clear();
    went.clear();
    coins.setValue(r.coins);
    ads->canShow = r.answer != Answer::NoAd;
    // Worlds of earlier rows must go, or their locked cars would still count when the controller
    // asks whether any car is left.
    worlds.clear();
    auto w = world(3, 1, "w");

    auto selectedWorld = W::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>::a(w.model);
    // Starts empty: the flows are initialised before a screen exists and must pick it up when one
    // of the cases below sets it.
    auto carSelect = W::Reactive::RxRef<I::PurchasesInitPartVOXs::CarSelectPtr>::a(nullptr);
    I::PurchasesInitPartArgs args;
    args.analytics = analytics;
    args.dialogFactory = [this]() -> I::PurchasesInitPartVOXs::DialogFactory& { return *factory; };
    args.selectedWorld = selectedWorld;
    args.carSelectScreen = carSelect;
    args.goToSelectedWorldCarSelect = [this] { went.push_back("car select"); };
    // Held by pointer so that the row can drop it during the cleanup, ahead of the screen it
    // listens to.
    auto part = std::make_unique<I::PurchasesInitPartVOXs>(
        args, Assets::Code::Configuration::DefaultGameConfigs::voxs(), coins);
    part->init();

    bool unlocked = false;
    std::shared_ptr<BrandScreen> brand;
    auto watched = W::Reactive::Subject<W::Functional::Unit>::a();
    auto buyWorld = W::Reactive::Subject<W::Functional::Unit>::a();
    auto partRequests = W::Reactive::Subject<I::PurchasesInitPartVOXs::UnlockPartData>::a();
    std::string priceText;
    // The world and part bindings are tied to this tracker. Their callbacks refer to locals of
    // this row, so it has to be disposed before the row ends.
    W::Functional::DisposableTracker screenTracker;
    switch (r.kind) {
      case Kind::TimerCoins:
      case Kind::TimerAd: {
        build(w);
        carSelect->setValue(screen);
        enter();
        analytics->events.clear();  // the wait's notification
        clickAt(template_->nextButton->sceneObject());
        settle();
        clickAt((r.kind == Kind::TimerCoins ? page()._buyWithCoins : page()._watchVideo)->sceneObject());
        // Any answer but Watched completes the ad as not watched. With NoAd nothing is pending, so
        // the call has no effect and no event follows.
        if (r.kind == Kind::TimerAd) ads->finish(r.answer == Answer::Watched);
        break;
      }
      case Kind::BrandCoins: {
        auto& o = canvasRect->sceneObject().createChild("Brand");
        brand = std::make_shared<BrandScreen>(w.model, o);
        carSelect->setValue(brand);
        brand->buy(w.car(1));
        break;
      }
      case Kind::WorldCoins:
      case Kind::WorldAd:
        // The price text is written during the binding itself, which is why it is checked before
        // anything is pushed. A push on the first stream stands for an ad already watched, so the
        // scripted ad service plays no part here.
        part->bindWorldUnlockScreen(
            {watched, buyWorld, [](bool) {}, [&](const std::string& s) { priceText = s; }, &screenTracker});
        EXPECT_EQ(priceText, "5000");
        (r.kind == Kind::WorldAd ? watched : buyWorld)->push({});
        break;
      case Kind::PartCoins:
        part->bindCustomizationScreen(partRequests, screenTracker);
        // The callback is what the buyer gets: it runs only once the 100 coins are paid, turning
        // 300 into 200, and it is the row's sole sign of success.
        partRequests->push({"wheels-7", 100, [&] { unlocked = true; }});
        break;
    }
    // Only these answers have a question to reply to; for the others the helper would fail on
    // finding no dialog open.
    if (r.answer == Answer::Yes || r.answer == Answer::No || r.answer == Answer::Close ||
        r.answer == Answer::YesAfterSpending)
      answer(r.answer);
    // Comes after the reply, so a notice raised by that reply is listed behind its question, in
    // the order the rows expect.
    collectOpenDialogs();

    switch (r.kind) {
      case Kind::TimerCoins:
      case Kind::TimerAd:
        unlocked = controller->remainingUnlockTime().millis() <= 0;
        // Paying or watching ends the wait; the car itself is then had with the free tap.
        EXPECT_FALSE(w.car(1)->isUnlocked->value());
        break;
      case Kind::BrandCoins:
        unlocked = w.car(1)->isUnlocked->value();
        EXPECT_EQ(brand->sounds, unlocked ? 1 : 0);
        break;
      case Kind::WorldCoins:
        unlocked = w.model->isPermanentlyUnlocked();
        // A bought world leads on to its car select exactly once, and a refused or failed purchase
        // leads nowhere.
        EXPECT_EQ(went.size(), unlocked ? 1u : 0u);
        break;
      case Kind::WorldAd:
        // The ad opens the world for a time only, so a permanent unlock here would be as wrong as
        // none.
        unlocked = w.model->isUnlockedTimed() && !w.model->isPermanentlyUnlocked();
        EXPECT_EQ(went.size(), 1u);
        break;
      case Kind::PartCoins:
        // The callback given with the request has already set the result.
        break;
    }
    EXPECT_EQ(coins.value(), r.coinsAfter);
    EXPECT_EQ(unlocked, r.unlocked);
    EXPECT_EQ(dialogs, r.dialogs);
    EXPECT_EQ(analytics->events, r.events);

    // Close what is left open and take the screen down.
    D::ModalDialog::resetForTests();
    // Listeners go before what they listen to: first the screen bindings, then the flows, and only
    // then the screen.
    screenTracker.Dispose();
    part.reset();
    // Set only in the rows that build the real car select. It is cleared at the end, so that a
    // later row without one does not take down the same screen again.
    if (screen) {
      screens->back();
      screen->disposeWorldBoundedScreen();
      object->destroy();
      screen.reset();
    }
    frame();
  }
}

// The selected world and the way to its car select are left unset in the arguments, as no world is
// bought here.
TEST_F(PurchasesFlowsTest, OnlyTheCurrentCarSelectScreenIsServed) {
  auto w = world(3, 1, "w");
  auto carSelect = W::Reactive::RxRef<I::PurchasesInitPartVOXs::CarSelectPtr>::a(nullptr);
  I::PurchasesInitPartArgs args;
  args.analytics = analytics;
  args.dialogFactory = [this]() -> I::PurchasesInitPartVOXs::DialogFactory& { return *factory; };
  args.carSelectScreen = carSelect;
  I::PurchasesInitPartVOXs part(args, Assets::Code::Configuration::DefaultGameConfigs::voxs(), coins);
  part.init();
  // Too little for a car at 1500, so a request that is served shows at once as a not_enough_coins
  // event and no question has to be answered.
  coins.setValue(100);
  auto& a = canvasRect->sceneObject().createChild("A");
  auto& b = canvasRect->sceneObject().createChild("B");
  auto first = std::make_shared<BrandScreen>(w.model, a);
  // Both screens offer the same world and car, so only the screen that asks differs between the
  // two requests.
  auto second = std::make_shared<BrandScreen>(w.model, b);
  carSelect->setValue(first);
  // Replacing the first screen must also end the listening to it: its request below leaves no
  // event, while the same request from the second leaves exactly one.
  carSelect->setValue(second);
  first->buy(w.car(1));
  EXPECT_TRUE(analytics->events.empty());
  second->buy(w.car(1));
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"not_enough_coins context=buying_unlock context_item=wc1"}));
}

}  // namespace
}  // namespace car_select_test
