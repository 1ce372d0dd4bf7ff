// The customisation screen from the data tree: tabs for the car's groups, tiles that follow the visit,
// reset and randomise buttons, confirm and play ending the visit, and how it looks.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Screens/CarCustomization/CarCustomizationScreen.hpp"
#include "Assets/Code/Screens/CarCustomization/NpcCarPartInitializer.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "tests/Assets/Code/Screens/CarCustomization/CustomizationFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace customise_screen_test {
namespace {

using namespace customise_test;
namespace W = com::quillbeam::WrenLib;
using Screen = Assets::Code::Screens::CarCustomization::CarCustomizationScreen;

// Builds the real screen from its template once per test, while enter() starts a visit on it with
// recording services. The fields at the bottom are the inputs and the records: a test sets
// background, devForceTutorial, watched or waitForEntrance before enter(), which reads them, and
// looks at sounds, coinRequests, results and carShown afterwards.
class CustomisationScreen : public dialog_test::DialogFixture, public PartsWorld {
 protected:
  // A missing template or a failed instantiation throws, the latter with the data report's text,
  // so a broken asset ends the test here with its reason instead of leaving `backing` null for the
  // tests to run into.
  CustomisationScreen() {
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    auto* t = engine::Resources::instance().load<engine::Template>("Screens/CarCustomizationScreen");
    if (!t) throw std::runtime_error("no customisation template");
    engine::DataReport report;
    auto* o = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    if (!o) throw std::runtime_error(report.text());
    backing = o->getComponent<Screen>();
    hat1._coinPriceMultiplier = 1.5f;
    // The test of a part placed in a scene reads this overlay back from the material's _Color, so
    // it must differ from a plain material's colour.
    red._color._overlay = engine::Color(0.95f, 0.3f, 0.3f, 1);
    screen = std::make_shared<Screen::Init>(
        *backing, com::quillbeam::WrenLib::Functional::Option<CarCustomizationCfg>(cfg));
  }
  // The visit was built on the screen, so it goes first. Both are let go here, before the members
  // and the base fixtures, whose records and scene their callbacks use, are torn down.
  ~CustomisationScreen() override {
    visitScreen.reset();
    screen.reset();
  }
  // Starts a visit from the fixture's current fields. The screen object is activated only when the
  // visit exists and its completion callback is set. A test may call this again for a later visit
  // once it has reset visitScreen.
  void enter() {
    Screen::Init::RefreshInit::Args a;
    a.carId = "jeep";
    a.carTitle = "Jeep";
    a.fitting = fitting();
    // Adds body3 in red to what fitting() offers, so that there is a body with a colour to choose,
    // the case in which showCar tints its picture.
    a.fitting.bodies[0].second.push_back(mb(body3, &red));
    a.initialParts = defaults();
    a.defaultParts = defaults();
    a.everythingUnlocked = everything;
    a.backgroundData = background;
    // Both kinds of sound go into one list with a prefix, so a test can compare kind, part type
    // and order at once, as in "locked Wheels".
    a.services.playSetSound = [this](const CarPartType* t) { sounds.push_back("set " + t->partTitle()); };
    a.services.playLockedSound = [this](const CarPartType* t) {
      sounds.push_back("locked " + t->partTitle());
    };
    // A purchase is only noted, not granted. A test plays the successful purchase by calling the
    // stored request's unlock() itself; until then the part stays locked.
    a.services.unlockPartWithCoins = [this](const UnlockPartData& d) { coinRequests.push_back(d); };
    // Each draw gives index 0, whatever the number of choices, so that a visit goes the same way
    // on each run.
    a.services.engineRandom = [](std::size_t) { return std::size_t{0}; };
    // A stand-in for the car drawn from its parts: the jeep's body, tinted with the chosen body's colour.
    a.showCar = [this](const PartModelsForSingleCar& parts, engine::RectTransform& parent) {
      // Counts calls rather than images: the image is made once and then only recoloured, so the
      // counter is what tells a test that the car was drawn again.
      ++carShown;
      if (!carImage) {
        auto& o = parent.sceneObject().createChild("Car");
        o.addComponent<engine::RectTransform>().setSizeDelta({300, 170});
        carImage = &o.addComponent<engine::Image>();
        carImage->setSprite(engine::sharedFrom(
            engine::Resources::instance().load<engine::Sprite>("Cars/Art/Icons/DemoJeep")));
        carImage->setPreserveAspect(true);
      }
      carImage->setColor(parts.body->colorOpt().isSome() ? engine::Color(1, 0.6f, 0.6f, 1)
                                                         : engine::Color::white());
    };
    a.tutorialWatched = watched;
    a.devForceTutorial = devForceTutorial;
    visitScreen = std::make_shared<Screen::Init::RefreshInit>(screen, std::move(a));
    visitScreen->visit().onSelectionCompleted = [this](const CustomizationResult& r) {
      results.push_back(r);
    };
    backing->sceneObject().setActive(true);
    // Lets the pop-in run out before the test clicks. Tests that look at the entrance itself, or
    // at the tutorial that starts with it, switch this off and step the time themselves.
    if (waitForEntrance) {
      settle();
      settle();
      settle();
    }
  }
  // Looks the tiles up afresh on each call and keeps their placed order. Opening a tab can replace
  // the tiles, so tests ask again after such a step instead of keeping pointers.
  std::vector<engine::SceneObject*> tilesOf(PanelEntry::Kind kind) {
    std::vector<engine::SceneObject*> out;
    for (const auto& t : visitScreen->placedTiles())
      if (t.entry.kind() == kind) out.push_back(t.object);
    return out;
  }
  // The index counts part tiles alone, leaving out separators and remove tiles. An index past the
  // end throws from at() and so fails the test.
  Assets::Code::Screens::CarCustomization::CarPartListItemSelect& partTile(std::size_t i) {
    return *tilesOf(PanelEntry::Kind::PartTile)
                .at(i)
                ->getComponent<Assets::Code::Screens::CarCustomization::CarPartListItemSelect>();
  }

  Screen* backing = nullptr;
  std::shared_ptr<Screen::Init> screen;
  std::shared_ptr<Screen::Init::RefreshInit> visitScreen;
  std::vector<CustomizationResult> results;
  bool waitForEntrance = true;
  // Must stay declared above `watched`, whose initialiser reads from this store; members are
  // initialised in the order of their declaration.
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> store =
      std::make_shared<com::quillbeam::WrenLib::Data::PrefValStorage>(
          com::quillbeam::WrenLib::Data::StoredPrefsBackend::instance());
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> watched = Screen::tutorialWatched(*store);
  // Has three states: false keeps the tutorial off, true asks for it, and empty leaves the choice
  // to the configuration. It starts as false so that the other tests see the screen without the
  // tutorial's tint and hidden tabs.
  std::optional<bool> devForceTutorial = false;
  Assets::Code::Cars::CustomizationBackgroundData background;
  engine::Image* carImage = nullptr;
  int carShown = 0;
};

// One visit taken from entry to exit, where each block starts from the state the one before left:
// the unlocked wheels are what reset undoes, and the three ways out add up in `results`.
TEST_F(CustomisationScreen, TabsTilesAndButtonsDriveTheVisit) {
  enter();
  EXPECT_EQ(carShown, 1);
  EXPECT_FALSE(backing->characterButton->sceneObject().activeSelf());  // nothing to choose there
  EXPECT_TRUE(backing->wheelsButton->sceneObject().activeSelf());
  EXPECT_EQ(visitScreen->openTab(), CarPartSelectionTab::Wheels);
  EXPECT_TRUE(backing->wheelsButton->whenEnabled->activeSelf());
  EXPECT_FALSE(backing->resetButtonToggle->whenEnabled->activeSelf());

  // wheel1 is on the car; wheel2 is locked
  ASSERT_EQ(tilesOf(PanelEntry::Kind::PartTile).size(), 2u);
  EXPECT_TRUE(partTile(0).setPartGO->activeSelf());
  EXPECT_TRUE(partTile(1).lockedGO->activeSelf());
  // The first click on a locked tile only selects it and plays the locked sound. Asking for the
  // purchase takes a second click, on the button of the selected tile.
  clickAt(partTile(1)._selectClick->sceneObject());
  EXPECT_EQ(sounds, std::vector<std::string>{"locked Wheels"});
  EXPECT_TRUE(partTile(1).lockedSelectedGO->activeSelf());
  clickAt(partTile(1)._unlockWithCoins->sceneObject());
  ASSERT_EQ(coinRequests.size(), 1u);
  // Granting the request also puts the wheels on the car: the draw count goes from 1 to 2, and
  // reset is offered because the parts now differ from the defaults.
  coinRequests[0].unlock();
  settle();
  EXPECT_TRUE(partTile(1).setPartGO->activeSelf());
  EXPECT_EQ(carShown, 2);
  EXPECT_TRUE(backing->resetButtonToggle->whenEnabled->activeSelf());

  clickAt(backing->resetButton->sceneObject());
  EXPECT_EQ(visitScreen->visit().selectedCarParts->value(), defaults());
  EXPECT_FALSE(backing->resetButtonToggle->whenEnabled->activeSelf());

  clickAt(backing->accessoriesButton->sceneObject());
  EXPECT_EQ(visitScreen->openTab(), CarPartSelectionTab::Accessories);
  EXPECT_FALSE(backing->wheelsButton->whenEnabled->activeSelf());
  EXPECT_EQ(tilesOf(PanelEntry::Kind::Separator).size(), 3u);
  EXPECT_EQ(tilesOf(PanelEntry::Kind::RemoveTile).size(), 3u);

  // Confirm, play and back all end in the same callback, and goToPlay tells play from confirm. The
  // callback here only records, so the visit stays up and the three can be tried in turn, giving
  // 1, 2 and then 3 results.
  clickAt(backing->confirmButton->sceneObject());
  clickAt(backing->playButton->sceneObject());
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].goToPlay);
  EXPECT_TRUE(results[1].goToPlay);
  EXPECT_TRUE(visitScreen->handleBack());
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(visitScreen->screenType(), Assets::Code::Screens::ScreensEnum::CarCustomization);
  EXPECT_FALSE(screen->backButtonEnabled());
}

// During the entrance handleBack() still returns true, so the key counts as handled though it ends
// nothing. The empty `results` after the entrance shows that the early press was dropped and not
// kept for later.
TEST_F(CustomisationScreen, EntranceHidesTheCoinsAndIgnoresBackUntilItEnds) {
  waitForEntrance = false;
  enter();
  auto coins = visitScreen->asScreenWithCoinsView().get()->coinsViewEnabled();
  EXPECT_FALSE(coins->value());
  EXPECT_FALSE(backing->mainPanel->activeSelf());
  EXPECT_TRUE(visitScreen->handleBack());
  for (int i = 0; i < 60; ++i) frame();  // 1 s: the bottom row is still popping in
  EXPECT_TRUE(backing->mainPanel->activeSelf());
  EXPECT_FALSE(coins->value());
  // 80 frames in all, about 1.33 s at 60 a second, which is past the 1.2 s at which the pop-in
  // ends.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(coins->value());
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(visitScreen->handleBack());
  EXPECT_EQ(results.size(), 1u);
  EXPECT_FLOAT_EQ(backing->bottomButtonsParent->transform().localScale().x, 1.0f);
}

TEST(CustomisationEntrance, ScheduleOfThePopIn) {
  using T = EntranceStep::Target;
  const auto all = entranceSchedule(5, 2, false);
  EXPECT_FLOAT_EQ(all.end, 1.2f);
  const auto garage = entranceSchedule(5, 2, true);
  // The garage puts its 2 s in front of the same pop-in: 2 + 1.2 = 3.2.
  EXPECT_FLOAT_EQ(garage.end, 3.2f);
  // with the reset button hidden only randomise pops in and the bottom row starts 0.1 s after 0.6 s
  const auto one = entranceSchedule(5, 1, false);
  for (const auto& s : one.steps) {
    if (s.target == T::BottomRow) {
      EXPECT_FLOAT_EQ(s.start, 0.7f);
    }
  }
  for (const auto& s : all.steps) {
    // Index 4 is the last of the five tabs; a start every 0.1 s from zero gives it 4 x 0.1 = 0.4.
    if (s.target == T::TabButton && s.index == 4) {
      EXPECT_FLOAT_EQ(s.start, 0.4f);
    }
  }
}

// Walks through both steps of the tutorial, wheels and then accessories. Only the current step's
// tab button is shown, and a step ends when its offered part is unlocked. The back key is handled
// but ends nothing until the last step is done.
TEST_F(CustomisationScreen, FirstVisitTutorialUnlocksAPartOnEachQualifyingTab) {
  devForceTutorial.reset();  // the configuration's flag: on
  waitForEntrance = false;
  enter();
  settle();
  ASSERT_TRUE(visitScreen->tutorialRunning());
  EXPECT_TRUE(backing->tint->activeSelf());
  EXPECT_TRUE(backing->wheelsButton->sceneObject().activeSelf());
  EXPECT_FALSE(backing->accessoriesButton->sceneObject().activeSelf());
  // the group has usable and locked wheels: a locked one is shown on the car first
  EXPECT_EQ(visitScreen->visit().selectedCarParts->value().rightWheels.get().get(), mw(wheel2).get());
  EXPECT_TRUE(visitScreen->handleBack());
  EXPECT_TRUE(results.empty());

  clickAt(backing->wheelsButton->sceneObject());
  settle();
  // The tutorial lists a single tile at price 0, where an ordinary visit shows two wheel tiles.
  ASSERT_EQ(tilesOf(PanelEntry::Kind::PartTile).size(), 1u);
  EXPECT_EQ(partTile(0).priceText->text(), "0");
  clickAt(partTile(0)._selectClick->sceneObject());
  EXPECT_TRUE(partTile(0).lockedSelectedGO->activeSelf());
  render->readScreen().savePng(testOut() + "/customisation-tutorial.png");
  clickAt(partTile(0)._unlockWithCoins->sceneObject());
  // The car wore the locked wheel2 as a preview, so finding wheel1 on it now proves that the
  // unlock changed the car.
  EXPECT_EQ(visitScreen->visit().selectedCarParts->value().rightWheels.get().get(), mw(wheel1).get());

  // the second step: the hats are all locked, the first one is given for free
  EXPECT_TRUE(backing->accessoriesButton->sceneObject().activeSelf());
  settle();  // the tab row lays the one shown tab out first
  clickAt(backing->accessoriesButton->sceneObject());
  settle();
  ASSERT_EQ(tilesOf(PanelEntry::Kind::PartTile).size(), 1u);
  clickAt(partTile(0)._selectClick->sceneObject());
  clickAt(partTile(0)._unlockWithCoins->sceneObject());
  EXPECT_TRUE(visitScreen->visit().isAccessoryTypeSet(&hatT));
  // Two parts were unlocked through the coins button, yet no request reached the service: the
  // tutorial gives its parts away without a purchase.
  EXPECT_TRUE(coinRequests.empty());
  EXPECT_FALSE(visitScreen->tutorialRunning());
  // Set once the last step is done. This flag keeps the tutorial from running on later visits.
  EXPECT_TRUE(watched->value());
  settle();
  settle();
  settle();
  EXPECT_FALSE(backing->tint->activeSelf());
  EXPECT_TRUE(visitScreen->handleBack());
  EXPECT_EQ(results.size(), 1u);
}

// Tries each switch by itself: first the developer flag set to false, then the flag set to true
// with the tutorial already watched. Forcing therefore does not bring back a tutorial that was
// seen.
TEST_F(CustomisationScreen, TutorialOnlyWhileUnwatchedAndNotSwitchedOff) {
  devForceTutorial = false;
  enter();
  EXPECT_FALSE(visitScreen->tutorialRunning());
  visitScreen.reset();
  devForceTutorial = true;
  watched->setValue(true);
  enter();
  EXPECT_FALSE(visitScreen->tutorialRunning());
}

// A world's garage background: a backdrop with two chains and a hook.
std::unique_ptr<engine::Template> garageTemplate(engine::SceneObject& scratch) {
  using Assets::Code::Screens::CarCustomization::CarCustomizationGarageBinding;
  // The tree is built live, written into the template's data and then destroyed, so the only
  // garage left on the canvas is the one the screen makes. The binding's handles have to be set
  // before writeObjectTree() runs, since it writes the tree as it then stands.
  auto& root = scratch.createChild("World Garage");
  root.addComponent<engine::RectTransform>().setSizeDelta({800, 480});
  auto& g = root.addComponent<CarCustomizationGarageBinding>();
  auto part = [&](const char* name, float x) {
    auto& o = root.createChild(name);
    auto& r = o.addComponent<engine::RectTransform>();
    r.setSizeDelta({20, 120});
    r.setLocalPosition({x, 150, 0});
    o.addComponent<engine::Image>().setColor(engine::Color(0.4f, 0.4f, 0.45f, 1));
    return engine::Handle<engine::Transform>(r);
  };
  // The x values 100, 140 and 120 are the places of rest; the garage test measures the swing from
  // them and expects the parts to end there.
  g._chains = part("Chains", 100);
  g._chains2 = part("Chains 2", 140);
  g._hook = part("Hook", 120);
  auto t =
      std::make_unique<engine::Template>("World Garage", "test:WorldGarage", engine::writeObjectTree(root));
  root.destroy();
  return t;
}

TEST_F(CustomisationScreen, TheWorldsGarageSwingsInOnTheFirstVisitOfTheRunOnlyAndGoesWithTheVisit) {
  // Must outlive the visits below, because the background data holds only a plain pointer to it.
  auto templ = garageTemplate(canvasRect->sceneObject());
  Assets::Code::Cars::StageOptionGarageBackground bg;
  bg._isSome = true;
  bg._value = templ.get();
  background = Assets::Code::Cars::CustomizationBackgroundData(bg);
  background._showCustomizationShadow = false;
  // The count is static and goes on from test to test in one process. Zero makes the next enter()
  // the first visit, the one that gets the long intro.
  Screen::Init::RefreshInit::refreshCount = 0;
  waitForEntrance = false;
  enter();
  auto* garage = visitScreen->garageBg();
  ASSERT_NE(garage, nullptr);
  EXPECT_TRUE(garage->transform().isChildOf(*backing->bgParent));
  EXPECT_FALSE(backing->_carShadow->activeSelf());
  const auto title = backing->_carTitleOpt.value();
  ASSERT_TRUE(title.isSome());
  EXPECT_EQ(title.get().text()->text(), "Jeep");
  frame();
  // the chains come from 220 units to the left, the second chain from 60 left of the first, the hook from 95
  EXPECT_LT(garage->_chains->localPosition().x, 100 - 200);
  EXPECT_LT(garage->_chains2->localPosition().x, 100 - 50);
  EXPECT_LT(garage->_hook->localPosition().x, 120 - 80);
  EXPECT_TRUE(backing->tint->activeSelf());
  auto coins = visitScreen->asScreenWithCoinsView().get()->coinsViewEnabled();
  // With the frame above this makes 131 frames, about 2.2 s: the garage is at rest, but the whole
  // entrance lasts until 3.2 s, so the coins stay hidden.
  frames(130);  // past the garage's 2 s, the pop-in still runs
  EXPECT_FLOAT_EQ(garage->_chains->localPosition().x, 100);
  EXPECT_FLOAT_EQ(garage->_hook->localPosition().x, 120);
  EXPECT_FALSE(coins->value());
  // Now 201 frames, about 3.35 s, just past the end of the entrance.
  frames(70);  // 3.2 s: the back key, the coins and the title come back; the title fades in over 2 s
  EXPECT_TRUE(coins->value());
  EXPECT_FALSE(backing->tint->activeSelf());
  EXPECT_TRUE(title.get().text()->sceneObject().activeSelf());
  // About 4.35 s in, the title is some 1.15 s into its 2 s fade. An even fade would put alpha near
  // 147, and the wide limits allow for another curve.
  frames(60);
  const int halfway = title.get().gradient()->topColor.a;
  EXPECT_GT(halfway, 60);
  EXPECT_LT(halfway, 200);
  // About 5.5 s, past the fade's end at 5.2 s, so alpha must be full.
  frames(70);
  EXPECT_EQ(title.get().gradient()->topColor.a, 255);

  // A handle is taken before the visit goes because it can still be asked whether the object
  // lives, which a plain pointer could not answer.
  const engine::Handle<engine::SceneObject> garageObject(garage->sceneObject());
  visitScreen.reset();
  frame();  // destroyed at the end of the frame
  EXPECT_FALSE(garageObject.alive());

  // A later visit shows the garage without its intro: only the 1.2 s pop-in.
  enter();
  ASSERT_NE(visitScreen->garageBg(), nullptr);
  // About 1.33 s: enough for the 1.2 s pop-in but far short of 3.2 s, so coins being shown here
  // proves that the intro was skipped.
  frames(80);
  EXPECT_TRUE(visitScreen->asScreenWithCoinsView().get()->coinsViewEnabled()->value());
}

// A part placed straight in a scene takes its colour when it first runs; without a colour it keeps its own.
TEST_F(CustomisationScreen, APartPlacedInASceneTakesItsColourWhenItFirstRuns) {
  using Assets::Code::Screens::CarCustomization::NpcCarPartInitializer;
  // Sets the initializer's part and colour before any frame has run, since the first frame is when
  // they are used. A null colour is the case that must leave the renderer's material alone.
  auto place = [&](const char* name, Assets::Code::Cars::ColorData* color) {
    auto& o = canvasRect->sceneObject().createChild(name);
    auto& part = o.addComponent<Assets::Code::Cars::CarPartSprites>();
    auto& r = o.createChild("Fragment").addComponent<engine::SpriteRenderer>();
    part._primaryColorFragments.emplace_back(&r);
    auto& init = o.addComponent<NpcCarPartInitializer>();
    init._part = &part;
    init._colorData = color;
    return &r;
  };
  auto* tinted = place("Parked Car Part", &red);
  auto* plain = place("Plain Part", nullptr);
  // Both renderers start with this same material, so a difference after the frame can only come
  // from the colour.
  const auto before = plain->sharedMaterial();
  EXPECT_EQ(tinted->sharedMaterial(), before);  // nothing before the first frame
  frame();
  ASSERT_NE(tinted->sharedMaterial(), nullptr);
  EXPECT_EQ(tinted->sharedMaterial()->getColor("_Color"), red._color._overlay);
  EXPECT_EQ(plain->sharedMaterial(), before);
}

// A part tile shows the part's picture in its colour: loaded when the tile asks, placed only when the late
// frame gets to it, gone with the next request.
TEST_F(CustomisationScreen, APartTileLoadsThePartsPictureAndPlacesItOnlyWhenAsked) {
  using Tile = Assets::Code::Screens::CarCustomization::CarPartListItemSelect;
  namespace Cars = Assets::Code::Cars;
  // The data types are registered before the group, which is loaded as one of them.
  Assets::Code::GameType::registerEditionDataTypes();
  Cars::registerCarTypes();
  auto* group =
      engine::Resources::instance().load<Cars::CarPartGroup>(Cars::CarCustomizationPrefabs::kPartsResource);
  ASSERT_NE(group, nullptr);
  const Cars::CarPartBinding* part = group->parts().at(0);
  ASSERT_FALSE(part->allColors().empty());
  // The test needs primaryColor() for its material check, so a first colour of another kind stops
  // it at the assertion below.
  const auto* colour = dynamic_cast<const Cars::DoubleColorData*>(part->allColors()[0]);
  ASSERT_NE(colour, nullptr);
  auto* tile = engine::instantiate(*backing->partLayoutItemPrefab, canvasRect);
  ASSERT_NE(tile, nullptr);
  // The result tells whether this call placed a picture: false with no request, true once after
  // setLoader(), and false again when the picture is already there.
  EXPECT_FALSE(tile->tryInitElement()) << "nothing asked yet";

  const Tile::LoaderData data{Cars::CarPartSpritesLoaders::partLoader(*part),
                              Cars::PartOption<const Cars::ColorData*>(colour)};
  // The second value is built from scratch with a loader of its own, so equality must go by the
  // part and colour asked for and not by the identity of the loader.
  EXPECT_EQ(data, (Tile::LoaderData{Cars::CarPartSpritesLoaders::partLoader(*part),
                                    Cars::PartOption<const Cars::ColorData*>(colour)}));
  // rfind() with position 0 can only match at the very start, which makes this a test of the
  // prefix.
  EXPECT_EQ(toString(data).rfind("LoaderData(loader: ", 0), 0u);
  EXPECT_NE(toString(data).find(", maybeColorData: Some(" + colour->name() + ")"), std::string::npos)
      << toString(data);
  tile->setLoader(W::Functional::Option<Tile::LoaderData>(data));
  EXPECT_TRUE(tile->pictureWaiting());
  EXPECT_EQ(tile->currentSprites(), nullptr) << "placed only by tryInitElement";
  ASSERT_TRUE(tile->tryInitElement());
  auto* picture = tile->currentSprites();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->transform().isChildOf(*tile->_visualsParentBig));
  EXPECT_EQ(picture->sceneObject().layer(), 5);
  auto* primary = picture->_primaryColorFragments.at(0).get();
  ASSERT_NE(primary, nullptr);
  // Compares pointers: the factory must hand out the same material for the same colour, and the
  // tile must use that one instead of a copy.
  EXPECT_EQ(primary->sharedMaterial(),
            Cars::CarMaterialFactory::standard().getMaterial(colour->primaryColor()));
  EXPECT_FALSE(tile->tryInitElement()) << "placed once";

  const engine::Handle<engine::SceneObject> shown(picture->sceneObject());
  // Reset drops the request at once, while the picture's object is gone only after the frame has
  // run.
  tile->reset();
  frame();
  EXPECT_FALSE(shown.alive());
  EXPECT_TRUE(tile->currentLoader().isNone());
}

// An empty option stands for the absent section. The constructor itself throws, so no visit can be
// started on a screen without its prices and tutorial settings.
TEST_F(CustomisationScreen, NoConfigurationSectionFailsToBuild) {
  EXPECT_THROW(Screen::Init(*backing, {}), std::logic_error);
}

// Besides saving two pictures it checks the layout: each active button outside the scrolling list
// must be at least 50 wide and lie wholly within the 800 x 480 canvas.
TEST_F(CustomisationScreen, Screenshot) {
  enter();
  clickAt(backing->bodyButton->sceneObject());
  settle();
  clickAt(partTile(2)._selectClick->sceneObject());  // a locked body: its buy buttons show
  settle();
  render->readScreen().savePng(testOut() + "/customisation-body.png");
  clickAt(backing->accessoriesButton->sceneObject());
  settle();
  render->readScreen().savePng(testOut() + "/customisation-accessories.png");
  for (auto* f : backing->sceneObject().getComponentsInChildren<ClickForwarder>(false)) {
    // tiles scroll inside the masked list
    if (!f->sceneObject().activeInHierarchy() ||
        f->sceneObject().transform().isChildOf(*backing->partsLayout))
      continue;
    // Corners 0 and 2 are bottom left and top right, so these two are enough for the width and for
    // all four edges.
    auto c = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
    SCOPED_TRACE(f->sceneObject().name());
    EXPECT_GE(c[2].x - c[0].x, 50);
    EXPECT_GE(c[0].x, 0);
    EXPECT_LE(c[2].x, 800);
    EXPECT_GE(c[0].y, 0);
    EXPECT_LE(c[2].y, 480);
  }
}

}  // namespace
}  // namespace customise_screen_test
