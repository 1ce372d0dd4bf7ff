/*
 * Copies six speed settings between a car and a plain record. from and apply cover the same
 * values, so a record taken from a car can later restore them; a setting added to one has to be
 * added to the other and to fields as well.
 */
#include "Assets/Code/Cars/CarSpeedParameters.hpp"

#include "Assets/Code/Cars/Car.hpp"

namespace Assets::Code::Cars {

CarSpeedParameters CarSpeedParameters::from(const Car& car) {
  CarSpeedParameters p;
  p.maxSpeed = car.maxSpeed();
  p.wheelSpeed = car.wheelSpeed;
  p.wheelForce = car.wheelForce();
  p.forceRight = car.forceRight;
  p.rotationForce = car.rotationForce;
  p.relativeForce = car.relativeForce;
  return p;
}

void CarSpeedParameters::apply(Car& car) const {
  car.setMaxSpeed(maxSpeed);
  car.wheelSpeed = wheelSpeed;
  car.setWheelForce(wheelForce);
  car.forceRight = forceRight;
  car.rotationForce = rotationForce;
  car.relativeForce = relativeForce;
}

void CarSpeedParameters::fields(engine::FieldVisitor& v) {
  v.field("maxSpeed", maxSpeed);
  v.field("wheelSpeed", wheelSpeed);
  v.field("wheelForce", wheelForce);
  v.field("forceRight", forceRight);
  v.field("rotationForce", rotationForce);
  v.field("relativeForce", relativeForce);
}

}  // namespace Assets::Code::Cars
