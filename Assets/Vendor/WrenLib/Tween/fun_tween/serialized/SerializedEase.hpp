// SerializedEase: the ease of an authored tweener, either one of the standard curves or a component that
// builds one. The resolved ease is kept until `invalidate`.
#pragma once

#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/ComplexSerializedEase.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SimpleSerializedEase.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

struct SerializedEase {
  bool _isComplex = false;
  SimpleSerializedEase _simple = SimpleSerializedEase::Linear;
  engine::Handle<ComplexSerializedEase> _complex;

  // Throws std::logic_error when a complex ease is chosen but no component is set, and
  // std::invalid_argument for a simple value outside the table.
  const Ease& ease();
  void invalidate();

  void fields(engine::FieldVisitor& v) {
    v.field("_isComplex", _isComplex);
    v.field("_simple", _simple);
    v.field("_complex", _complex);
  }

 private:
  Ease _ease;
};

std::string toString(const SerializedEase& e);
std::ostream& operator<<(std::ostream& os, const SerializedEase& e);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
