#pragma once

// Reader-writers of the library's binary format: a serializer turns a value into a rope of bytes, a
// deserializer reads one back from a byte array at a start index and answers the value with the
// number of bytes it took, or nothing when the bytes do not hold a value of the type. Readers never
// throw for bad input.
//
// Reader-writers are immutable and shared: they are held as shared pointers to const.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Rope.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/DeserializeInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

using byte = std::uint8_t;
using ByteRope = Collection::Rope<byte>;
// The bytes a reader reads from: any contiguous byte array (a vector, an array, part of a buffer).
using ByteSpan = std::span<const byte>;

template <class A>
class ISerializer {
 public:
  using value_type = A;
  virtual ~ISerializer() = default;
  virtual ByteRope serialize(const A& a) const = 0;
  // Appends the bytes serialize gives to `out`, without building a rope; writers that can write
  // straight into the buffer override it. When it throws, `out` may hold part of the value.
  virtual void serializeInto(const A& a, std::vector<byte>& out) const {
    const ByteRope rope = serialize(a);
    out.insert(out.end(), rope.first.begin(), rope.first.end());
    for (const auto& arr : rope.rest) out.insert(out.end(), arr.begin(), arr.end());
  }
};

template <class A>
class IDeserializer {
 public:
  using value_type = A;
  virtual ~IDeserializer() = default;
  virtual Functional::Option<DeserializeInfo<A>> deserialize(ByteSpan serialized,
                                                             std::int32_t startIndex) const = 0;
};

template <class A>
class ISerializedRW : public ISerializer<A>, public IDeserializer<A> {
 public:
  using value_type = A;
};

template <class A>
using SerializerPtr = std::shared_ptr<const ISerializer<A>>;
template <class A>
using DeserializerPtr = std::shared_ptr<const IDeserializer<A>>;
template <class A>
using RW = std::shared_ptr<const ISerializedRW<A>>;

template <class A>
using Serialize = std::function<ByteRope(const A&)>;
template <class A>
using Deserialize = std::function<Functional::Option<A>(ByteSpan, std::int32_t)>;

}  // namespace com::quillbeam::WrenLib::Data::serialization
