/*
 * Looks up the demo cars in one fixed table and turns a row into what the game needs. Physics,
 * picture and look all start from the same search by id, so an id outside the table gives null or
 * none before anything is loaded. The look is the longest path: it loads the car's sprites
 * template, lists its parts with their colours, and hands that list to a spawner stored beside the
 * template.
 */
#include "Assets/Code/Init/DemoCars.hpp"

#include "Assets/Code/Cars/CarParts.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Init::DemoCars {

namespace {

// Ids are matched exactly and the first match wins, so they must stay unique. A row without wheels
// or an accessory leaves that whole group null, because look() tests only the part's own path
// before it reads the colour and type.
constexpr Car kCars[] = {
    {"DemoJeep", "Jeep", "Cars/DemoJeep", "Cars/Looks/DemoJeepLook", "Cars/Parts/JeepBody",
     "Cars/Colours/SunnyOrange", "Cars/Parts/RoundWheel", "Cars/Colours/TyreClassic", nullptr, nullptr,
     nullptr},
    {"DemoBubble", "Bubble", "Cars/DemoBubble", "Cars/Looks/DemoBubbleLook", "Cars/Parts/BubbleBody",
     "Cars/Colours/SkyBlue", "Cars/Parts/RoundWheel", "Cars/Colours/TyreClassic", nullptr, nullptr, nullptr},
    {"DemoTruck", "Truck", "Cars/DemoTruck", "Cars/Looks/DemoTruckLook", "Cars/Parts/TruckBody",
     "Cars/Colours/BerryRed", "Cars/Parts/BigWheel", "Cars/Colours/TyreClassic", "Cars/Parts/RoofLight",
     "RoofLight", "Cars/Colours/LemonYellow"},
    {"DemoRacer", "Racer", "Cars/DemoRacer", "Cars/Looks/DemoRacerLook", "Cars/Parts/RacerBody",
     "Cars/Colours/LemonYellow", "Cars/Parts/StarWheel", "Cars/Colours/TyreSporty", nullptr, nullptr,
     nullptr},
    {"DemoBuggy", "Buggy", "Cars/DemoBuggy", "Cars/Looks/DemoBuggyLook", "Cars/Parts/BuggyBody",
     "Cars/Colours/LeafGreen", "Cars/Parts/BigWheel", "Cars/Colours/TyreOcean", "Cars/Parts/Flag", "Flag",
     "Cars/Colours/BerryRed"},
    {"DemoBoat", "Boat", "Cars/DemoBoat", "Cars/Looks/DemoBoatLook", "Cars/Parts/BoatBody",
     "Cars/Colours/SunnyOrange", nullptr, nullptr, nullptr, nullptr, nullptr},
    // The runner levels' hero: its look is in its physics template, this body is for the menus.
    {"RunnerHero", "Runner", "Cars/RunnerHero", "Cars/Looks/RunnerHeroLook", "Cars/Parts/RunnerBody",
     "Cars/Colours/SunnyOrange", nullptr, nullptr, nullptr, nullptr, nullptr},
};

engine::Handle<engine::Template> templateAt(const char* path) {
  return engine::Handle<engine::Template>(engine::Resources::instance().load<engine::Template>(path));
}

using Part = Cars::CarSprites::PartToSpawn;

// A part tinted with its colour pair; a colour that is not there leaves the art's own greys.
Part part(const char* prefab, Part::Kind kind, std::uint32_t order, const char* colour) {
  // Starts untinted, white on white with hasColor false; only a colour pair that loads changes
  // that.
  Part p{templateAt(prefab), kind, order, "", false, engine::Color::white(), engine::Color::white()};
  if (const auto* c = engine::Resources::instance().load<Cars::DoubleColorData>(colour)) {
    p.hasColor = true;
    p.primary = c->primaryColor().multiply();
    p.secondary = c->secondaryColor().multiply();
    p.colorData = c;
  }
  return p;
}

}  // namespace

// The result points into the static table, so it stays valid for the whole run and must not be
// freed.
const Car* find(const std::string& id) {
  for (const auto& c : kCars)
    if (id == c.id) return &c;
  return nullptr;
}

engine::Template* physics(const std::string& id) {
  const Car* c = find(id);
  return c ? engine::Resources::instance().load<engine::Template>(c->physics) : nullptr;
}

std::shared_ptr<engine::Sprite> picture(const std::string& id) {
  // Only ids from the table become a path: "DemoJeep" loads "Cars/Art/Icons/DemoJeep".
  if (!find(id)) return nullptr;
  return engine::sharedFrom(engine::Resources::instance().load<engine::Sprite>("Cars/Art/Icons/" + id));
}

com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> look(const std::string& id) {
  const Car* c = find(id);
  if (!c) return {};
  Cars::BaseCar::CarInitData data;
  data.carSpritesPrefab = templateAt(c->look);
  // Without the template there is nothing to put parts on, so this gives none before any part is
  // loaded.
  if (!data.carSpritesPrefab.alive()) return {};
  // The order numbers go 5 for the body, 6 for both wheels, 7 for the accessory. DemoTruck ends
  // with four parts, DemoBoat with the body alone.
  std::vector<Part> parts{part(c->body, Part::Kind::Body, 5, c->bodyColour)};
  if (c->wheel) {
    parts.push_back(part(c->wheel, Part::Kind::RightWheel, 6, c->wheelColour));
    parts.push_back(part(c->wheel, Part::Kind::LeftWheel, 6, c->wheelColour));
  }
  if (c->accessory) {
    parts.push_back(part(c->accessory, Part::Kind::Accessory, 7, c->accessoryColour));
    // Must directly follow the push above, as back() is the accessory only until another part is
    // added.
    parts.back().accessoryType = c->accessoryType;
  }
  data.spawnCarParts = Cars::CarSprites::loadCarPartsSpawner(std::move(parts));
  return com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData>(data);
}

}  // namespace Assets::Code::Init::DemoCars
