#pragma once
// java.util.Iterator.

#include <memory>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::util {

class Iterator : public Binding {
 public:
  using Binding::Binding;

  bool hasNext() const;
  // The raw element handle (a null pointer for a Java null element).
  std::shared_ptr<::engine::java::JavaObject> next() const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::util
