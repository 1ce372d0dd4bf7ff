/*
 * Holds six transforms of a rider as handles, passes them to the field visitor by name, and hands
 * them out as plain pointers for other code to move.
 */
#pragma once

// The rider of a motorbike part: the transforms a motorbike car moves under its own rider slots.

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Cars {

class MotoCharacterBinding final : public engine::Component {
 public:
  engine::Handle<engine::Transform> _head, _upperLeg, _lowerLeg, _upperArm, _lowerArm, _body;

  // This and the getters below return null when the handle holds nothing, so a caller must check
  // each part before moving it.
  engine::Transform* head() const { return _head.get(); }
  engine::Transform* upperLeg() const { return _upperLeg.get(); }
  engine::Transform* lowerLeg() const { return _lowerLeg.get(); }
  engine::Transform* upperArm() const { return _upperArm.get(); }
  engine::Transform* lowerArm() const { return _lowerArm.get(); }
  engine::Transform* body() const { return _body.get(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_head", _head);
    v.field("_upperLeg", _upperLeg);
    v.field("_lowerLeg", _lowerLeg);
    v.field("_upperArm", _upperArm);
    v.field("_lowerArm", _lowerArm);
    v.field("_body", _body);
  }
};

// Adds no state or behaviour to the base: it only names the optional rider as a type of its own
// and inherits the constructors.
class StageOptionMotoCharacterBinding final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<MotoCharacterBinding>> {
  using Base =
      com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<MotoCharacterBinding>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Cars
