#pragma once
// PutRandomly3D: scatters `count` copies inside the box spanned by `corner` and the three edge markers
// `forward`, `side` and `up`; sizes blend between `scaleFrom` and `scaleTo`, grow along the forward edge by
// `forwardScaleFactor`, and are mirrored in x with `flipXProbability`. Places nothing without all markers.

#include "Assets/Code/Scatter/PutRandomlyBase.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code {

class PutRandomly3D : public PutRandomlyBase {
 public:
  engine::Handle<engine::Transform> corner, forward, side, up;
  engine::Vector3 scaleFrom{1, 1, 1};
  engine::Vector3 scaleTo{1, 1, 1};
  float forwardScaleFactor = 0.0f;
  float flipXProbability = 0.5f;

  bool isValid() override { return corner && forward && side && up; }
  void run() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
