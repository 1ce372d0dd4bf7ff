#pragma once
// PutRandomlyOnWavyMesh: scatters copies over the wavy ground mesh on the same object, at normalised mesh
// positions inside `limits`, singly or in stacks of `stackSize` (both ends included) spread `stackWidth`
// along and `stackLength` across the mesh. Each copy may turn with the slope (`rotateBySlope`: 0 keeps the
// template's rotation, 1 aligns its x axis with the slope), grows with depth by `forwardScaleFactor`, and
// may be mirrored in x.

#include <cstdint>

#include "Assets/Code/Scatter/PutRandomlyBase.hpp"
#include "Assets/Code/Terrain/WavyMeshGenerator.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code {

class PutRandomlyOnWavyMesh : public PutRandomlyBase {
 public:
  // Objects per stack, both ends included.
  struct StackSize {
    std::int32_t from = 1;
    std::int32_t to = 1;
    void fields(engine::FieldVisitor& v) {
      v.field("from", from);
      v.field("to", to);
    }
  };

  engine::Vector3 scaleFrom{1, 1, 1};
  engine::Vector3 scaleTo{1, 1, 1};
  float forwardScaleFactor = 0.0f;
  std::int32_t rotateBySlope = 0;
  engine::Rect limits{0, 0, 1, 1};
  bool useStacks = false;
  StackSize stackSize;
  float stackWidth = 0.0f;
  float stackLength = 0.0f;
  bool flipXRandomly = true;
  engine::Handle<WavyMeshGenerator> mesh;

  void putElement(float horizontalValue, float forwardValue);

  void onEnableHook() override;
  bool isValid() override { return mesh.get() != nullptr; }
  void run() override;
  void fields(engine::FieldVisitor& v) override;
};

// The rotation that turns `from` onto `to` (both non-zero) the shortest way.
engine::Quaternion fromToRotation(engine::Vector3 from, engine::Vector3 to);

}  // namespace Assets::Code
