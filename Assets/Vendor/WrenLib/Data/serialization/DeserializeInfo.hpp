#pragma once

// The result of a successful read: the value and how many bytes it took, counted from the index the
// read started at.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

template <class A>
struct DeserializeInfo final {
  A value;
  std::int32_t bytesRead;

  // Only for types with a default value (absent options of results ask for one).
  DeserializeInfo() = default;
  DeserializeInfo(A value_, std::int32_t bytesRead_) : value(std::move(value_)), bytesRead(bytesRead_) {}
  // The value made in place from args.
  template <class... Args>
  DeserializeInfo(std::in_place_t, std::int32_t bytesRead_, Args&&... args)
      : value(std::forward<Args>(args)...), bytesRead(bytesRead_) {}
  // The value `make()` returns, made straight in place (not even moved).
  struct FromCall {};
  template <class Make>
  DeserializeInfo(FromCall, std::int32_t bytesRead_, Make&& make)
      : value(std::forward<Make>(make)()), bytesRead(bytesRead_) {}

  // The mapped value with the same byte count, or nothing when the mapper throws.
  template <class Mapper>
  auto flatMapTry(Mapper&& mapper) const
      -> Functional::Option<DeserializeInfo<std::decay_t<std::invoke_result_t<Mapper, const A&>>>> {
    using B = std::decay_t<std::invoke_result_t<Mapper, const A&>>;
    try {
      return Functional::Option<DeserializeInfo<B>>(DeserializeInfo<B>(mapper(value), bytesRead));
    } catch (...) {
      return Functional::Option<DeserializeInfo<B>>();
    }
  }

  WREN_RECORD(DeserializeInfo, value, bytesRead)
};

namespace DeserializeInfoExts {

// Maps the value of a present result, keeping its byte count; nothing stays nothing.
template <class A, class Mapper>
auto map(const Functional::Option<DeserializeInfo<A>>& aOpt, Mapper&& mapper)
    -> Functional::Option<DeserializeInfo<std::decay_t<std::invoke_result_t<Mapper, const A&>>>> {
  using B = std::decay_t<std::invoke_result_t<Mapper, const A&>>;
  if (aOpt.isNone()) return Functional::Option<DeserializeInfo<B>>();
  const auto& info = aOpt.get();
  return Functional::Option<DeserializeInfo<B>>(DeserializeInfo<B>(mapper(info.value), info.bytesRead));
}

}  // namespace DeserializeInfoExts

}  // namespace com::quillbeam::WrenLib::Data::serialization
