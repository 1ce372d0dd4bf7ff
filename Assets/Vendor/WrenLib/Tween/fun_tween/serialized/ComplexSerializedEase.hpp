// ComplexSerializedEase: a component that builds an ease from parameters set in the editor. The ease is
// built on first use and kept until `invalidate`.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Invalidatable.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class ComplexSerializedEase : public engine::Component, public Invalidatable {
 public:
  virtual std::string easeName() const = 0;
  virtual Ease createEase() = 0;
  void invalidate() override { _ease = nullptr; }

  const Ease& ease() {
    if (!_ease) _ease = createEase();
    return _ease;
  }
  std::string toString() const { return easeName(); }

 protected:
  Ease _ease;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
