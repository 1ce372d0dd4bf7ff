// The menu car display showing the demo jeep in two colour sets side by side: each display spawns the look
// with its own parts' colour assets, the drawn bodies differ in colour, and the picture is saved for a
// person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "CarWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/PictureCamera.hpp"
#include "tests/support/TestOut.hpp"

using namespace cars_test;
using Part = C::CarSprites::PartToSpawn;

namespace {

using test_support::testOut;

// Supplies the definition a CarsSkinModel is built from. The function returned by jeepIn ignores
// its model argument, so this identifier does not pick the parts or colours.
class Jeep final : public Assets::Code::Models::ICarDefinition {
 public:
  std::string uniqueIdentifier() const override { return "DemoJeep"; }
};

// A path that loads nothing gives an empty handle, so a null pointer is never dereferenced here.
engine::Handle<engine::Template> at(const char* path) {
  auto* t = engine::Resources::instance().load<engine::Template>(path);
  return t ? engine::Handle<engine::Template>(*t) : engine::Handle<engine::Template>();
}

// The jeep's look with its body in `bodyColour` and its wheels in `wheelColour`.
C::CarMenuLooks jeepIn(const char* bodyColour, const char* wheelColour) {
  // The two path pointers are captured by value, but not the characters behind them. The display
  // runs this function later, so the strings passed to jeepIn must outlive it; the literals used
  // in the test do.
  return [=](const Assets::Code::Models::CarsSkinModel&) {
    auto part = [](const char* prefab, Part::Kind kind, std::uint32_t order, const char* colour) {
      // Starts as a part without colour, both tints white; the next lines turn colour on only if
      // the asset loads.
      Part p{at(prefab), kind, order, "", false, engine::Color::white(), engine::Color::white()};
      p.colorData = engine::Resources::instance().load<C::DoubleColorData>(colour);
      // The flag follows the load, so a missing colour asset never leaves a part marked as
      // coloured with a null colorData.
      p.hasColor = p.colorData != nullptr;
      return p;
    };
    C::CarMenuLook look;
    look.title = "Jeep";
    look.prefab = at("Cars/Looks/DemoJeepLook");
    // The body stays first because the test reads the spawned part at index 0 as the body. The two
    // wheels share a prefab and a colour and differ only in kind, which makes the three parts the
    // test counts.
    look.spawnParts = C::CarSprites::loadCarPartsSpawner(
        {part("Cars/Parts/JeepBody", Part::Kind::Body, 5, bodyColour),
         part("Cars/Parts/RoundWheel", Part::Kind::RightWheel, 6, wheelColour),
         part("Cars/Parts/RoundWheel", Part::Kind::LeftWheel, 6, wheelColour)});
    return look;
  };
}

TEST(MenuCarColourSets, TheSameCarInTwoColourSets) {
  CarWorld w;
  // Comes before any look is built, since jeepIn loads its colours as DoubleColorData.
  C::registerCarPartDataTypes();
  engine::SortingLayer::define({"Default", "Car", "Foreground"});
  auto& render = test_support::addPictureCamera(w.engine, 640, 280, {0, 0.8f, -10}, 2.8f,
                                                engine::Color{1.0f, 0.96f, 0.85f, 1});

  struct Set {
    const char* body;
    const char* wheels;
    float x;
  };
  // The sets differ in both body and wheel colour, and stand at equal distances either side of the
  // camera's x of 0.
  const std::vector<Set> sets = {{"Cars/Colours/SunnyOrange", "Cars/Colours/TyreClassic", -3.0f},
                                 {"Cars/Colours/GrapePurple", "Cars/Colours/TyreOcean", 3.0f}};
  std::vector<C::CarSpritesDisplay*> displays;
  for (const Set& s : sets) {
    auto& card = w.scene->createObject("Card");
    card.transform().setPosition({s.x, 0, 0});
    auto& display = card.addComponent<C::CarSpritesDisplay>();
    display.useIconOffset = false;
    // Both models carry the same identifier, so any difference between the two cards has to come
    // from the looks function given to each display.
    auto model = std::make_shared<Assets::Code::Models::CarsSkinModel>(
        std::make_shared<Jeep>(), com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false));
    display.setCarWithCurrentParts(model, jeepIn(s.body, s.wheels), 1);
    display.showCarSprite->setValue(true);
    displays.push_back(&display);
  }
  // Ten steps of 1/50 s let 0.2 s pass before the spawned parts are inspected.
  for (int i = 0; i < 10; ++i) w.engine.tick(1.0f / 50);

  std::vector<std::shared_ptr<engine::Material>> bodies;
  for (std::size_t i = 0; i < displays.size(); ++i) {
    SCOPED_TRACE(sets[i].body);
    auto* look = displays[i]->carSprites();
    // A failed ASSERT leaves the whole test, so the comparison after the loop is reached only with
    // one body material per set.
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->currentlySpawnedParts().size(), 3u);
    auto* sprites = look->currentlySpawnedParts()[0]->getComponent<C::CarPartSprites>();
    ASSERT_NE(sprites, nullptr);
    // The same asset is loaded again to ask the shared factory for the expected materials. Shared
    // pointers compare by address, so the checks below hold only if the factory hands back the
    // very object the fragment uses, not an equal copy.
    const auto* colour = engine::Resources::instance().load<C::DoubleColorData>(sets[i].body);
    ASSERT_NE(colour, nullptr);
    auto& factory = C::CarMaterialFactory::standard();
    // Both colours of the pair reach their fragments.
    ASSERT_FALSE(sprites->_primaryColorFragments.empty());
    ASSERT_FALSE(sprites->_secondaryColorFragments.empty());
    EXPECT_EQ(sprites->_primaryColorFragments[0]->sharedMaterial(),
              factory.getMaterial(colour->primaryColor()));
    EXPECT_EQ(sprites->_secondaryColorFragments[0]->sharedMaterial(),
              factory.getMaterial(colour->secondaryColor()));
    bodies.push_back(sprites->_primaryColorFragments[0]->sharedMaterial());
  }
  // Compares material objects, not tints; each was already matched to its own set's primary colour
  // above.
  EXPECT_NE(bodies[0], bodies[1]);
  render.screenshot(testOut() + "/menu-car-two-colour-sets.png");
}

}  // namespace
