// Each demo part definition finds its visual template through the holder named by its guid in
// "CarParts"; the loaders are made once per definition; a malformed menu-look guid is reported and gives
// no loader.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "CarWorld.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <set>

namespace {

using namespace Assets::Code::Cars;

// Checks the path from a car part definition to the objects it puts in a scene, using the demo
// assets on disk. The fixture's tests follow guids from definitions to loaders and templates,
// while the two PartsLoader tests build their own world and turn chosen definitions into a spawned
// look or into part models. They all go through the one shared Resources instance, so data types
// have to be registered before the first load.
class PartTemplates : public ::testing::Test {
 protected:
  // Clearing comes before the data root is set, so entries another test left in the shared
  // instance can't answer this test's loads.
  void SetUp() override {
    Assets::Code::GameType::registerEditionDataTypes();
    registerCarPartSpritesTypes();
    registerCarTypes();
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  }
  void TearDown() override { engine::Resources::instance().clear(); }
};

TEST_F(PartTemplates, EveryDemoPartLoadsItsSpritesTemplateThroughItsGuid) {
  auto* group = engine::Resources::instance().load<CarPartGroup>(CarCustomizationPrefabs::kPartsResource);
  ASSERT_NE(group, nullptr);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(group->parts().empty());
  for (const CarPartBinding* part : group->parts()) {
    SCOPED_TRACE(part->guid().text());
    auto loader = CarPartSpritesLoaders::partLoader(*part);
    // A second call for the same part has to return an equal loader, which fails if each call
    // makes a new one.
    EXPECT_EQ(loader, CarPartSpritesLoaders::partLoader(*part)) << "made once";
    EXPECT_EQ(loader->assetRuntimeResourcePath().path(), "CarParts/" + part->guid().text());
    const auto tmpl = loader->loadSync();
    // Fatal on purpose: the lines below dereference the template.
    ASSERT_NE(tmpl.get(), nullptr);
    EXPECT_TRUE(tmpl->root().contains("components"));
    bool hasSprites = false;
    // The empty default lets a component entry without a type count as no match, and the |= keeps
    // an earlier match when later entries differ.
    for (const auto& c : tmpl->root()["components"]) hasSprites |= c.value("type", "") == "CarPartSprites";
    EXPECT_TRUE(hasSprites) << tmpl->file();
    EXPECT_TRUE(CarPartSpritesLoaders::uiOverrideLoader(*part).isNone()) << "no menu look";
  }
}

TEST_F(PartTemplates, AMenuLookIsFoundUnderItsOwnGuidAndAMalformedOneIsReported) {
  BodyPartBinding part;
  // The part's own guid is all ones and the menu look's all twos, so a path built from the wrong
  // one would read 01010101 and fail below.
  part._guid = std::vector<std::int32_t>(16, 1);
  part._uiOverride._isSome = true;
  part._uiOverride._value._guid = std::vector<std::int32_t>(16, 2);
  auto loader = CarPartSpritesLoaders::uiOverrideLoader(part);
  ASSERT_TRUE(loader.isSome());
  // Each of the 16 bytes prints as two hex digits, so 2 becomes 02, grouped as 4-2-2-2-6 bytes.
  EXPECT_EQ(loader.get()->assetRuntimeResourcePath().path(),
            "CarPartsUIOverride/02020202-0202-0202-0202-020202020202");

  BodyPartBinding bad;
  // The look is marked present, so the missing loader below must come from the guid, which has 3
  // bytes where the valid one above has 16.
  bad._uiOverride._isSome = true;
  bad._uiOverride._value._guid = {1, 2, 3};
  // The capture has to exist before the call, since the error is logged during it.
  engine::LogCapture log;
  EXPECT_TRUE(CarPartSpritesLoaders::uiOverrideLoader(bad).isNone());
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "Error while setting up UIOverrideData loader "));
}

// A look built from chosen part definitions: each part's template found by its guid, the colours, the
// scene layer on every spawned object, the accessory on the group that takes its type.
TEST(PartsLoader, ALookIsBuiltFromPartDefinitionsThroughTheirTemplateLoaders) {
  cars_test::CarWorld w;
  Assets::Code::GameType::registerEditionDataTypes();
  // The part templates' renderers.
  engine::SortingLayer::define({"Default", "Car"});
  engine::DeviceOptions o;
  // Only scene objects are inspected here, no pixels, so a headless 64 x 64 target is enough.
  o.headless = true;
  o.width = 64;
  o.height = 64;
  w.engine.addModule<engine::RenderModule>(o);
  auto& res = engine::Resources::instance();
  const auto* body = res.load<BodyPartBinding>("Cars/PartDefinitions/BuggyBody");
  const auto* wheel = res.load<WheelPartBinding>("Cars/PartDefinitions/RoundWheel");
  const auto* flag = res.load<AccessoryPartBinding>("Cars/PartDefinitions/Flag");
  ASSERT_TRUE(body && wheel && flag);
  // Guards the [0] used for the body's colour below.
  ASSERT_FALSE(body->allColors().empty());
  auto* lookTemplate = res.load<engine::Template>("Cars/Looks/DemoBuggyLook");
  ASSERT_NE(lookTemplate, nullptr);
  auto* look = lookTemplate->instantiate(*w.scene)->getComponent<CarSprites>();
  ASSERT_NE(look, nullptr);

  CarSprites::LoaderArgs args;
  args.parts.body = PartsForSingleCar::Body::a(body, PartOption<const ColorData*>(body->allColors()[0]));
  args.parts.rightWheels = PartOption<PartsForSingleCar::Wheel>(PartsForSingleCar::Wheel::a(wheel, {}));
  // Both sides share one wheel definition, yet each side still counts as its own part to spawn.
  args.parts.leftWheels = args.parts.rightWheels;
  args.parts.accessories.insert(PartsForSingleCar::Accessory::a(flag, {}));
  args.layerOpt = PartOption<int>(5);
  const auto spawn = CarSprites::partsToSpawn(args);
  // One body, right wheels, left wheels and one accessory make 4 entries; the body is expected
  // first and the accessory last, at index 3.
  ASSERT_EQ(spawn.size(), 4u);
  EXPECT_EQ(spawn[0].kind, CarSprites::PartToSpawn::Kind::Body);
  EXPECT_EQ(spawn[0].colorData, body->allColors()[0]);
  EXPECT_EQ(spawn[3].accessoryType, "Flag");
  // The first call only prepares a spawner from the arguments; applying it to the look does the
  // spawning, and the parts are read straight afterwards without an engine tick.
  CarSprites::loadCarPartsSpawner(args)(*look);

  ASSERT_EQ(look->currentlySpawnedParts().size(), 4u);
  std::set<std::string> names;
  for (const auto& p : look->currentlySpawnedParts()) {
    ASSERT_TRUE(p);
    names.insert(p->name());
    for (auto* t : p->getComponentsInChildren<engine::SpriteRenderer>(true))
      EXPECT_EQ(t->sceneObject().layer(), 5) << t->sceneObject().name();
  }
  // Four parts give three names, because the set merges the two RoundWheel entries.
  EXPECT_EQ(names, (std::set<std::string>{"BuggyBody", "RoundWheel", "Flag"}));
}

TEST(PartsLoader, DefaultPartModelsAndSharedModelsByKind) {
  cars_test::CarWorld w;
  Assets::Code::GameType::registerEditionDataTypes();
  auto& res = engine::Resources::instance();
  const auto* wheel = res.load<WheelPartBinding>("Cars/PartDefinitions/RoundWheel");
  const auto* flag = res.load<AccessoryPartBinding>("Cars/PartDefinitions/Flag");
  const auto* body = res.load<BodyPartBinding>("Cars/PartDefinitions/BuggyBody");
  ASSERT_TRUE(wheel && flag && body);
  const PartUnlocksForAllCarsCfg cfg{};
  const auto shared = CarPartModels::createSharedModels({wheel, flag, body}, cfg);
  // A part yields one model per colour but never fewer than one: 3 colours give 3 models, and 0
  // colours still give 1.
  EXPECT_EQ(shared.wheelPartModels.size(), std::max<std::size_t>(1, wheel->allColors().size()));
  EXPECT_EQ(shared.accessoryPartModels.size(), std::max<std::size_t>(1, flag->allColors().size()));
  EXPECT_TRUE(shared.bodyPartModels.empty()) << "bodies are each car's own";

  auto& look = w.scene->createObject("Look").addComponent<CarSprites>();
  // The handle takes a non-const pointer while the definition was loaded as const, hence the cast.
  look.bodyPlacement.defaultPart = engine::Handle<BodyPartBinding>(const_cast<BodyPartBinding*>(body));
  const auto defaults = look.allDefaultPartModels(cfg);
  EXPECT_EQ(defaults.bodyPartModels.size(), std::max<std::size_t>(1, body->allColors().size()));
  const auto both = shared + defaults;
  // Joining keeps every entry from both sides, so the sizes add up.
  EXPECT_EQ(both.all().size(), shared.all().size() + defaults.all().size());
  // Adding an empty option must leave the models unchanged.
  EXPECT_EQ(shared + PartOption<CarPartModels>(), shared);
}

// The physics template a car definition names in place of the world's default car.
TEST_F(PartTemplates, EveryDemoCarDefinitionNamesItsPhysicsTemplate) {
  for (const char* id : {"DemoJeep", "DemoBuggy", "DemoBoat", "DemoRacer", "DemoTruck", "DemoBubble"}) {
    SCOPED_TRACE(id);
    auto* def = engine::Resources::instance().load<CarBinding>(std::string("Cars/Definitions/") + id);
    ASSERT_NE(def, nullptr);
    ASSERT_NE(def->carPrefabOverride(), nullptr);
    // The id names both the definition and its template, so a definition pointing at another car's
    // template fails here.
    EXPECT_EQ(def->carPrefabOverride()->name(), id);
  }
  // A definition with nothing set returns null, so callers must handle a missing override.
  CarBinding plain;
  EXPECT_EQ(plain.carPrefabOverride(), nullptr);
}

}  // namespace
