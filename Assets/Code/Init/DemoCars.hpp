#pragma once
// The demo edition's cars: for each car id, its physics template, its look and the parts it wears, each
// part in a colour pair from the part data. Stands in for loading a car's parts from the player's choice
// until the edition offers customisation.

#include <memory>
#include <string>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace Assets::Code::Init::DemoCars {

struct Car {
  const char* id;
  const char* title;
  const char* physics;  // resource paths
  const char* look;
  const char* body;
  const char* bodyColour;  // a two-colour pair
  const char* wheel;       // nullptr: the car has no wheels
  const char* wheelColour;
  const char* accessory;  // nullptr: none
  const char* accessoryType;
  const char* accessoryColour;
};

// nullptr for an id the edition does not know.
const Car* find(const std::string& id);
engine::Template* physics(const std::string& id);
// The car in its colours for the menus ("Cars/Art/Icons/{id}"); nullptr when there is none.
std::shared_ptr<engine::Sprite> picture(const std::string& id);
// The look with its parts placed and tinted; none for an unknown id or a look that is not there.
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> look(const std::string& id);

}  // namespace Assets::Code::Init::DemoCars
