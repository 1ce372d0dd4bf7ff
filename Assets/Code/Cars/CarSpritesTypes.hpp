#pragma once
// Function types of the car look's assembly, apart from the look itself so that the car can name them.

#include <functional>

namespace Assets::Code::Cars {

class CarSprites;

namespace CarSpritesTypes {
// What loading a car's parts produces: every part template is there, only instantiation on a look remains.
using SpawnCarParts = std::function<void(CarSprites&)>;
}  // namespace CarSpritesTypes

}  // namespace Assets::Code::Cars
