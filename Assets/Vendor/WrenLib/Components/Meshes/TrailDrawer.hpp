// TrailDrawer: draws the trail an object leaves behind as a ribbon mesh (LineMeshGenerator) in the mesh
// filter of its own object: late in every frame, after the trail bookkeeping, the mesh is rebuilt from
// the nodes relative to the object's current position, progress 0 at the object and 1 at the oldest end,
// and the object's world rotation is reset so the mesh's axes are the world's.
//
// LineRendererTrailDrawer hands the nodes, newest first, to a line renderer instead.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Components/Meshes/LineMeshGenerator.hpp"
#include "Assets/Vendor/WrenLib/Components/Trails/TrailDrawerBase.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/LineRenderer.hpp"

namespace com::quillbeam::WrenLib::Components {

class TrailDrawer : public TrailDrawerBase {
 public:
  TrailDrawer();

  float trailWidth = 3;
  engine::Gradient color;
  engine::AnimationCurve widthMultiplierCurve = engine::AnimationCurve::linear(0, 1, 1, 1);

  // Made on first use from the settings and the object's mesh filter (added when it has none).
  LineMeshGenerator& lineMeshGenerator() { return *lineMeshGenerator_->strict(); }

  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  LineMeshGenerator::GetNode getNode;
  std::shared_ptr<Functional::LazyVal<std::shared_ptr<LineMeshGenerator>>> lineMeshGenerator_;
  engine::Vector3 origin_;  // the object's position at this frame's rebuild
};

class LineRendererTrailDrawer : public TrailDrawerBase {
 public:
  engine::Handle<engine::LineRenderer> lineRenderer;

  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace com::quillbeam::WrenLib::Components
