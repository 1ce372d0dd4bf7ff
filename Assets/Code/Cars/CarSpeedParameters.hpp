#pragma once
// A car's six speed settings as one record, taken from a car and applied to one (the turbo swaps them in
// and out; the rival speed rule applies them per distance).

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code::Cars {

class Car;

struct CarSpeedParameters {
  float maxSpeed = 0.0f;
  float wheelSpeed = 0.0f;
  float wheelForce = 0.0f;
  float forceRight = 0.0f;
  float rotationForce = 0.0f;
  engine::Vector2 relativeForce;

  static CarSpeedParameters from(const Car& car);
  // Writes the six values back: maxSpeed through the car's setter, wheelForce through setWheelForce.
  void apply(Car& car) const;
  void fields(engine::FieldVisitor& v);

  friend bool operator==(const CarSpeedParameters&, const CarSpeedParameters&) = default;
};

}  // namespace Assets::Code::Cars
