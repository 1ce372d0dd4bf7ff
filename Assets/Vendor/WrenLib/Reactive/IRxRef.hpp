// IRxRef<A>: a reactive value that can be written.
#pragma once

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class IRxRef : public virtual IRxVal<A>, public virtual Ref<A> {};

}  // namespace com::quillbeam::WrenLib::Reactive
