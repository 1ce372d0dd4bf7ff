// Part visuals: shared two-colour materials, tinting of sprites and skeletal slots, the order remap, the
// context set-up, and the menu display that spawns a car look from its parts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarPartInitializer.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Cars/CarsGroup.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Worlds/WorldCarsGroup.hpp"
#include "CarWorld.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

using namespace cars_test;

namespace {

// The car world with a headless renderer, so that the part templates' renderers load.
struct World : CarWorld {
  // The base is complete when this body runs, so its engine can take the render module. Data types
  // and sorting layers are set up here, before a test loads a template that names them.
  World() {
    C::registerCarPartDataTypes();
    engine::SortingLayer::define({"Default", "Car", "Foreground"});
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 64;
    engine.addModule<engine::RenderModule>(o);
  }
};

// The overlay ends up in the material's _Color and the multiply colour in _Color2, as the first
// test below checks.
C::MaterialColorData tint(engine::Color overlay, engine::Color multiply) {
  C::MaterialColorData d;
  d._overlay = overlay;
  d._multiply = multiply;
  return d;
}

// A part object with one primary and one secondary renderer.
struct PartFixture {
  // Plain pointers into the scene, which owns the object and its components; they are valid only
  // while the World of the test lives.
  engine::SceneObject* root;
  C::CarPartSprites* sprites;
  engine::SpriteRenderer* primary;
  engine::SpriteRenderer* secondary;
};

// The renderers sit on two children and are listed in one fragment set each, so a test can tell
// which of the two colours reached which renderer.
PartFixture makePart(engine::Scene& scene, const char* name) {
  auto& o = scene.createObject(name);
  auto& s = o.addComponent<C::CarPartSprites>();
  auto& p = o.createChild("P").addComponent<engine::SpriteRenderer>();
  auto& q = o.createChild("S").addComponent<engine::SpriteRenderer>();
  s._primaryColorFragments.emplace_back(&p);
  s._secondaryColorFragments.emplace_back(&q);
  return {&o, &s, &p, &q};
}

// Three tints are in play, orange's primary and secondary and the one green, so three materials
// are expected for six renderers. The count covers the whole process-wide cache, so it holds only
// if that cache was empty at the start.
TEST(CarPartSprites, MaterialsAreSharedPerTintAndCarryBothColours) {
  World w;
  C::DoubleColorData orange;
  orange._primaryColor = tint({0, 0, 0, 0}, {1, 0.5f, 0, 1});
  orange._secondaryColor = tint({0.2f, 0.2f, 0.2f, 0.5f}, {0, 0, 1, 1});
  C::SingleColorData green;
  green._color = tint({0, 0, 0, 0}, {0, 1, 0, 1});
  C::CarMaterialFactory factory, other;

  auto a = makePart(*w.scene, "A"), b = makePart(*w.scene, "B"), c = makePart(*w.scene, "C");
  C::applyTo(orange, *a.sprites, factory);
  C::applyTo(orange, *b.sprites, other);  // another factory, the same process-wide cache
  C::applyTo(green, *c.sprites, factory);

  ASSERT_NE(a.primary->sharedMaterial(), nullptr);
  EXPECT_EQ(a.primary->sharedMaterial(), b.primary->sharedMaterial());
  EXPECT_EQ(a.secondary->sharedMaterial(), b.secondary->sharedMaterial());
  // The two tints of one colour asset differ, so they must not share a material.
  EXPECT_NE(a.primary->sharedMaterial(), a.secondary->sharedMaterial());
  EXPECT_EQ(c.primary->sharedMaterial(), c.secondary->sharedMaterial()) << "one colour on both sets";
  EXPECT_EQ(C::CarMaterialFactory::cachedMaterials(), 3u);

  // The secondary material is the one to look at, since its overlay is not zero and both colours
  // can be told from a default.
  const auto& m = *a.secondary->sharedMaterial();
  EXPECT_EQ(m.shader()->kind(), engine::ShaderKind::TwoColorTint);
  EXPECT_EQ(m.getColor("_Color"), (engine::Color{0.2f, 0.2f, 0.2f, 0.5f}));
  EXPECT_EQ(m.getColor("_Color2"), (engine::Color{0, 0, 1, 1}));
}

// Colour data read again may put another tint where one was: the material follows the colours found
// there, and records of one tint share a material wherever they are.
TEST(CarPartSprites, ATintInPlaceOfAnotherGetsAMaterialOfItsColours) {
  World w;
  C::CarMaterialFactory factory;
  // The record is overwritten in place below, so its address stays the same while its colours
  // change; a cache keyed by address would hand back the red material.
  C::MaterialColorData record = tint({0, 0, 0, 0}, {1, 0, 0, 1});
  const auto red = factory.getMaterial(record);
  record = tint({0.5f, 0.5f, 0.5f, 1}, {0, 0, 1, 1});
  const auto blue = factory.getMaterial(record);
  EXPECT_NE(blue, red);
  EXPECT_EQ(blue->getColor("_Color"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(blue->getColor("_Color2"), (engine::Color{0, 0, 1, 1}));
  // A record at another address with the first colours finds the first material again, which shows
  // that the colours are the key.
  EXPECT_EQ(factory.getMaterial(tint({0, 0, 0, 0}, {1, 0, 0, 1})), red);
}

// The lowest order moves to the start value and the others keep their distance from it: 7, 5, 9
// from 20 become 22, 20, 24. The result, 25, is one above the highest and is where the next part
// may start.
TEST(CarPartSprites, RemapKeepsRelativeOrdersInOneBlock) {
  World w;
  auto& o = w.scene->createObject("Part");
  auto& s = o.addComponent<C::CarPartSprites>();
  std::vector<engine::SpriteRenderer*> rs;
  for (int order : {7, 5, 9}) {
    auto& child = o.createChild("R" + std::to_string(order));
    rs.push_back(&child.addComponent<engine::SpriteRenderer>());
    rs.back()->setSortingOrder(order);
  }
  rs[2]->sceneObject().setActive(false);  // inactive renderers move too
  const int car = engine::SortingLayer::nameToID("Car");
  EXPECT_EQ(s.remapSortingOrders(C::PartOption<int>(car), 20), 25);
  EXPECT_EQ(rs[0]->sortingOrder(), 22);
  EXPECT_EQ(rs[1]->sortingOrder(), 20);
  EXPECT_EQ(rs[2]->sortingOrder(), 24);
  EXPECT_EQ(rs[2]->sortingLayerID(), car);

  // With no renderers there is no highest order to step past, so the start value comes back
  // unchanged.
  auto& empty = w.scene->createObject("Empty").addComponent<C::CarPartSprites>();
  EXPECT_EQ(empty.remapSortingOrders({}, 12), 12) << "the next part must not start under this one";
}

// On a skeleton the tint goes to slots by name: the overlay becomes the slot's colour and the
// multiply colour its dark colour. Slots in neither list are reset, so no tint from before stays
// behind.
TEST(CarPartSprites, RigSlotsTakeTheTintOnTheNextFrameAndOthersGoNeutral) {
  World w;
  auto* face = engine::Resources::instance().load<engine::Template>("Cars/Parts/JeepBody");
  ASSERT_NE(face, nullptr);
  auto* body = face->instantiate(*w.scene);
  auto* renderer = body->getComponentInChildren<engine::SkeletonRenderer>();
  ASSERT_NE(renderer, nullptr);
  auto& rig = renderer->sceneObject().addComponent<C::ColorableFragmentsRig>();
  rig.skeletonRenderer = renderer;
  // The second name matches no slot and must be passed over without disturbing the others.
  rig.primaryColorFragments = {{"eyeL"}, {"noSuchSlot"}};
  rig.secondaryColorFragments = {{"mouth"}};
  engine::Skeleton* sk = renderer->skeleton();
  ASSERT_NE(sk, nullptr);
  sk->findSlot("eyeR")->color = {1, 0, 0, 1};  // tinted before: must end neutral

  C::CarMaterialFactory factory;
  // The quarter alpha on the primary multiply colour is there to be dropped: the dark colour is
  // expected with alpha 1.
  const auto p = tint({1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.25f}), s = tint({0, 1, 0, 1}, {1, 1, 0, 1});
  rig.setColors(p, s, factory);
  EXPECT_EQ(sk->findSlot("eyeL")->color, engine::Color::white()) << "not before the next frame";
  // setColors only arranges the change. Two ticks make sure a whole frame has passed after the
  // call, whatever point of the frame the change waits for.
  w.engine.tick(1.0f / 60);
  w.engine.tick(1.0f / 60);
  EXPECT_EQ(sk->findSlot("eyeL")->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(sk->findSlot("eyeL")->darkColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}))
      << "the dark colour has no alpha";
  EXPECT_EQ(sk->findSlot("mouth")->color, (engine::Color{0, 1, 0, 1}));
  // Neutral means no overlay and a multiply by white, so the red set above must be gone from both
  // values.
  EXPECT_EQ(sk->findSlot("eyeR")->color, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(sk->findSlot("eyeR")->darkColor, engine::Color::white());
  // The rig needs one material override for every page of the skeleton's atlas, since a slot may
  // draw from whichever page holds its picture.
  EXPECT_EQ(renderer->materialOverrides().size(), sk->data()->pageMaterials().size());
}

// Each override lists an object and whether it shows in each of three contexts. The first flag
// belongs to initUi; the other two are equal here for both objects, so init and
// customizationUiInit give the same picture.
TEST(CarPartSprites, ContextSetUpShowsTheObjectsOfEachContext) {
  World w;
  auto part = makePart(*w.scene, "Part");
  auto& exhaust = part.root->createChild("Exhaust");
  auto& sticker = part.root->createChild("Sticker");
  part.sprites->_goStateOverrides = {{engine::Handle<engine::SceneObject>(&exhaust), false, true, true},
                                     {engine::Handle<engine::SceneObject>(&sticker), true, false, false}};
  struct Case {
    void (C::CarPartSprites::*init)();
    bool exhaust, sticker;
  };
  // One part goes through the three set-ups in turn, so a set-up must switch objects on as well as
  // off: the exhaust is hidden by the first and has to come back with the second.
  for (const Case& c :
       {Case{&C::CarPartSprites::initUi, false, true}, Case{&C::CarPartSprites::init, true, false},
        Case{&C::CarPartSprites::customizationUiInit, true, false}}) {
    (part.sprites->*c.init)();
    EXPECT_EQ(exhaust.activeSelf(), c.exhaust);
    EXPECT_EQ(sticker.activeSelf(), c.sticker);
  }
}

// init() hides the particle object, turns its emission off and marks it to play on waking, so that
// switching the object on a frame later is what starts it. From then on updateParticles decides
// from the driving state.
TEST(CarPartSprites, LevelParticlesStartAFrameLateAndFollowDriving) {
  World w;
  auto part = makePart(*w.scene, "Exhaust");
  auto& smoke = part.root->createChild("Smoke").addComponent<engine::ParticleSystem>();
  // Off beforehand, so that the check after init() shows that init() itself turned it on.
  smoke.main.playOnAwake = false;
  part.sprites->particleSystems.emplace_back(&smoke);
  part.sprites->emitWhileOnlyMovingForward = true;
  part.sprites->emissionRateBasedOnSpeed = true;
  part.sprites->emissionRateModifier = 2;

  part.sprites->init();
  EXPECT_FALSE(smoke.sceneObject().activeSelf());
  EXPECT_FALSE(smoke.emission.enabled);
  EXPECT_TRUE(smoke.main.playOnAwake);
  w.engine.tick(1.0f / 60);
  w.engine.tick(1.0f / 60);
  EXPECT_TRUE(smoke.sceneObject().activeSelf());
  EXPECT_TRUE(smoke.isEmitting());

  // The first argument says whether the car is driven forward. With emitWhileOnlyMovingForward
  // set, false stops the emission even though the speed is 3.
  part.sprites->updateParticles(false, 3);  // braking or rolling
  EXPECT_FALSE(smoke.emission.enabled);
  part.sprites->updateParticles(true, 3);
  EXPECT_TRUE(smoke.emission.enabled);
  // The rate is the speed times the modifier: 3 * 2 = 6.
  EXPECT_FLOAT_EQ(smoke.emission.rateOverTime.constant(), 6);
}

// --- the menu display

class StaticCar final : public Assets::Code::Models::ICarDefinition {
 public:
  // A car definition that is nothing but its identifier, which is enough here because the looks
  // are found by identifier.
  explicit StaticCar(std::string id) : id_(std::move(id)) {}
  std::string uniqueIdentifier() const override { return id_; }

 private:
  std::string id_;
};

// Every call makes a new model, even for the same identifier, so a test that means the same car
// has to keep the pointer.
std::shared_ptr<Assets::Code::Models::CarsSkinModel> skinModel(const std::string& id) {
  return std::make_shared<Assets::Code::Models::CarsSkinModel>(
      std::make_shared<StaticCar>(id), com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false));
}

// Returns the function the display calls to get a car's look. It adds one to the caller's counter
// on every call, which shows whether the display rebuilt or kept what it had; the counter must
// outlive the function.
C::CarMenuLooks demoLooks(int* built) {
  return [built](const Assets::Code::Models::CarsSkinModel& car) {
    ++*built;
    C::CarMenuLook look;
    look.title = car.binding->uniqueIdentifier();
    // An identifier with no registered look takes the empty branch and leaves the prefab and the
    // spawner unset, with only the title filled in.
    Assets::Code::Init::CarCustomization::lookById(car.binding->uniqueIdentifier())
        .voidFold([] {},
                  [&look](const C::BaseCar::CarInitData& d) {
                    look.prefab = d.carSpritesPrefab;
                    look.spawnParts = d.spawnCarParts;
                  });
    return look;
  };
}

// Setting a car updates the title at once, but the look exists only while showCarSprite is true.
// The display keeps the car between hiding and showing, and asks for a new look only when the
// model or the material factory changes.
TEST(CarSpritesDisplay, SpawnsTheLookFromItsPartsOnlyWhileShown) {
  World w;
  auto& card = w.scene->createObject("Card");
  auto& title = card.createChild("Name").addComponent<engine::Text>();
  auto& display = card.addComponent<C::CarSpritesDisplay>();
  display.carNames.emplace_back(&title);
  int built = 0;
  const auto looks = demoLooks(&built);
  const auto jeep = skinModel("DemoJeep");

  display.setCarWithCurrentParts(jeep, looks, 30);
  EXPECT_EQ(title.text(), "DemoJeep");
  EXPECT_EQ(display.carSprites(), nullptr) << "nothing spawned before the owner shows it";

  display.showCarSprite->setValue(true);
  C::CarSprites* look = display.carSprites();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->transform().parent(), &display.transform());
  EXPECT_EQ(look->sceneObject().layer(), 5);
  // The size passed in is multiplied by the look's own icon factor, so looks of different
  // proportions can fill the same card.
  EXPECT_FLOAT_EQ(look->transform().localScale().x, 30.0f * look->iconScaleFactor);
  ASSERT_EQ(look->currentlySpawnedParts().size(), 3u);
  // The body's primary fragment in the jeep's colour asset, through the shared material.
  auto* bodyPrimary =
      look->currentlySpawnedParts()[0]->getComponent<C::CarPartSprites>()->_primaryColorFragments[0].get();
  ASSERT_NE(bodyPrimary, nullptr);
  const auto* orange = engine::Resources::instance().load<C::DoubleColorData>("Cars/Colours/SunnyOrange");
  ASSERT_NE(orange, nullptr);
  // No factory was passed, so the standard one is used. Asking it for the asset's primary tint
  // gives the very material the renderer holds, because materials are shared by tint.
  EXPECT_EQ(bodyPrimary->sharedMaterial(),
            C::CarMaterialFactory::standard().getMaterial(orange->primaryColor()));

  // The same car again keeps the spawned look; hiding removes it.
  display.setCarWithCurrentParts(jeep, looks, 40);
  EXPECT_EQ(display.carSprites(), look);
  EXPECT_EQ(built, 1);
  display.showCarSprite->setValue(false);
  EXPECT_EQ(display.carSprites(), nullptr);
  display.showCarSprite->setValue(true);
  ASSERT_NE(display.carSprites(), nullptr);
  EXPECT_FLOAT_EQ(display.carSprites()->transform().localScale().x, 40.0f * look->iconScaleFactor);

  // Another car replaces the shown one.
  display.setCarWithCurrentParts(skinModel("DemoTruck"), looks, 30);
  ASSERT_NE(display.carSprites(), nullptr);
  EXPECT_EQ(display.carSprites()->currentlySpawnedParts().size(), 4u) << "body, two wheels, roof light";
  EXPECT_EQ(title.text(), "DemoTruck");

  // The shown car is its model and material factory: the same model with another factory is another car.
  const auto truck = display.currentCar();
  C::CarMaterialFactory other;
  // Set back to zero so that the one call expected below can come only from the change of factory.
  built = 0;
  display.setCarWithCurrentParts(truck, looks, 30, &other);
  EXPECT_EQ(built, 1);
  ASSERT_TRUE(display.currentCarData().isSome());
  EXPECT_EQ(display.currentCarData().get(), (C::CarSpritesDisplay::CarData{truck, &other}));
  // Only the start of the text is compared, since an address that differs from run to run follows
  // it. Without a factory the text says standard instead.
  EXPECT_EQ(
      toString(display.currentCarData().get()).rfind("CarData(model: DemoTruck, materialFactory: 0x", 0), 0u);
  EXPECT_EQ(toString(C::CarSpritesDisplay::CarData{truck, nullptr}),
            "CarData(model: DemoTruck, materialFactory: standard)");
  EXPECT_EQ(toString(C::CarSpritesDisplay::CarToSpawn{}), "CarToSpawn(spawnParts: null, prefab: null)");
}

// The offset is added to the orders the look was spawned with, not to the current ones. That is
// why setting it twice adds 100 only once, and why going back to the Car layer with 0 restores the
// exact orders.
TEST(CarSpritesDisplay, LayerOffsetMovesTheWholeLookAndBack) {
  World w;
  auto& display = w.scene->createObject("Card").addComponent<C::CarSpritesDisplay>();
  int built = 0;
  display.setCarWithCurrentParts(skinModel("DemoJeep"), demoLooks(&built), 30);
  display.showCarSprite->setValue(true);
  ASSERT_NE(display.carSprites(), nullptr);
  // Asks the display for its look on every call, so it also works after rebuild() has replaced the
  // look. Inactive renderers are included, as they have to move too.
  auto orders = [&] {
    std::vector<int> out;
    for (auto* r : display.carSprites()->sceneObject().getComponentsInChildren<engine::Renderer>(true))
      out.push_back(r->sortingOrder());
    return out;
  };
  const auto before = orders();
  display.layerOffsetRef->setValue({"Foreground", 100});
  display.layerOffsetRef->setValue({"Foreground", 100});  // the same offset twice moves nothing more
  const auto shifted = orders();
  ASSERT_EQ(shifted.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(shifted[i], before[i] + 100);
  for (auto* r : display.carSprites()->sceneObject().getComponentsInChildren<engine::Renderer>(true))
    EXPECT_EQ(r->sortingLayerName(), "Foreground");
  display.layerOffsetRef->setValue({"Car", 0});
  EXPECT_EQ(orders(), before);
  // A new spawn starts at the current offset.
  display.layerOffsetRef->setValue({"Foreground", 100});
  // A rebuild makes new renderers with the orders of their templates; matching the shifted list
  // shows that the offset is applied at spawning and not only when it changes.
  display.rebuild();
  EXPECT_EQ(orders(), shifted);
}

// --- car groups and the customisation background

TEST(CarsGroup, WorldsReadTheirCarsInListOrder) {
  // A group gives its cars in the order it lists them, whether it comes from the game's data or
  // was added in code. A path with no group behind it throws instead of giving an empty list.
  World w;
  Assets::Code::Init::WorldCarsGroup::install();
  const auto cars = Assets::Code::Init::WorldCarsGroup::load("World Cars/Meadow");
  ASSERT_EQ(cars.size(), 3u);
  EXPECT_EQ(cars[0]->uniqueIdentifier(), "DemoJeep");
  EXPECT_EQ(cars[2]->uniqueIdentifier(), "DemoTruck");
  EXPECT_THROW(Assets::Code::Init::WorldCarsGroup::load("World Cars/Nowhere"), std::runtime_error);

  // The cars' own group asset reads the same way.
  auto group = std::make_unique<C::CarsGroup>();
  // Listed the other way round from the Meadow group, so that a fixed or sorted order would show.
  for (const char* id : {"DemoTruck", "DemoJeep"})
    group->_cars.emplace_back(
        engine::Resources::instance().load<C::CarBinding>(std::string("Cars/Definitions/") + id));
  // The resources take over the group and serve it under this path, so the load below needs no
  // file.
  engine::Resources::instance().add("World Cars/Test", std::move(group));
  const auto own = Assets::Code::Init::WorldCarsGroup::load("World Cars/Test");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]->uniqueIdentifier(), "DemoTruck");
  EXPECT_EQ(own[1]->uniqueIdentifier(), "DemoJeep");
}

// An unset option still has a value: no background of its own and the shadow shown. The text gives
// the field names and a capitalised True, and equality goes by the values and not by the object.
TEST(CustomizationBackgroundData, DefaultsTextAndEquality) {
  const C::StageOptionCustomizationBackgroundData option;
  ASSERT_TRUE(option.value().isSome());
  const C::CustomizationBackgroundData d = option.value().get();
  EXPECT_TRUE(d.customizationScreenBackground().isNone());
  EXPECT_TRUE(d.showCustomizationShadow());
  EXPECT_EQ(
      toString(d),
      "CustomizationBackgroundData(_customizationScreenBackground: None, _showCustomizationShadow: True)");
  C::CustomizationBackgroundData noShadow;
  noShadow._showCustomizationShadow = false;
  EXPECT_FALSE(d == noShadow);
  // Unequal values may in general share a hash; this pair is expected to differ, so the shadow
  // flag must take part in the hash.
  EXPECT_NE(d.hashCode(), noShadow.hashCode());
  EXPECT_TRUE(d == C::CustomizationBackgroundData());
}

}  // namespace

// --- part initializers, menu particles, rider binding, template references

namespace {

// Writes down the wheels it was given and the drawing order its part had at that moment.
class RecordingInitializer final : public C::CarPartInitializer {
 public:
  // Must read the order during the call, because the remap that follows the initializers changes
  // it. The wheel pointers are kept only to be compared later.
  void init(engine::Transform* left, engine::Transform* right) override {
    ++calls;
    leftSeen = left;
    rightSeen = right;
    if (auto* r = sceneObject().getComponentInChildren<engine::SpriteRenderer>())
      orderSeen = r->sortingOrder();
  }
  int calls = 0;
  engine::Transform* leftSeen = nullptr;
  engine::Transform* rightSeen = nullptr;
  // Stays at -1 when init was not called or found no sprite renderer, so it cannot be mistaken for
  // a real order such as 0.
  int orderSeen = -1;
};

}  // namespace

// Spawning a part runs the initializers it lists, hands them the look's wheels and only then
// remaps the drawing orders. An initializer that is present on the part but not listed is left
// alone.
TEST(CarPartSprites, ListedInitializersGetTheLooksWheelsBeforeTheOrderRemap) {
  World w;
  // The template below names this component by its text name, so it has to be registered before
  // the part is spawned.
  engine::registerComponentType<RecordingInitializer>("RecordingInitializer");
  auto& lookObject = w.scene->createObject("Look");
  auto& look = lookObject.addComponent<C::CarSprites>();
  look.bodyPlacement.placementSpot =
      engine::Handle<engine::Transform>(&lookObject.createChild("Body").transform());
  look.leftWheelOpt = lookObject.createChild("Left");
  look.rightWheelOpt = lookObject.createChild("Right");
  // The part lists one of its two initializers; the other is not called.
  const nlohmann::json root = {{"id", 1},
                               {"name", "Body"},
                               {"components",
                                {{{"type", "CarPartSprites"}, {"_additionalInitializers", {{{"ref", 3}}}}},
                                 {{"type", "RecordingInitializer"}, {"id", 3}},
                                 {{"type", "RecordingInitializer"}, {"id", 4}},
                                 {{"type", "SpriteRenderer"}, {"sortingOrder", 7}}}}};
  // Built from JSON in memory. The entry to spawn refers to this local through a handle, so it has
  // to outlive the spawning.
  engine::Template part("Body", "memory", root);
  C::CarSprites::PartToSpawn p;
  p.prefab = engine::Handle<engine::Template>(&part);
  p.kind = C::CarSprites::PartToSpawn::Kind::Body;
  // The spawner is a function made from the list of parts, called here at once on the look.
  C::CarSprites::loadCarPartsSpawner({p})(look);

  ASSERT_EQ(look.currentlySpawnedParts().size(), 1u);
  auto inits = look.currentlySpawnedParts()[0]->getComponents<RecordingInitializer>();
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(inits[0]->calls, 1);
  EXPECT_EQ(inits[0]->leftSeen, &look.leftWheelOpt->transform());
  EXPECT_EQ(inits[0]->rightSeen, &look.rightWheelOpt->transform());
  // 7 is the order written in the template. The remap then puts the part's lowest order at the
  // start of the look, 7 - 7 + 0 = 0, as the last check shows.
  EXPECT_EQ(inits[0]->orderSeen, 7) << "called before the remap";
  EXPECT_EQ(inits[1]->calls, 0);
  EXPECT_EQ(look.currentlySpawnedParts()[0]->getComponent<engine::SpriteRenderer>()->sortingOrder(), 0);
}

// A part in the menu does not travel, so emission by distance would give nothing. The menu update
// turns that rate into one over time and pushes the live particles, as if the car were moving.
TEST(CarPartSprites, MenuParticlesEmitSteadilyAndArePushedAwayEachFrame) {
  World w;
  auto part = makePart(*w.scene, "Exhaust");
  auto& smoke = part.root->createChild("Smoke").addComponent<engine::ParticleSystem>();
  smoke.emission.rateOverDistance = engine::MinMaxCurve(4.0f);
  part.sprites->particleSystems.emplace_back(&smoke);
  smoke.play();
  smoke.emit(3);
  std::vector<engine::Particle> before;
  ASSERT_EQ(smoke.getParticles(before), 3);

  part.sprites->inMenuUpdate();  // no menu override: nothing changes
  std::vector<engine::Particle> same;
  smoke.getParticles(same);
  EXPECT_EQ(same[0].velocity.x, before[0].velocity.x);

  C::CarPartSprites::UIParticlesData ui;
  ui._rateOverTimeMultiplier = 5;
  ui._movement = {-5, 1, 0};
  part.sprites->_particlesUiOverride.setValue(com::quillbeam::WrenLib::Functional::Option(ui));
  // Called twice to tell the two effects apart: the rate is worked out anew from the distance
  // rate, 4 * 5 = 20 both times, while the push adds up, so x changes by 2 * -5 and y by 2 * 1.
  part.sprites->inMenuUpdate();
  part.sprites->inMenuUpdate();
  EXPECT_FLOAT_EQ(smoke.emission.rateOverTime.constant(), 20);
  std::vector<engine::Particle> after;
  // No engine tick runs in this test, so the three particles have neither aged nor moved and can
  // be compared one by one with the first list.
  ASSERT_EQ(smoke.getParticles(after), 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(after[i].velocity.x, before[i].velocity.x - 10);  // once a frame, not scaled by time
    EXPECT_FLOAT_EQ(after[i].velocity.y, before[i].velocity.y + 2);
  }
}

// Both options are read from a flag and a value. The rider is a reference to a component by its
// id, and its limbs refer to child objects by theirs; a limb left out of the data is null.
TEST(CarPartSprites, TheRiderAndTheMenuParticlesAreOptionalEditorFields) {
  World w;
  const nlohmann::json root = {
      {"id", 1},
      {"name", "Rider"},
      {"components",
       {{{"type", "CarPartSprites"},
         {"_motoCharacterBinding", {{"_isSome", true}, {"_value", {{"ref", 2}}}}},
         {"_particlesUiOverride", {{"_isSome", true}, {"_value", {{"_rateOverTimeMultiplier", 3}}}}}},
        {{"type", "MotoCharacterBinding"}, {"id", 2}, {"_head", {{"ref", 10}}}, {"_body", {{"ref", 11}}}}}},
      {"children", {{{"id", 10}, {"name", "Head"}}, {{"id", 11}, {"name", "Torso"}}}}};
  engine::Template t("Rider", "memory", root);
  auto* o = t.instantiate(*w.scene);
  ASSERT_NE(o, nullptr);
  auto& sprites = *o->getComponent<C::CarPartSprites>();
  const auto rider = sprites.motoCharacterBinding().value();
  ASSERT_TRUE(rider.isSome());
  EXPECT_EQ(rider.get()->head()->sceneObject().name(), "Head");
  EXPECT_EQ(rider.get()->body()->sceneObject().name(), "Torso");
  EXPECT_EQ(rider.get()->upperArm(), nullptr);
  const auto ui = sprites._particlesUiOverride.value();
  ASSERT_TRUE(ui.isSome());
  EXPECT_FLOAT_EQ(ui.get()._rateOverTimeMultiplier, 3);
  // Only the multiplier is in the data, so the movement keeps the value it was constructed with.
  EXPECT_EQ(ui.get()._movement, (engine::Vector3{-5, 0, 0})) << "the default push";
}

// The defaults are taken from the placements as they are, so bindings made on the stack are enough
// and the checks compare addresses. Wheels are optional per side, and an accessory group without a
// default part adds nothing.
TEST(CarSprites, DefaultPartsComeFromThePlacementsWithTheirDefaultColours) {
  World w;
  auto& look = w.scene->createObject("Look").addComponent<C::CarSprites>();
  C::BodyPartBinding body;
  C::WheelPartBinding wheel;
  C::AccessoryPartBinding flag;
  C::DoubleColorData orange, blue;
  look.bodyPlacement.defaultPart = engine::Handle<C::BodyPartBinding>(&body);
  look.bodyPlacement.defaultColor.setValue(
      com::quillbeam::WrenLib::Functional::Option(engine::Handle<C::ColorData>(&orange)));
  C::CarSprites::WheelPlacements right;
  right.defaultPart = engine::Handle<C::WheelPartBinding>(&wheel);
  right.defaultColor.setValue(
      com::quillbeam::WrenLib::Functional::Option(engine::Handle<C::ColorData>(&blue)));
  look.rightWheelPlacements.set(right);
  C::CarSprites::AccessoryPlacementGroup withFlag, empty;
  withFlag.defaultPart.set(engine::Handle<C::AccessoryPartBinding>(&flag));
  // The empty group comes first, to show that it is skipped and does not end the search.
  look.accessoryPlacementsGroups = {empty, withFlag};

  const auto parts = look.defaultCarParts();
  EXPECT_EQ(parts.body.binding, &body);
  ASSERT_TRUE(parts.body.colorOpt.isSome());
  EXPECT_EQ(parts.body.colorOpt.get(), &orange);
  ASSERT_TRUE(parts.rightWheels.isSome());
  EXPECT_EQ(parts.rightWheels.get().binding, &wheel);
  EXPECT_EQ(parts.rightWheels.get().colorOpt.get(), &blue);
  EXPECT_TRUE(parts.leftWheels.isNone()) << "no placements on that side";
  ASSERT_EQ(parts.accessories.size(), 1u);
  EXPECT_EQ(parts.accessories.begin()->binding, &flag);
  // This group names a part but no colour, so the part is there with its colour left out.
  EXPECT_TRUE(parts.accessories.begin()->colorOpt.isNone());
}

// The first entry of a key decides, even when it holds no binding. Character1 gives A and not B;
// Character2 gives nothing, although a later entry names B.
TEST(CarAnimations, EachObjectTypeNamesOneBindingTheFirstEntryOfItsKey) {
  World w;
  auto& o = w.scene->createObject("Riders");
  auto& a = o.createChild("A").addComponent<C::CarRigBinding>();
  auto& b = o.createChild("B").addComponent<C::CarRigBinding>();
  auto& c = o.createChild("C").addComponent<C::CarRigBinding>();
  using T = C::CarRigObjectType;
  C::CarAnimationDict dict;
  dict.entries = {{T::Character1, engine::Handle<C::CarRigBinding>(&a)},
                  {T::Character2, {}},
                  {T::Character1, engine::Handle<C::CarRigBinding>(&b)},
                  {T::Character2, engine::Handle<C::CarRigBinding>(&b)},
                  {T::Character3, engine::Handle<C::CarRigBinding>(&c)}};
  EXPECT_EQ(dict.find(T::Character1), &a);
  EXPECT_EQ(dict.find(T::Character2), nullptr) << "its first entry has no binding";
  // The same rule over the whole list: Character2 drops out because its first entry is empty,
  // which leaves Character1 with A and Character3 with C, in list order.
  const auto d = dict.distinct();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].key, T::Character1);
  EXPECT_EQ(d[0].value.get(), &a);
  EXPECT_EQ(d[1].key, T::Character3);
}
