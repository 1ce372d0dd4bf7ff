// MonadTransformers: helpers over an option of a sequence.
// It sits with the collections (it builds on Seq), above the option it works on.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Functional::MonadTransformers {

// Empty when opt is empty; else the held sequence with each element as a present option, produced
// lazily as the result is walked.
template <class R>
auto extract(const Option<R>& opt) {
  using A = std::remove_cvref_t<std::ranges::range_reference_t<const R>>;
  using Result = Collection::Seq<Option<A>>;
  return Result([opt]() -> typename Result::Cursor {
    if (opt.isNone()) return [] { return std::optional<Option<A>>(); };
    const auto source = std::make_shared<const R>(opt.unsafeGetValue());
    auto it = std::make_shared<std::ranges::iterator_t<const R>>(std::ranges::begin(*source));
    return [source, it]() -> std::optional<Option<A>> {
      if (*it == std::ranges::end(*source)) return std::nullopt;
      Option<A> v(**it);
      ++*it;
      return v;
    };
  });
}

}  // namespace com::quillbeam::WrenLib::Functional::MonadTransformers
