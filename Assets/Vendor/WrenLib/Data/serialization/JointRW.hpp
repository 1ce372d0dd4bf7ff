/*
 * Joins two halves that were made apart into one object; nothing checks that they agree on the
 * byte layout, so whoever pairs them must.
 */
#pragma once

// A reader-writer made of a separate serializer and deserializer; each call is forwarded.

#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

template <class A>
class JointRW final : public ISerializedRW<A> {
 public:
  JointRW(SerializerPtr<A> serializer_, DeserializerPtr<A> deserializer_)
      : serializer(std::move(serializer_)), deserializer(std::move(deserializer_)) {}

  // Since serializeInto is not overridden, the inherited one runs: it builds this rope and copies
  // it to the buffer, whatever the serializer itself overrides.
  ByteRope serialize(const A& a) const override { return serializer->serialize(a); }
  Functional::Option<DeserializeInfo<A>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    return deserializer->deserialize(serialized, startIndex);
  }

  const SerializerPtr<A> serializer;
  const DeserializerPtr<A> deserializer;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
