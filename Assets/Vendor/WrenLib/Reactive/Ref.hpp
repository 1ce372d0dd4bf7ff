// Ref<A>: a value that can be read and written.
#pragma once

#include "Assets/Vendor/WrenLib/Reactive/Val.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class Ref : public virtual Val<A> {
 public:
  virtual void setValue(A value) = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
