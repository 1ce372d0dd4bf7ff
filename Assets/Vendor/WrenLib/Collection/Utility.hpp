#pragma once
// Small integer and sequence helpers used by the deque.

#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace com::quillbeam::WrenLib::Collection {

struct Utility {
  // The smallest power of two at or above x, for x from 1 to 2^30; 0 for x of 0 or below.
  // Above 2^30 the answer does not fit: the bits wrap to INT_MIN (computed unsigned, so no UB).
  static constexpr int ClosestPowerOfTwoGreaterThan(int x) {
    if (x <= 0) return 0;
    std::uint32_t v = static_cast<std::uint32_t>(x) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
  }

  // The number of elements; a sized range answers its size, any other is walked. A count beyond
  // the largest int throws std::overflow_error.
  template <std::ranges::input_range R>
  static int Count(R&& source) {
    if constexpr (std::ranges::sized_range<R>) {
      const auto n = std::ranges::size(source);
      if (n > static_cast<std::make_unsigned_t<decltype(n)>>(std::numeric_limits<int>::max()))
        throw std::overflow_error("sequence has more than int.MaxValue elements");
      return static_cast<int>(n);
    } else {
      int n = 0;
      for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it) {
        if (n == std::numeric_limits<int>::max())
          throw std::overflow_error("sequence has more than int.MaxValue elements");
        ++n;
      }
      return n;
    }
  }
};

}  // namespace com::quillbeam::WrenLib::Collection
