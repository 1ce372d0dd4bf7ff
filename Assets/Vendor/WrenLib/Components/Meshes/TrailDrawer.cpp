/*
 * Draws trail nodes late in the frame, either as a ribbon mesh or through a line renderer. In both
 * classes the base's lateUpdate runs first, and the nodes are read after it. TrailDrawer passes
 * them to its generator through getNode, which shifts them by origin_.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/TrailDrawer.hpp"

#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

TrailDrawer::TrailDrawer() {
  // Reads origin_ when called, so lateUpdate must set it before update.
  getNode = [this](std::int32_t i) {
    const NodeData& n = nodes()[i];
    return LineMeshGenerator::NodeData{n.position - origin_, n.distanceToPrevNode};
  };
  // Runs on first use, and the generator keeps its own copies of width, colour and curve: changing
  // these fields later does not reach it.
  lineMeshGenerator_ = Functional::F::lazy([this] {
    auto& mf = Extensions::SceneObjectExts::EnsureComponent<engine::MeshFilter>(sceneObject());
    return std::make_shared<LineMeshGenerator>(trailWidth, mf, color, widthMultiplierCurve);
  });
}

void TrailDrawer::lateUpdate() {
  TrailDrawerBase::lateUpdate();
  const auto& ns = nodes();
  float total = 0;
  for (int i = 0; i < ns.Count(); ++i) total += ns[i].distanceToPrevNode;
  origin_ = getTransformPosition();
  lineMeshGenerator().update(ns.Count(), total, getNode);
  // The nodes were shifted but not rotated, so any rotation of the object would turn the whole
  // trail.
  transform().setRotation(engine::Quaternion::identity());
}

void TrailDrawer::fields(engine::FieldVisitor& v) {
  TrailDrawerBase::fields(v);
  v.field("trailWidth", trailWidth);
  v.field("color", color);
  v.field("widthMultiplierCurve", widthMultiplierCurve);
}

void LineRendererTrailDrawer::lateUpdate() {
  TrailDrawerBase::lateUpdate();
  engine::LineRenderer* lr = lineRenderer.get();
  // Without a renderer nothing is drawn, but the base's work has already been done.
  if (lr == nullptr) return;
  const auto& ns = nodes();
  // The count comes first so that each index set below exists.
  lr->setPositionCount(ns.Count());
  for (int i = 0; i < ns.Count(); ++i) lr->setPosition(i, ns[i].position);
}

void LineRendererTrailDrawer::fields(engine::FieldVisitor& v) {
  TrailDrawerBase::fields(v);
  v.field("lineRenderer", lineRenderer);
}

ENGINE_COMPONENT(TrailDrawer);
ENGINE_COMPONENT(LineRendererTrailDrawer);

}  // namespace com::quillbeam::WrenLib::Components
