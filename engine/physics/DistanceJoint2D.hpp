#pragma once
// Keeps the anchors `distance` metres apart: exactly, or with `maxDistanceOnly` at most that far (a rope).
// With auto-configuration the distance is the anchors' distance when the joint is made.

#include "engine/physics/Joint2D.hpp"

namespace engine {

class DistanceJoint2D : public AnchoredJoint2D {
 public:
  void fields(FieldVisitor& v) override;

  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void setAutoConfigureDistance(bool on);
  float distance() const { return distance_; }
  void setDistance(float metres);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void setMaxDistanceOnly(bool on);

 protected:
  b2Joint* create(b2World& world, b2Body& own, b2Body& other) override;

 private:
  bool autoConfigureDistance_ = true;
  float distance_ = 1.0f;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
