#pragma once
// Uniform count and index access over the library's lists (Count()) and the standard ones (size()).

#include <cstddef>
#include <type_traits>

namespace com::quillbeam::WrenLib::Extensions::detail {

template <class L>
int countOf(const L& list) {
  if constexpr (requires { list.Count(); }) {
    return static_cast<int>(list.Count());
  } else {
    return static_cast<int>(list.size());
  }
}

template <class L>
decltype(auto) elementAt(L& list, int index) {
  if constexpr (requires { list[index]; }) {
    return list[index];
  } else {
    return list[static_cast<std::size_t>(index)];
  }
}

template <class L>
using ListElem = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

}  // namespace com::quillbeam::WrenLib::Extensions::detail
