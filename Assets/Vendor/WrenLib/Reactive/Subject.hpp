// Subject<A>: a stream that delivers what is pushed into it. Make one with Subject<A>::a().
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/ISubject.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class Subject : public Observable<A>, public ISubject<A> {
 public:
  static std::shared_ptr<Subject> a() { return Observable<A>::adopt(new Subject()); }

  void push(const A& value) final { this->submit(value); }

 protected:
  Subject() = default;
};

}  // namespace com::quillbeam::WrenLib::Reactive
