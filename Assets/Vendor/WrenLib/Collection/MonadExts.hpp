// FunctorExts::map and MonadExts::sequence over any witness with a Functor / Monad.
// It sits with the collections because sequence collects into an ImmutableList.
#pragma once

#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/higher_kinds/HigherKind.hpp"

namespace com::quillbeam::WrenLib::Functional::higher_kinds {

namespace FunctorExts {
template <class W, class HKT, class Mapper>
auto map(const HKT& hkt, Functor<W> /*F*/, Mapper&& mapper) {
  return Functor<W>::map(hkt, std::forward<Mapper>(mapper));
}
}  // namespace FunctorExts

namespace MonadExts {
// One container of the list of all values of the containers in `enumerable`, in order: for options,
// empty as soon as one of them is empty.
template <class W, class Seq>
auto sequence(const Seq& enumerable, Monad<W> /*M*/) {
  using HKT = std::remove_cvref_t<decltype(*std::begin(enumerable))>;
  using A = typename HKT::value_type;
  using List = Collection::ImmutableList<A>;
  using Builder = typename List::Builder;
  // One builder shared by every step, so the values arrive in sequence order.
  const auto builder = std::make_shared<Builder>();
  auto acc = Monad<W>::point(builder);
  for (const auto& aHKT : enumerable) {
    acc = Monad<W>::flatMap(acc, [aHKT](const std::shared_ptr<Builder>& b) {
      return Monad<W>::map(aHKT, [b](const A& a) {
        b->Add(a);
        return b;
      });
    });
  }
  return Monad<W>::map(acc, [](const std::shared_ptr<Builder>& b) { return b->ToImmutable(); });
}
}  // namespace MonadExts

}  // namespace com::quillbeam::WrenLib::Functional::higher_kinds
