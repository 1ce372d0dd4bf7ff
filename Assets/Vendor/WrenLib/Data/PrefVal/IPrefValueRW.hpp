#pragma once

// How a persisted value of type A is read from and written to the store under its key.

#include <string_view>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A>
class IPrefValueReader {
 public:
  virtual ~IPrefValueReader() = default;
  // The value stored under `key`, or `defaultVal` when nothing is stored.
  virtual A read(IPrefValueBackend& backend, std::string_view key, const A& defaultVal) const = 0;
};

template <class A>
class IPrefValueWriter {
 public:
  virtual ~IPrefValueWriter() = default;
  virtual void write(IPrefValueBackend& backend, std::string_view key, const A& value) const = 0;
};

template <class A>
class IPrefValueRW : public IPrefValueReader<A>, public IPrefValueWriter<A> {};

}  // namespace com::quillbeam::WrenLib::Data
