#pragma once

// PrefVal<A>: a reactive value persisted under one fixed key of the preferences store. It reads the
// store once, when made, writes its value back at once (so a missing key holds the default from then
// on) and again on every real change, before any other subscriber hears of it. An equal write
// writes nothing. Flushing to disk is the explicit `save`, which flushes the whole store.
//
// PrefVal<> holds the process-wide factory `player()` over the engine's store.

#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/PrefVal/OnDeserializeFailure.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"

namespace com::quillbeam::WrenLib::Data {

class PrefValStorage;

// A value whose store can be flushed.
class InspectablePrefVal {
 public:
  virtual ~InspectablePrefVal() = default;
  // Writes the whole store to disk; false when that failed (the store logs why).
  virtual bool save() = 0;
};

// Markers of values kept as one stored blob.
template <class A = void>
class ICachedBlob;
template <>
class ICachedBlob<void> {
 public:
  virtual ~ICachedBlob() = default;
};
template <class A>
class ICachedBlob : public virtual ICachedBlob<void> {};

template <class A = void>
class PrefVal;

template <>
class PrefVal<void> final {
 public:
  using OnDeserializeFailure = Data::OnDeserializeFailure;
  // The factory over the engine's preferences store, made on first use.
  static const std::shared_ptr<PrefValStorage>& player();
};

template <class A>
class PrefVal : public virtual Reactive::IRxRef<A>, public InspectablePrefVal, public ICachedBlob<A> {
 public:
  // "PrefVal(3)".
  friend std::string toString(const PrefVal& p) { return "PrefVal(" + Functional::text(p.value()) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const PrefVal& p) { return o << toString(p); }
};

}  // namespace com::quillbeam::WrenLib::Data
