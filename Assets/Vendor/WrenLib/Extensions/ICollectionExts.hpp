#pragma once
// ICollectionExts: helpers over counted collections.

#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Extensions/IListExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/detail/ListAccess.hpp"

namespace com::quillbeam::WrenLib::Extensions::ICollectionExts {

template <class C>
bool indexValid(const C& collection, int index) {
  return index >= 0 && index < detail::countOf(collection);
}

// An endless sequence: each walk copies the collection into a private list and takes a private copy
// of `rng`, then shuffles the list and yields it, again and again (the shuffled list is shuffled
// once more with the advanced generator). Two walks yield the same elements in the same order; the
// caller's generator is not advanced. An empty collection gives an empty sequence rather than a
// walk that would search forever.
template <std::ranges::input_range C>
auto shuffleRepeatedly(const C& collection, Data::Rng rng) {
  using A = std::remove_cvref_t<std::ranges::range_value_t<const C>>;
  auto items =
      std::make_shared<const std::vector<A>>(std::ranges::begin(collection), std::ranges::end(collection));
  return Collection::Seq<A>([items, rng] {
    return
        typename Collection::Seq<A>::Cursor([items, state = rng, list = std::vector<A>(), i = std::size_t{0},
                                             started = false]() mutable -> std::optional<A> {
          if (items->empty()) return std::nullopt;
          if (!started) {
            list = *items;
            started = true;
            i = list.size();
          }
          if (i >= list.size()) {
            IListExts::shuffle(list, state);
            i = 0;
          }
          return list[i++];
        });
  });
}

}  // namespace com::quillbeam::WrenLib::Extensions::ICollectionExts
