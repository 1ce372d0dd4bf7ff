/*
 * Walks a Java list from C++, pulling one element per step from a Java iterator.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/java/util/List.hpp"

#include <stdexcept>

namespace com::quillbeam::WrenLib::Android::Bindings::java::util {

namespace jni = ::engine::java;

std::shared_ptr<Iterator> List::iterator() const {
  return std::make_shared<Iterator>(jni::as<std::shared_ptr<jni::JavaObject>>(java->call("iterator")));
}

List::Enumerator List::begin() const {
  if (enumerated_) throw std::logic_error("a java.util.List binding can be enumerated only once");
  // Set before the iterator is requested, so a pass that fails there still counts as the one
  // allowed.
  enumerated_ = true;
  return Enumerator(iterator());
}

void List::Enumerator::step() {
  if (!it_) return;
  if (it_->hasNext()) {
    current_ = it_->next();
  } else {
    // Without an iterator this equals the default-constructed end, which stops a range-based for.
    it_.reset();
    current_.reset();
  }
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::util
