#pragma once
// Transform setters: each reads one quantity of `target`, works out the new value from `value` and writes
// it back. `value` is either another transform to copy from (its local or world quantity) or a vector,
// absolute or added to the current quantity.

#include <functional>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::modules::code_events::Events {

class TransformSetterBase : public CodeEvent {
 public:
  struct TransformValue {
    engine::Handle<engine::Transform> target;  // copied from
    bool isLocal = false;                      // the local rather than the world quantity
    void fields(engine::FieldVisitor& v) {
      v.field("target", target);
      v.field("isLocal", isLocal);
    }
  };
  struct Vector3Value {
    engine::Vector3 _value;
    bool _isRelative = false;  // added to the target's current quantity
    void fields(engine::FieldVisitor& v) {
      v.field("_value", _value);
      v.field("_isRelative", _isRelative);
    }
  };
  class StageEitherTransformValueVector3Value final
      : public com::quillbeam::WrenLib::stage_serialization::StageEither<TransformValue, Vector3Value> {};

  engine::Handle<engine::Transform> target;
  StageEitherTransformValueVector3Value value;

  // The new quantity: `read` of the source transform, or the vector (plus `current` when relative). An
  // unset source is logged and leaves `current`.
  engine::Vector3 getValue(const std::function<engine::Vector3(const TransformValue&)>& read,
                           engine::Vector3 current) const;
  void fields(engine::FieldVisitor& v) override;

 protected:
  // Reads the target's quantity, computes and writes; nothing without a target.
  void apply(engine::Vector3 (engine::Transform::*get)() const,
             void (engine::Transform::*set)(engine::Vector3),
             engine::Vector3 (engine::Transform::*localSource)() const,
             engine::Vector3 (engine::Transform::*worldSource)() const);
};

class TransformSetLocalPosition final : public TransformSetterBase {
 public:
  void onEvent() override;
};
class TransformSetWorldPosition final : public TransformSetterBase {
 public:
  void onEvent() override;
};
class TransformSetLocalRotation final : public TransformSetterBase {
 public:
  void onEvent() override;
};
class TransformSetWorldRotation final : public TransformSetterBase {
 public:
  void onEvent() override;
};
// Writes the local scale; a source not `isLocal` gives its world (lossy) scale.
class TransformSetScale final : public TransformSetterBase {
 public:
  void onEvent() override;
};

}  // namespace Assets::modules::code_events::Events
