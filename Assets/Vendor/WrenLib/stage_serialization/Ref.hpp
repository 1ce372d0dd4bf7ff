#pragma once

// Factories of read-write value holders. The interfaces themselves are Reactive::Val<A> and
// Reactive::Ref<A>, which reactive values implement too.

#include <memory>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/stage_serialization/LambdaRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/SimpleRef.hpp"

namespace com::quillbeam::WrenLib::Data {

class Ref final {
 public:
  Ref() = delete;

  // A holder of `value`.
  template <class A>
  static std::shared_ptr<Reactive::Ref<A>> a(A value) {
    return std::make_shared<SimpleRef<A>>(std::move(value));
  }
  // A reference read through `get` and written through `set`.
  template <class A>
  static std::shared_ptr<Reactive::Ref<A>> a(Fn<A> get, Act<A> set) {
    return std::make_shared<LambdaRef<A>>(std::move(get), std::move(set));
  }
  // A view of `r` through `map`, written back through `contraMap`. Every read and write goes to `r`.
  template <class A, class Map, class ContraMap, class B = std::invoke_result_t<Map&, A>>
  static std::shared_ptr<Reactive::Ref<B>> map(std::shared_ptr<Reactive::Ref<A>> r, Map map,
                                               ContraMap contraMap) {
    return std::make_shared<LambdaRef<B>>([r, map]() -> B { return map(r->value()); },
                                          [r, contraMap](B b) { r->setValue(contraMap(std::move(b))); });
  }
};

}  // namespace com::quillbeam::WrenLib::Data
