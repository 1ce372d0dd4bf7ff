#pragma once
// A trigger that knows whether some accepted collider stayed in it during the last physics step: the
// boat's propeller in water, the runner hero's feet on the ground. Put it on the object of the trigger
// collider; `layerMask` filters the colliders that count (all by default).

#include <cstdint>

#include "engine/core/Component.hpp"

namespace Assets::Code::Cars {

class CarTriggerStay : public engine::Component {
 public:
  std::uint32_t layerMask = ~std::uint32_t{0};

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

  // True when an accepted collider stayed in the trigger in the physics step just done (or the one before
  // the step now running).
  bool isActive() const;

 private:
  void touched(engine::Collider2D& other);
  double lastStay_ = -1.0e9;
};

}  // namespace Assets::Code::Cars
