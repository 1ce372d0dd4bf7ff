#pragma once
// An enumerator held by value over any indexed list, walking it by index. It holds the list by
// value, so an enumerator over a value-type list (SList4) walks its own copy.

#include <utility>

namespace com::quillbeam::WrenLib::Collection {

template <class C, class A>
struct IListStructEnumerator {
  C list;
  int position = -1;

  explicit IListStructEnumerator(C l) : list(std::move(l)) {}

  // The element at the position, read through the list's checked indexer each time (so before the
  // first MoveNext the list's index error for -1 is thrown).
  const A& Current() const { return list[position]; }
  bool MoveNext() {
    if (position + 1 >= list.Count()) return false;
    ++position;
    return true;
  }
  void Reset() { position = -1; }
  void Dispose() {}
};

}  // namespace com::quillbeam::WrenLib::Collection
