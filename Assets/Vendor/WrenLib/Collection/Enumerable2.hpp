#pragma once
// Enumerable2: lazy sequences made from imperative access.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"

namespace com::quillbeam::WrenLib::Collection::Enumerable2 {

// A lazy sequence of get(0) .. get(count - 1): each walk starts at index 0 and calls `get` once per
// step; nothing is computed before the walk and nothing is cached between walks.
template <class Get>
auto fromImperative(std::uint32_t count, Get get) {
  using A = std::decay_t<std::invoke_result_t<Get&, std::uint32_t>>;
  auto shared = std::make_shared<Get>(std::move(get));
  return Seq<A>([count, shared] {
    return typename Seq<A>::Cursor([count, shared, i = std::uint32_t{0}]() mutable -> std::optional<A> {
      if (i >= count) return std::nullopt;
      return std::optional<A>(std::in_place, (*shared)(i++));
    });
  });
}

}  // namespace com::quillbeam::WrenLib::Collection::Enumerable2
