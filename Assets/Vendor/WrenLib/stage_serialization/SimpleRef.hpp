#pragma once

// A plain read-write value holder.

#include <ostream>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A>
class SimpleRef final : public virtual Reactive::Ref<A> {
 public:
  explicit SimpleRef(A value) : _value(std::move(value)) {}

  A value() const override { return _value; }
  void setValue(A value) override { _value = std::move(value); }

  // "SimpleRef(3)".
  friend std::string toString(const SimpleRef& r) { return "SimpleRef(" + Functional::text(r._value) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const SimpleRef& r) { return o << toString(r); }

 private:
  A _value;
};

}  // namespace com::quillbeam::WrenLib::Data
