#pragma once

// Collections: an int32 element count, then each element in the collection's iteration order.
//
// Reading checks the count against the bytes left before it asks for a builder of that size: an
// element takes at least one byte, so a count above the bytes after it cannot be read, and a corrupt
// count never makes the reader reserve more than the input could hold. A negative count reads no
// element; the builder decides what it means (array builders refuse it, list and set builders give
// the empty collection). Any element that cannot be read fails the whole collection.

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ICollectionBuilder.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

template <class A, class C>
class ICollectionSerializer final : public ISerializer<C> {
 public:
  explicit ICollectionSerializer(SerializerPtr<A> serializer_) : serializer(std::move(serializer_)) {}

  // One array for the whole collection, written in place: a rope of one array per element (and one per
  // field of each) cost many times the bytes themselves. The bytes are the same.
  ByteRope serialize(const C& c) const override {
    std::vector<byte> out;
    serializeInto(c, out);
    return ByteRope::a(std::move(out));
  }
  void serializeInto(const C& c, std::vector<byte>& out) const override {
    const auto count = static_cast<std::size_t>(std::distance(std::begin(c), std::end(c)));
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw std::length_error("more elements than an int32 count can hold");
    detail::appendLE(out, static_cast<std::uint32_t>(count));
    for (const A& a : c) serializer->serializeInto(a, out);
  }

  const SerializerPtr<A> serializer;
};

template <class A, class C>
class CollectionDeserializer final : public IDeserializer<C> {
 public:
  using Factory = typename Collection::CollectionBuilderKnownSizeFactory<A>::template Factory<C>;

  CollectionDeserializer(DeserializerPtr<A> deserializer_, Factory builderKnownSizeFactory_)
      : deserializer(std::move(deserializer_)),
        builderKnownSizeFactory(std::move(builderKnownSizeFactory_)) {}

  Functional::Option<DeserializeInfo<C>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    using R = Functional::Option<DeserializeInfo<C>>;
    try {
      const std::int64_t rem = detail::remaining(serialized, startIndex);
      if (rem < 4) return R();
      const auto count =
          static_cast<std::int32_t>(detail::readLE<std::uint32_t>(serialized.data() + startIndex));
      if (count > rem - 4) return R();
      auto builder = builderKnownSizeFactory(count);
      std::int64_t pos = static_cast<std::int64_t>(startIndex) + 4;
      for (std::int32_t i = 0; i < count; ++i) {
        auto e = deserializer->deserialize(serialized, static_cast<std::int32_t>(pos));
        if (e.isNone()) return R();
        auto info = std::move(e).get();
        if (!detail::staysInside(serialized, pos, info.bytesRead)) return R();
        pos += info.bytesRead;
        builder->add(std::move(info.value));
      }
      return R(DeserializeInfo<C>(builder->build(), static_cast<std::int32_t>(pos - startIndex)));
    } catch (...) {
      return R();
    }
  }

  const DeserializerPtr<A> deserializer;
  const Factory builderKnownSizeFactory;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
