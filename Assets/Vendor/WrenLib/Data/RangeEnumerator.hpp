#pragma once

// The by-value enumerators of Range and URange.
//
// The walk never increments past `end`, so a range that ends at the largest value of its type
// stops there instead of overflowing.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace com::quillbeam::WrenLib::Data {

template <std::integral T>
struct BasicRangeEnumerator {
  T start;
  T end;
  bool firstElement = true;
  T Current;

  constexpr BasicRangeEnumerator() : BasicRangeEnumerator(T{}, T{}) {}
  constexpr BasicRangeEnumerator(T from, T to) : start(from), end(to), Current(from) {}

  constexpr bool MoveNext() {
    if (firstElement && Current <= end) {
      firstElement = false;
      return true;
    }
    if (Current == end) return false;
    ++Current;
    return Current <= end;
  }
  constexpr void Reset() {
    firstElement = true;
    Current = start;
  }
  constexpr void Dispose() {}
};

using RangeEnumerator = BasicRangeEnumerator<std::int32_t>;
using URangeEnumerator = BasicRangeEnumerator<std::uint32_t>;

/// Adapts an enumerator (MoveNext/Current) to a C++ input iterator, so that ranges work in range-for.
template <typename Enumerator>
class EnumeratorIterator {
 public:
  using value_type = std::remove_cvref_t<decltype(std::declval<Enumerator&>().Current)>;
  using difference_type = std::ptrdiff_t;

  EnumeratorIterator() = default;
  explicit EnumeratorIterator(Enumerator e) : _e(e), _valid(true) { _valid = _e.MoveNext(); }

  value_type operator*() const { return _e.Current; }
  EnumeratorIterator& operator++() {
    _valid = _e.MoveNext();
    return *this;
  }
  void operator++(int) { ++*this; }
  friend bool operator==(const EnumeratorIterator& it, std::default_sentinel_t) { return !it._valid; }

 private:
  Enumerator _e{};
  bool _valid = false;
};

}  // namespace com::quillbeam::WrenLib::Data
