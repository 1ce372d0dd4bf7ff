#pragma once

// A read-write value whose reads and writes go through two functions; nothing is cached.

#include <ostream>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A>
class LambdaRef final : public virtual Reactive::Ref<A> {
 public:
  LambdaRef(Fn<A> get, Act<A> set) : get(std::move(get)), set(std::move(set)) {}

  const Fn<A> get;
  const Act<A> set;

  A value() const override { return get(); }
  void setValue(A value) override { set(std::move(value)); }

  // "λRef(3)", reading the value through the getter.
  friend std::string toString(const LambdaRef& r) { return "\u03bbRef(" + Functional::text(r.get()) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const LambdaRef& r) { return o << toString(r); }
};

}  // namespace com::quillbeam::WrenLib::Data
