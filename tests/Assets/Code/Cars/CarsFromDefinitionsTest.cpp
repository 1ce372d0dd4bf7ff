// The cars as their definitions give them: defaults and fitting parts read from the look's placements, the
// saved choice and its fallback when the stored value cannot be read, and the faults that keep a car from
// being assembled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarParts.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "CarWorld.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/log/LogCapture.hpp"

using namespace cars_test;
namespace CC = Assets::Code::Init::CarCustomization;
namespace W = com::quillbeam::WrenLib;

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
  template <class Groups>
  static std::vector<std::string> typeNames(const Groups& groups) {
    std::vector<std::string> out;
    for (const auto& [type, models] : groups) out.push_back(type ? type->name() : "?");
    return out;
  }
  CarWorld w;
};

TEST_F(CarsFromDefinitions, TheTrucksDefaultsAndFittingPartsComeFromItsLook) {
  const auto setup = CC::setupOf(car("DemoTruck"));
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
  const auto boat = CC::setupOf(car("DemoBoat"));
  ASSERT_TRUE(boat.isSome());
  EXPECT_FALSE(boat.unsafeGetValue().hasRightWheels || boat.unsafeGetValue().hasLeftWheels);
  EXPECT_TRUE(boat.unsafeGetValue().fitting.wheels.empty());
  EXPECT_TRUE(boat.unsafeGetValue().fitting.accessorySlots.slots.empty());
}

TEST_F(CarsFromDefinitions, TheSavedChoiceIsReadBackAndAnUnreadableOneFallsBackToTheDefaults) {
  const auto& jeep = car("DemoJeep");
  const auto setup = CC::setupOf(jeep).unsafeGetValue();
  EXPECT_TRUE(CC::savedParts(jeep).isNone()) << "nothing saved";
  EXPECT_EQ(CC::currentParts(jeep).unsafeGetValue().body.binding->name(), "JeepBody");

  // Another colour of the body, saved, is what the car wears.
  const auto& bodies = setup.fitting.bodies[0].second;
  auto other = bodies[0] == setup.defaults.body ? bodies[1] : bodies[0];
  CC::saveParts(jeep, setup.defaults.withBody(other));
  const auto saved = CC::savedParts(jeep);
  ASSERT_TRUE(saved.isSome());
  EXPECT_EQ(saved.unsafeGetValue().body->prefKey(), other->prefKey());
  EXPECT_EQ(CC::currentParts(jeep).unsafeGetValue().body.colorOpt.get(), other->colorOpt().get());

  // Text that is no choice at all, and a choice naming a part that is gone.
  for (const char* stored : {"not a choice", "_bm8gc3VjaCBwYXJ0"}) {
    SCOPED_TRACE(stored);
    engine::ResetRegistry::resetAll();
    W::Data::PrefVal<>::player()->str("DemoJeep", "")->setValue(stored);
    engine::LogCapture log;
    EXPECT_TRUE(CC::savedParts(jeep).isNone());
    EXPECT_EQ(CC::currentParts(jeep).unsafeGetValue().body.colorOpt.get(),
              setup.defaults.body->colorOpt().get());
    EXPECT_TRUE(CC::look(jeep).isSome()) << "the car still drives";
  }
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
    // A saved choice too: its value is read back into the models of the reloaded parts.
    const auto& jeep = car("DemoJeep");
    const auto setup = CC::setupOf(jeep).unsafeGetValue();
    const auto& bodies = setup.fitting.bodies[0].second;
    CC::saveParts(jeep, setup.defaults.withBody(bodies[0] == setup.defaults.body ? bodies[1] : bodies[0]));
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
    ASSERT_TRUE(CC::setupOf(jeep).isSome());
    EXPECT_EQ(&CC::setupOf(jeep).unsafeGetValue().defaults.body->binding(), body);
    const auto saved = CC::savedParts(jeep);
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
