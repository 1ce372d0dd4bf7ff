#pragma once
// An editor-set optional record of the car data (`_isSome` and `_value`, as the editor's optional values
// are stored), for records that have no text of their own.

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Cars {

template <class A>
struct CarOption {
  bool _isSome = false;
  A _value{};

  bool isSome() const { return _isSome; }
  const A& get() const { return _value; }
  void set(A a) {
    _isSome = true;
    _value = std::move(a);
  }
  void clear() { _isSome = false; }
  void fields(engine::FieldVisitor& v) {
    v.field("_isSome", _isSome);
    v.field("_value", _value);
  }
};

}  // namespace Assets::Code::Cars
