#pragma once
// ChainWires: wire sprites stretched between anchor points on this object and on `previousObject`, once at
// start (`align`). Each wire sits at the midpoint, its x axis from the other object's point to this one's,
// its x scale `scaleX` per unit of length.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code {

class ChainWires : public engine::Component {
 public:
  struct Data {
    engine::Handle<engine::Transform> wire;
    engine::Vector3 position;       // in this object's frame
    engine::Vector3 otherPosition;  // in previousObject's frame
    float scaleX = 1.0f;

    void fields(engine::FieldVisitor& v) {
      v.field("wire", wire);
      v.field("position", position);
      v.field("otherPosition", otherPosition);
      v.field("scaleX", scaleX);
    }
  };

  engine::Handle<engine::Transform> previousObject;
  std::vector<Data> wires;

  void align();
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

// The rotation that looks along `forward` with `up` kept as near as it can be (forward = +z, up = +y); the
// identity for a zero forward.
engine::Quaternion lookRotation(engine::Vector3 forward, engine::Vector3 up = engine::Vector3::up());

}  // namespace Assets::Code
