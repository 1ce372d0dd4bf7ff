// Val<A>: something with a current value to read.
#pragma once

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class Val {
 public:
  virtual ~Val() = default;
  virtual A value() const = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
