/*
 * Binds run to the wrapped action; an empty action does nothing.
 */
#include "Assets/Vendor/WrenLib/Android/java/lang/Runnable.hpp"

namespace com::quillbeam::WrenLib::Android::java::lang {

Runnable::Runnable(Act<> runnable) : JavaProxy("java/lang/Runnable"), runnable(std::move(runnable)) {
  bind("run", [this](const ::engine::java::Args&) -> ::engine::java::Value {
    // `this->` selects the field; the constructor parameter of that name was moved from.
    if (this->runnable) this->runnable();
    return nullptr;
  });
}

}  // namespace com::quillbeam::WrenLib::Android::java::lang
