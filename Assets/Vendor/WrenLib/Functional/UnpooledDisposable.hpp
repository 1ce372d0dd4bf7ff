// UnpooledDisposable<A>: a value paired with the action that ends it (made by Disposable::unpooled).
// IValueDisposable<A> is the disposable that carries a value.
#pragma once

#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class IValueDisposable : public IDisposable {
 public:
  virtual const A& value() const = 0;
};

template <class A>
class UnpooledDisposable final : public IValueDisposable<A> {
 public:
  UnpooledDisposable(A value, Act<A> dispose) : value_(std::move(value)), dispose_(std::move(dispose)) {}
  const A& value() const override { return value_; }
  // Calls the action with the value, each time (there is no guard against a second call).
  void Dispose() override { dispose_(value_); }

 private:
  A value_;
  Act<A> dispose_;
};

namespace Disposable {
template <class A>
std::shared_ptr<IValueDisposable<A>> unpooled(A value, Act<A> dispose) {
  return std::make_shared<UnpooledDisposable<A>>(std::move(value), std::move(dispose));
}
}  // namespace Disposable

}  // namespace com::quillbeam::WrenLib::Functional
