#pragma once
// SimpleRopeGenerator: a rope mesh through a fixed list of scene objects, without physics; built at start and
// moved to the objects' positions after every frame's updates (late update).

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Meshes/RopeMeshGenerator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code {

class SimpleRopeGenerator : public engine::Component {
 public:
  std::int32_t subSegments = 5;
  float width = 1.0f;
  std::vector<engine::Handle<engine::Transform>> segments;

  const com::quillbeam::WrenLib::Components::RopeMeshGenerator* ropeMeshGenerator() const {
    return rope_.get();
  }

  void start() override;
  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::unique_ptr<com::quillbeam::WrenLib::Components::RopeMeshGenerator> rope_;
};

}  // namespace Assets::Code
