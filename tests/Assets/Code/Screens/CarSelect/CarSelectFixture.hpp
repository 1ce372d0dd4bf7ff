#pragma once
// The standard car select screen built from its template in the data tree, on the dialog fixture's
// canvas, for a world of test cars, with the car unlock services of CarUnlocksFixture.hpp.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValImpl.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/Screens/CarSelect/CarUnlocksFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace car_select_test {

using namespace car_unlocks_test;
namespace Cars = Assets::Code::Cars;

// Bright tints, one per car, and the titles "Car 1", "Car 2", ...
inline Cars::CarMenuLooks demoLooks() {
  // Title and tint come from the number after the first 'c' of the id: "wc2" gives 2, hence "Car
  // 3" and the third tint. A world prefix must not contain a 'c' itself, or std::stoi would be
  // handed the wrong text.
  return [](const Models::CarsSkinModel& car) {
    static const engine::Color tints[] = {
        {0.95f, 0.3f, 0.3f, 1}, {0.25f, 0.55f, 1.0f, 1}, {1.0f, 0.7f, 0.1f, 1}, {0.3f, 0.8f, 0.4f, 1},
        {0.7f, 0.4f, 0.95f, 1}, {1.0f, 0.5f, 0.75f, 1},  {0.2f, 0.75f, 0.8f, 1}};
    const std::string id = car.binding->uniqueIdentifier();
    const int n = std::stoi(id.substr(id.find('c') + 1));
    Cars::CarMenuLook look;
    look.title = "Car " + std::to_string(n + 1);
    // Seven tints repeat in larger worlds: car 7 gets the tint of car 0.
    look.tint = tints[n % 7];
    return look;
  };
}

class CarSelectFixture : public dialog_test::DialogFixture, public CarUnlocksServices {
 protected:
  explicit CarSelectFixture(int width = 1280, int height = 720) : DialogFixture(width, height) {
    Assets::modules::legacy_block_bar::registerLegacyBlockBarTypes();
    // The screen before car select is an object of its own, so that leaving it leaves the canvas on.
    screens.reset();
    auto& before = canvasRect->sceneObject().createChild("WorldSelect");
    before.addComponent<engine::RectTransform>();
    menu = std::make_shared<dialog_test::MenuScreen>(before);
    // The controller starts from the new menu, so back() from car select returns to it.
    screens = Controller::create({}, menu, W::Data::scenes::SceneName("Empty"),
                                 W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a(),
                                 &Assets::Code::Screens::Dialog::ModalDialog::handleBack);
    // Set before build(), whose "Screens/..." paths are looked up under this root.
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  }
  ~CarSelectFixture() override {
    // Subscriptions end first, so disposing the screen can no longer reach clicks. screen is null
    // when a test never called build() or has already torn the screen down.
    tracker.Dispose();
    if (screen) screen->disposeWorldBoundedScreen();
    screen.reset();
  }

  // The wait already over (or not), and how many cars came through it, before the controller is made.
  void timer(bool over, std::int32_t unlockedTimes) {
    // Writes the end of the wait: the current time counts as over, six hours ahead as still
    // running. These values must be stored before the controller is created.
    file.storage()
        ->dateTime("car-unlock-cooldown", DateTime())
        ->setValue(over ? clock->localNow() : clock->localNow().addTicks(6 * DateTime::TicksPerHour));
    file.storage()->integer("unlocked-car-times", 0)->setValue(unlockedTimes);
  }

  void build(const DemoWorld& w) {
    demo = w;
    auto* t = engine::Resources::instance().load<engine::Template>("Screens/CarSelectScreen");
    if (!t) throw std::runtime_error("no car select template");
    engine::DataReport report;
    object = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    if (!object) throw std::runtime_error("car select template did not build: " + report.text());
    template_ = object->getComponent<F::CarSelectScreen>();
    // The controller is made when the lazy value is read, and the lambda keeps it in the fixture
    // too. Until then controller is null, or still the one from an earlier build().
    auto lazy = std::make_shared<W::Functional::LazyValImpl<std::shared_ptr<F::CarUnlocksController>>>(
        [this] { return controller = makeController(); });
    F::CarSelectScreenBase::CreateArgs args;
    args.world = w.model;
    args.ads = ads;
    args.analytics = analytics;
    args.carUnlocksControllerOpt = W::Functional::Option<F::CarSelectScreenBase::LazyController>(lazy);
    args.looks = demoLooks();
    args.selectedCar = selectedCar;
    args.storage = file.storage();
    args.clock = clock;
    // Fixes the choice to index 0, so each run offers the same car: c1 in a world of three where
    // only c0 is open.
    args.pick = [](std::int32_t) { return 0; };
    args.promoCarData = promo;
    screen = std::dynamic_pointer_cast<F::CarSelectScreen::Init>(template_->createScreen(args));
    // The suffix marks a push that found a selection already set. A plain "wc2" on a first pick
    // thus means the click came before the selection.
    screen->carClick()->subscribe(tracker, [this](const F::CarPtr& c) {
      clicks.push_back(c->binding->uniqueIdentifier() +
                       (selectedCar->value().isSome() ? " (selected before)" : ""));
    });
    object->setActive(false);
  }
  void enter() {
    object->setActive(true);
    screens->goToNextScreen(screen);
    settle();
  }

  // Ids in display order, which can differ from the world's order because the last picked car may
  // be moved.
  std::vector<std::string> shownIds() const {
    std::vector<std::string> out;
    for (const auto& c : screen->cars) out.push_back(c->binding->uniqueIdentifier());
    return out;
  }
  // The index runs over the shown cars across all pages, four to a page, so button(5) is the
  // second one of page 1. at() throws when there is no such button.
  F::CarButton& button(std::size_t i) { return *screen->pageInstantiator().buttons.at(i).first; }
  Cars::CarUnlockBinding& page() { return *screen->unlockPage(); }

  // Settles first and then draws one more frame, so the picture shows the resting state.
  void save(const std::string& name) {
    settle();
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}.png", testOut(), name));
  }

  DemoWorld demo;
  // The build's promoted car, if any.
  W::Functional::Option<Assets::Code::Ads::GreedyGame::GreedyGamePromotion::PromoCarData> promo;
  // A plain pointer that the fixture never deletes. After destroy() it must not be used until it
  // is set again.
  engine::SceneObject* object = nullptr;
  F::CarSelectScreen* template_ = nullptr;
  std::shared_ptr<F::CarSelectScreen::Init> screen;
  std::shared_ptr<F::CarUnlocksController> controller;
  std::shared_ptr<W::Reactive::RxRef<W::Functional::Option<F::CarPtr>>> selectedCar =
      W::Reactive::RxRef<W::Functional::Option<F::CarPtr>>::a({});
  W::Functional::DisposableTracker tracker;
  std::vector<std::string> clicks;
};

}  // namespace car_select_test
