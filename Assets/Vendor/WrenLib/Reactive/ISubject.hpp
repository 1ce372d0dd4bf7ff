// ISubject<A>: a stream that values are pushed into.
#pragma once

#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class ISubject : public virtual IRxObservable<A>, public virtual IRxObserver<A> {};

}  // namespace com::quillbeam::WrenLib::Reactive
