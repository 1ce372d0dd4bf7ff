/*
 * Makes a chain of bodies limited by distance joints and a mesh that is drawn through them. The
 * build checks its references first, then copies and places the bodies, joins them in order, and
 * last hands the list of transforms to the mesh generator. That list and the joints follow the
 * same order, so the drawn line matches the physical chain. After that, each update only refreshes
 * the mesh.
 */
#include "Assets/Code/Ropes/PhysicalRopeGenerator.hpp"

#include "Assets/Code/Ropes/BridgeGenerator.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Assets::Code {

using engine::Vector2;

engine::DistanceJoint2D& PhysicalRopeGenerator::createJoint(engine::Rigidbody2D& b, float d) {
  auto& joint = b.sceneObject().addComponent<engine::DistanceJoint2D>();
  joint.setAutoConfigureConnectedAnchor(false);
  // At the connected body's origin unless placed otherwise (not where the joint was first configured).
  joint.setConnectedAnchor({0, 0});
  // Automatic distance is turned off before the length is set, so the length given here is the one
  // that holds.
  joint.setAutoConfigureDistance(false);
  joint.setDistance(d);
  // The rope can go slack: with distance 5, bodies 3 apart are left alone and are held back only
  // when they would pass 5.
  joint.setMaxDistanceOnly(true);
  return joint;
}

// Replaces the (0, 0) connected anchor that createJoint leaves, so it must be called after it.
void PhysicalRopeGenerator::connectTo(engine::DistanceJoint2D& joint, const engine::Transform& point) {
  if (auto* other = point.sceneObject().getComponent<engine::Rigidbody2D>()) {
    joint.setConnectedBody(other);
    joint.setConnectedAnchor(other->position() - Vector2(point.position()));
  } else {
    // With no connected body the anchor is a point in the world, fixed where the point is now; the
    // joint does not follow it later.
    joint.setConnectedAnchor(Vector2(point.position()));
  }
}

void PhysicalRopeGenerator::build() {
  engine::Rigidbody2D* tmpl = body.get();
  if (tmpl == nullptr) {
    namespace L = com::quillbeam::WrenLib::Logger;
    if (L::ILogExts::isWarn(L::Log::d()))
      L::ILogExts::warn(*L::Log::d(), "Body not assigned to rope: " + sceneObject().name());
    return;
  }
  if (!startPoint || !endPoint) {
    engine::Log::error("PhysicalRopeGenerator: the rope needs a start point and an end point",
                       &sceneObject());
    return;
  }
  segments_.clear();
  engine::Transform* parent = tmpl->transform().parent();
  // The template goes in last, after the copies are taken, so none of them inherits a joint added
  // below. With segments = 1 no copy is made and the template is the whole rope.
  for (std::int32_t i = 1; i <= segments; ++i) {
    engine::Rigidbody2D* segment = i < segments ? copyAtWorldPlacement(*tmpl) : tmpl;
    if (segment != nullptr) segments_.emplace_back(segment);
  }
  // Placed as the bridge's planks are, and every body where its transform is, before the joints read them.
  for (auto& s : segments_) {
    if (s.get() != tmpl) s->transform().setParent(parent, false);
    syncBody(*s);
  }
  // The path of the mesh: start, bodies in order, end. Three segments give five entries; with no
  // segments just the two end points remain.
  std::vector<engine::Handle<engine::Transform>> objects{startPoint};
  engine::Rigidbody2D* previous = nullptr;
  for (auto& handle : segments_) {
    engine::Rigidbody2D* segment = handle.get();
    auto& joint = createJoint(*segment, distance);
    if (previous == nullptr) {
      connectTo(joint, *startPoint);
    } else {
      joint.setConnectedBody(previous);
    }
    objects.emplace_back(&segment->transform());
    previous = segment;
  }
  // The last body gets a second joint, beside the one to its predecessor or, for a single segment,
  // to the start point.
  if (previous != nullptr) connectTo(createJoint(*previous, distance), *endPoint);
  objects.push_back(endPoint);
  auto* filter = getComponent<engine::MeshFilter>();
  // The mesh generator takes the filter by reference, so one must exist before it is constructed.
  if (filter == nullptr) filter = &sceneObject().addComponent<engine::MeshFilter>();
  if (getComponent<engine::MeshRenderer>() == nullptr) sceneObject().addComponent<engine::MeshRenderer>();
  rope_ = std::make_unique<com::quillbeam::WrenLib::Components::RopeMeshGenerator>(
      subSegments, width, std::move(objects), *filter);
}

void PhysicalRopeGenerator::start() {
  build();
}

void PhysicalRopeGenerator::update() {
  // rope_ stays null when build returned early over a missing reference.
  if (rope_) rope_->update();
}

void PhysicalRopeGenerator::fields(engine::FieldVisitor& v) {
  v.field("distance", distance);
  v.field("segments", segments);
  v.field("subSegments", subSegments);
  v.field("width", width);
  v.field("startPoint", startPoint);
  v.field("endPoint", endPoint);
  v.field("body", body);
}

}  // namespace Assets::Code
