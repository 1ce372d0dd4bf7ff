/*
 * Builds a chain of hinged bodies out of one template body. The stages must keep their order: copy
 * the template, reparent the copies, move each body to its transform, then add the hinges from
 * first to last and close the far end. Copying comes before any hinge is added, so the copies do
 * not inherit one made here. The two free functions hold no bridge state, and the physical rope
 * uses them too.
 */
#include "Assets/Code/Ropes/BridgeGenerator.hpp"

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

using engine::Vector2;

void syncBody(engine::Rigidbody2D& body) {
  const engine::Transform& t = body.transform();
  body.setPosition(Vector2(t.position()));
  body.setRotation(t.eulerAngles().z);
}

engine::Rigidbody2D* copyAtWorldPlacement(engine::Rigidbody2D& original) {
  const engine::Transform& t = original.transform();
  const engine::Vector3 position = t.position(), scale = t.lossyScale();
  const engine::Quaternion rotation = t.rotation();
  engine::Rigidbody2D* copy = engine::instantiate(original, nullptr);
  if (copy == nullptr) return nullptr;
  // The world scale can be written as the local scale because the copy has no parent yet.
  copy->transform().setLocalScale(scale);
  copy->transform().setPosition(position);
  copy->transform().setRotation(rotation);
  syncBody(*copy);
  return copy;
}

void BridgeGenerator::build() {
  engine::Rigidbody2D* tmpl = body.get();
  if (tmpl == nullptr) {
    namespace L = com::quillbeam::WrenLib::Logger;
    L::ILogExts::error(*L::Log::d(), "Body not assigned to bridge: " + sceneObject().name());
    return;
  }
  planks_.clear();
  engine::Transform* parent = tmpl->transform().parent();
  // With segments = 3 this makes two copies and then adds the template itself; with 0 or less the
  // list stays empty and no joint is added.
  for (std::int32_t i = 1; i <= segments; ++i) {
    engine::Rigidbody2D* plank = i < segments ? copyAtWorldPlacement(*tmpl) : tmpl;
    if (plank != nullptr) planks_.emplace_back(plank);
  }
  // Under the template's parent, the local placement taking the old world values (as the template's own).
  // Done before the joints are made, with every body moved to its transform (the template too, which may
  // have moved since the last step): the joints read their anchors through the bodies.
  for (auto& p : planks_) {
    if (p.get() != tmpl) p->transform().setParent(parent, false);
    syncBody(*p);
  }
  engine::Rigidbody2D* previous = nullptr;
  for (auto& handle : planks_) {
    engine::Rigidbody2D* plank = handle.get();
    auto& hinge = plank->sceneObject().addComponent<engine::HingeJoint2D>();
    hinge.setAutoConfigureConnectedAnchor(false);
    // With anchor = (1, 0) this plank's point at -1 meets the previous plank's point at +1, so
    // planks in a straight line have their origins 2 units apart.
    hinge.setAnchor(-anchor);
    if (previous == nullptr) {
      const Vector2 world(startPoint ? startPoint->position() : transform().position());
      if (engine::Rigidbody2D* s = startObject.get()) {
        hinge.setConnectedBody(s);
        // The connected anchor is in the connected body's own frame, so the world point is
        // converted; without a body it is given as a world point.
        hinge.setConnectedAnchor(Vector2(s->transform().inverseTransformPoint(world)));
      } else {
        hinge.setConnectedAnchor(world);
      }
    } else {
      hinge.setConnectedBody(previous);
      hinge.setConnectedAnchor(anchor);
    }
    previous = plank;
  }
  if (previous != nullptr) {
    const Vector2 world(endPoint ? endPoint->position() : transform().position());
    if (engine::Rigidbody2D* e = endObject.get()) {
      // This hinge sits on the end body and connects back to the last plank, so the plank's
      // +anchor is now the connected anchor.
      auto& hinge = e->sceneObject().addComponent<engine::HingeJoint2D>();
      hinge.setAutoConfigureConnectedAnchor(false);
      hinge.setConnectedBody(previous);
      hinge.setAnchor(Vector2(e->transform().inverseTransformPoint(world)));
      hinge.setConnectedAnchor(anchor);
    } else {
      // With no end body the last plank carries a second hinge, tied to the world point.
      auto& hinge = previous->sceneObject().addComponent<engine::HingeJoint2D>();
      hinge.setAutoConfigureConnectedAnchor(false);
      hinge.setAnchor(anchor);
      hinge.setConnectedAnchor(world);
    }
  }
}

void BridgeGenerator::start() {
  build();
}

void BridgeGenerator::fields(engine::FieldVisitor& v) {
  v.field("anchor", anchor);
  v.field("segments", segments);
  v.field("startPoint", startPoint);
  v.field("endPoint", endPoint);
  v.field("body", body);
  v.field("startObject", startObject);
  v.field("endObject", endObject);
}

}  // namespace Assets::Code
