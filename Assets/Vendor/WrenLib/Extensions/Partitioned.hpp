#pragma once
// Partitioned<A>: the result of IEnumerableExts::partition, the elements for which the predicate
// held (trues) and the others (falses), each in source order.
//
// Unlike the immutable lists it holds, it compares element by element; its hash code combines
// the lists' own (identity) hash codes.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Extensions {

template <class A>
struct Partitioned {
  Collection::ImmutableList<A> trues;
  Collection::ImmutableList<A> falses;

  static Partitioned a(Collection::ImmutableList<A> trues, Collection::ImmutableList<A> falses) {
    return Partitioned{std::move(trues), std::move(falses)};
  }

  friend bool operator==(const Partitioned& x, const Partitioned& y) {
    return sameElements(x.trues, y.trues) && sameElements(x.falses, y.falses);
  }
  friend std::int32_t hashCode(const Partitioned& p) {
    return Functional::hashCombine397(p.trues.hashCode(), p.falses.hashCode());
  }
  // "Partitioned[trues: <debug text>, falses: <debug text>]", the lists' debug texts with line breaks.
  friend std::string toString(const Partitioned& p) {
    std::string s = fmt::format("{0}[", "Partitioned");
    s += fmt::format("{0}: {1}, ", "trues", AnyExts::asDebugString(p.trues));
    s += fmt::format("{0}: {1}", "falses", AnyExts::asDebugString(p.falses));
    s += "]";
    return s;
  }
  friend std::ostream& operator<<(std::ostream& o, const Partitioned& p) { return o << toString(p); }

 private:
  static bool sameElements(const Collection::ImmutableList<A>& l, const Collection::ImmutableList<A>& r) {
    if (l.size() != r.size()) return false;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (!Functional::defaultEquals(l[i], r[i])) return false;
    return true;
  }
};

}  // namespace com::quillbeam::WrenLib::Extensions
