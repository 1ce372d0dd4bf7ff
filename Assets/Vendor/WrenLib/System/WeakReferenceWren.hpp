#pragma once

// A weak reference whose target reads as an Option: Some while something else keeps the target
// alive, None once its last owner has let it go.

#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::system {

template <class A>
class WeakReferenceWren final {
 public:
  WeakReferenceWren() = default;
  /// `trackResurrection` has no meaning without a collector that finalises objects; it is accepted
  /// for callers written against that form and ignored.
  explicit WeakReferenceWren(const std::shared_ptr<A>& reference, bool trackResurrection = false)
      : _reference(reference) {
    (void)trackResurrection;
  }
  static WeakReferenceWren a(const std::shared_ptr<A>& reference, bool trackResurrection = false) {
    return WeakReferenceWren(reference, trackResurrection);
  }

  Functional::Option<std::shared_ptr<A>> Target() const {
    auto target = _reference.lock();
    if (!target) return Functional::Option<std::shared_ptr<A>>();
    return Functional::Option<std::shared_ptr<A>>(std::move(target));
  }

  /// "WeakReferenceWren(Some(...))" or "WeakReferenceWren(None)".
  friend std::string toString(const WeakReferenceWren& w) {
    return "WeakReferenceWren(" + toString(w.Target()) + ")";
  }
  friend std::ostream& operator<<(std::ostream& os, const WeakReferenceWren& w) { return os << toString(w); }

 private:
  std::weak_ptr<A> _reference;
};

}  // namespace com::quillbeam::WrenLib::system
