// The cars as their definitions give them: defaults and fitting parts read from the look's placements, the
// edition's shared parts where a car's slots take them, the car model's saved choice and its fallback when
// the stored value cannot be read, and the faults that keep a car from being assembled.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarBindingDefinition.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "CarWorld.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/log/LogCapture.hpp"

using namespace cars_test;
namespace CC = Assets::Code::Init::CarCustomization;
namespace W = com::quillbeam::WrenLib;
namespace M = Assets::Code::Models;

namespace {

struct CarsFromDefinitions : ::testing::Test {
  void SetUp() override {
    engine::ResetRegistry::resetAll();
    C::registerCarPartDataTypes();
  }
  void TearDown() override { engine::ResetRegistry::resetAll(); }
  const C::CarBinding& car(const std::string& id) {
    const auto* d = CC::definitionById(id);
    EXPECT_NE(d, nullptr) << id;
    return *d;
  }
  // The edition's customisation with `shared` offered to every car.
  static W::Functional::Option<M::CustomizationInitData> customization(
      const std::vector<const C::CarPartBinding*>& shared = {}) {
    const auto cfg = Assets::Code::Configuration::DefaultGameConfigs::voxs()->carCustomization();
    M::CustomizationInitData d{cfg.unsafeGetValue(), {}};
    d.sharedCarPartModels = C::CarPartModels::createSharedModels(shared, d.cfg.partUnlocksForAllCarsCfg);
    return W::Functional::Option<M::CustomizationInitData>(d);
  }
  // The car's model as start-up makes it (a new model stands for a new session).
  std::shared_ptr<M::CarsSkinModel> model(
      const std::string& id, W::Functional::Option<M::CustomizationInitData> c = customization()) {
    auto* d = const_cast<C::CarBinding*>(&car(id));
    return std::make_shared<M::CarsSkinModel>(std::make_shared<Assets::Code::Init::CarBindingDefinition>(d),
                                              W::Reactive::RxVal<bool>::a(false), M::StoredValues::player(),
                                              c);
  }
  template <class Groups>
  static std::vector<std::string> typeNames(const Groups& groups) {
    std::vector<std::string> out;
    for (const auto& [type, models] : groups) out.push_back(type ? type->name() : "?");
    return out;
  }
  CarWorld w;
};

TEST_F(CarsFromDefinitions, TheTrucksDefaultsAndFittingPartsComeFromItsLook) {
  const auto setup = model("DemoTruck")->getFittingPartData();
  ASSERT_TRUE(setup.isSome());
  const auto& s = setup.unsafeGetValue();
  EXPECT_EQ(s.defaults.body->binding().name(), "TruckBody");
  ASSERT_TRUE(s.defaults.body->colorOpt().isSome());
  EXPECT_EQ(s.defaults.body->colorOpt().get()->name(), "BerryRed");
  ASSERT_TRUE(s.defaults.rightWheels.isSome() && s.defaults.leftWheels.isSome());
  EXPECT_EQ(s.defaults.rightWheels.get()->binding().name(), "BigWheel");
  ASSERT_EQ(s.defaults.accessories.size(), 1u);
  EXPECT_EQ((*s.defaults.accessories.begin())->binding().name(), "RoofLight");
  EXPECT_TRUE(s.hasRightWheels && s.hasLeftWheels);

  EXPECT_EQ(typeNames(s.fitting.bodies), std::vector<std::string>{"Body"});
  EXPECT_EQ(typeNames(s.fitting.wheels), std::vector<std::string>{"Wheels"});
  EXPECT_EQ(typeNames(s.fitting.accessories), std::vector<std::string>{"RoofLight"});
  ASSERT_EQ(s.fitting.accessorySlots.slots.size(), 1u);
  EXPECT_NE(s.fitting.accessorySlots.getSlotForType(s.fitting.accessories[0].first), nullptr);
  EXPECT_EQ(s.fitting.accessorySlots.getSlotForType(s.fitting.bodies[0].first), nullptr);
  // The palette's colours and the car's own red, each once.
  const auto& bodies = s.fitting.bodies[0].second;
  EXPECT_GT(bodies.size(), 1u);
  for (std::size_t i = 0; i < bodies.size(); ++i)
    for (std::size_t j = i + 1; j < bodies.size(); ++j) EXPECT_NE(bodies[i], bodies[j]);
  EXPECT_TRUE(s.isCustomizable);

  // The boat has no wheels and no accessory groups.
  const auto boat = model("DemoBoat")->getFittingPartData();
  ASSERT_TRUE(boat.isSome());
  EXPECT_FALSE(boat.unsafeGetValue().hasRightWheels || boat.unsafeGetValue().hasLeftWheels);
  EXPECT_TRUE(boat.unsafeGetValue().fitting.wheels.empty());
  EXPECT_TRUE(boat.unsafeGetValue().fitting.accessorySlots.slots.empty());
}

// The edition's shared parts go where a car's slots take them, after the car's own: the flag to the cars
// with a flag spot, whether or not they wear one by default, and never to a car without one.
TEST_F(CarsFromDefinitions, SharedPartsAreOfferedToTheCarsWhoseSlotsTakeThem) {
  const auto* flag = engine::Resources::instance().load<C::CarPartBinding>("Cars/PartDefinitions/Flag");
  const auto* wheel = engine::Resources::instance().load<C::CarPartBinding>("Cars/PartDefinitions/StarWheel");
  ASSERT_TRUE(flag && wheel);
  const auto shared = customization({flag, wheel});
  const auto offered = [&](const std::string& id) {
    std::vector<std::string> out;
    const auto s = model(id, shared)->getFittingPartData().unsafeGetValue();
    for (const auto& [type, models] : s.fitting.accessories)
      for (const auto& m : models) out.push_back(m->binding().name());
    return out;
  };
  EXPECT_TRUE(model("DemoRacer")->getFittingPartData().unsafeGetValue().fitting.accessories.empty())
      << "no flag of its own";
  const auto racer = offered("DemoRacer");
  EXPECT_FALSE(racer.empty());
  EXPECT_EQ(std::count(racer.begin(), racer.end(), "Flag"), static_cast<long>(racer.size()));
  EXPECT_TRUE(offered("DemoJeep").empty()) << "the jeep has no flag spot";
  EXPECT_TRUE(offered("DemoBoat").empty());
  // The buggy's own flag first; the shared one adds no second copy of a colour.
  const auto buggy = offered("DemoBuggy");
  EXPECT_EQ(std::set<std::string>(buggy.begin(), buggy.end()), std::set<std::string>{"Flag"});
  const auto s = model("DemoBuggy", shared)->getFittingPartData().unsafeGetValue();
  const auto& flags = s.fitting.accessories.at(0).second;
  EXPECT_EQ(std::set<std::shared_ptr<C::AccessoryPartModel>>(flags.begin(), flags.end()).size(),
            flags.size());
  // The shared wheel joins every wheeled car's own.
  bool starOnJeep = false;
  const auto jeep = model("DemoJeep", shared)->getFittingPartData().unsafeGetValue();
  for (const auto& m : jeep.fitting.wheels.at(0).second)
    starOnJeep = starOnJeep || m->binding().name() == "StarWheel";
  EXPECT_TRUE(starOnJeep);
}

TEST_F(CarsFromDefinitions, TheSavedChoiceIsReadBackAndAnUnreadableOneFallsBackToTheDefaults) {
  const auto* flag = engine::Resources::instance().load<C::CarPartBinding>("Cars/PartDefinitions/Flag");
  ASSERT_NE(flag, nullptr);
  const auto shared = customization({flag});
  auto racer = model("DemoRacer", shared);
  const auto setup = racer->getFittingPartData().unsafeGetValue();
  ASSERT_TRUE(racer->customization.isSome());
  EXPECT_TRUE(racer->customization.unsafeGetValue().currentSavedCarParts.parts->value().isNone())
      << "nothing saved";
  EXPECT_EQ(racer->currentCarParts.parts->value().body.binding->name(), "RacerBody");
  EXPECT_TRUE(racer->currentCarParts.parts->value().accessories.empty());

  // Another colour of the body and the shared flag, saved: the car wears them at once, and a new session
  // reads them back.
  const auto& bodies = setup.fitting.bodies[0].second;
  auto other = bodies[0] == setup.defaults.body ? bodies[1] : bodies[0];
  const auto chosen =
      setup.defaults.withBody(other).withAccessories({setup.fitting.accessories.at(0).second.at(0)});
  racer->updateCar(chosen);
  EXPECT_EQ(racer->currentCarParts.parts->value().body.colorOpt.get(), other->colorOpt().get());
  ASSERT_EQ(racer->currentCarParts.parts->value().accessories.size(), 1u);
  racer = model("DemoRacer", shared);
  const auto saved = racer->customization.unsafeGetValue().currentSavedCarParts.parts->value();
  ASSERT_TRUE(saved.isSome());
  EXPECT_EQ(saved.unsafeGetValue().body->prefKey(), other->prefKey());
  ASSERT_EQ(saved.unsafeGetValue().accessories.size(), 1u);
  EXPECT_EQ((*saved.unsafeGetValue().accessories.begin())->binding().name(), "Flag");
  EXPECT_EQ(CC::currentParts(car("DemoRacer")).unsafeGetValue().accessories.size(), 0u)
      << "no model of start-up's: the look's defaults";

  // The same choice without the shared flag names a part the car no longer has: the car drives with its
  // defaults. Text that is no choice at all does the same.
  {
    engine::LogCapture log;
    EXPECT_TRUE(model("DemoRacer")->currentCarParts.parts->value().accessories.empty());
  }
  for (const char* stored : {"not a choice", "_bm8gc3VjaCBwYXJ0"}) {
    SCOPED_TRACE(stored);
    engine::ResetRegistry::resetAll();
    W::Data::PrefVal<>::player()->str("DemoJeep", "")->setValue(stored);
    engine::LogCapture log;
    const auto jeep = model("DemoJeep");
    EXPECT_TRUE(jeep->customization.unsafeGetValue().currentSavedCarParts.parts->value().isNone());
    EXPECT_EQ(jeep->currentCarParts.parts->value().body.binding->name(), "JeepBody");
    EXPECT_TRUE(CC::look(car("DemoJeep")).isSome()) << "the car still drives";
    EXPECT_NE(W::Data::PrefVal<>::player()->str("DemoJeep", "")->value(), stored) << "replaced by none";
  }

  // Without the edition's customisation nothing is stored.
  engine::ResetRegistry::resetAll();
  auto plain = model("DemoJeep", W::Functional::None{});
  EXPECT_TRUE(plain->customization.isNone());
  const auto jeepSetup = plain->getFittingPartData().unsafeGetValue();
  const std::string before = W::Data::PrefVal<>::player()->str("DemoJeep", "")->value();
  plain->updateCar(jeepSetup.defaults.withBody(jeepSetup.fitting.bodies[0].second.back()));
  EXPECT_EQ(plain->currentCarParts.parts->value().body.colorOpt.get(),
            jeepSetup.defaults.body->colorOpt().get());
  EXPECT_EQ(W::Data::PrefVal<>::player()->str("DemoJeep", "")->value(), before);
}

// Reloading the data leaves no look read from the assets before it: a reloaded definition may take the
// place of the old one, while what the old look named is gone (the truck's parts sit there now).
TEST_F(CarsFromDefinitions, AReloadedDefinitionReadsItsLookAfresh) {
  const auto loadedBody = [](const std::string& name) -> const C::BodyPartBinding* {
    for (const auto* b : engine::Resources::instance().findLoaded<C::BodyPartBinding>())
      if (b->name() == name) return b;
    return nullptr;
  };
  {
    // A saved choice too: a new session's model reads it back into the models of the reloaded parts.
    auto jeep = model("DemoJeep");
    const auto setup = jeep->getFittingPartData().unsafeGetValue();
    const auto& bodies = setup.fitting.bodies[0].second;
    jeep->updateCar(setup.defaults.withBody(bodies[0] == setup.defaults.body ? bodies[1] : bodies[0]));
  }
  for (int reload = 0; reload < 3; ++reload) {
    SCOPED_TRACE(reload);
    engine::Resources::instance().clear();
    const auto& jeep = car("DemoJeep");
    ASSERT_TRUE(CC::lookSetupOf(car("DemoTruck")).isSome());
    const auto look = CC::lookSetupOf(jeep);
    ASSERT_TRUE(look.isSome());
    const auto* body = loadedBody("JeepBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(look.unsafeGetValue().defaults.body.binding, body);
    auto session = model("DemoJeep");
    const auto setup = session->getFittingPartData();
    ASSERT_TRUE(setup.isSome());
    EXPECT_EQ(&setup.unsafeGetValue().defaults.body->binding(), body);
    const auto saved = session->customization.unsafeGetValue().currentSavedCarParts.parts->value();
    ASSERT_TRUE(saved.isSome());
    EXPECT_EQ(&saved.unsafeGetValue().body->binding(), body);
  }
}

TEST_F(CarsFromDefinitions, EveryDemoCarAssemblesAndABrokenDefinitionSaysWhy) {
  for (const char* id :
       {"DemoJeep", "DemoBubble", "DemoTruck", "DemoRacer", "DemoBuggy", "DemoBoat", "RunnerHero"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CC::assemblyFaults(car(id)), std::vector<std::string>{});
    EXPECT_TRUE(CC::look(car(id)).isSome());
  }
  C::CarBinding noLook;
  noLook._uniqueIdentifier = "NoLook";
  EXPECT_EQ(CC::assemblyFaults(noLook), std::vector<std::string>{"has no sprites template"});
  EXPECT_TRUE(CC::look(noLook).isNone());

  // A look that is no car look, and one whose body is a part without sprites.
  engine::Template plain("Plain", "Plain.json", nlohmann::json::parse(R"({"name": "Plain"})"));
  C::CarBinding notALook;
  notALook._sprites = engine::Handle<engine::Template>(&plain);
  EXPECT_EQ(CC::assemblyFaults(notALook),
            std::vector<std::string>{"its sprites template has no CarSprites on its root"});
  engine::Template bare("Bare", "Bare.json", nlohmann::json::parse(R"({"name": "Bare", "components": [
      {"type": "CarSprites", "bodyPlacement": {"defaultPart": {"asset": "Resources/Cars/PartDefinitions/RunnerBody.json"}}}]})"));
  C::CarBinding noBody;
  noBody._sprites = engine::Handle<engine::Template>(&bare);
  EXPECT_EQ(CC::assemblyFaults(noBody), std::vector<std::string>{}) << "the runner's body has its sprites";
  engine::Template empty(
      "Empty", "Empty.json",
      nlohmann::json::parse(R"({"name": "Empty", "components": [{"type": "CarSprites"}]})"));
  C::CarBinding bodiless;
  bodiless._sprites = engine::Handle<engine::Template>(&empty);
  EXPECT_EQ(CC::assemblyFaults(bodiless), std::vector<std::string>{"its look names no default body"});
  EXPECT_TRUE(CC::look(bodiless).isNone());
}

}  // namespace
