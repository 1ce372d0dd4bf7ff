/*
 * Lets one type borrow the byte layout of another, so no new format is needed for it. Writing
 * converts first and then hands the result to the inner writer; reading runs the inner reader
 * first and passes its answer through convertRead, which both reading classes share. The bytes are
 * wholly those of A, so A alone decides their number.
 */
#pragma once

// Reader-writers of a value B stored as a value A: writing converts B to A (always possible),
// reading converts A to B (which may refuse: nothing). A conversion that throws is not caught here;
// an enclosing `and`, collection or primitive reader turns it into nothing.

#include <functional>
#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

namespace detail {
// Keeps the byte count of the inner read, because converting changes the value and not the bytes
// consumed: an int32 turned into some other type still reports 4.
template <class A, class B>
Functional::Option<DeserializeInfo<B>> convertRead(
    const Functional::Option<DeserializeInfo<A>>& read,
    const std::function<Functional::Option<B>(const A&)>& convert) {
  if (read.isNone()) return Functional::Option<DeserializeInfo<B>>();
  const auto& info = read.get();
  // Reached only with a value that was read, so the conversion need not handle a failed read. Its
  // refusal looks the same to the caller as bad bytes.
  auto b = convert(info.value);
  if (b.isNone()) return Functional::Option<DeserializeInfo<B>>();
  return Functional::Option<DeserializeInfo<B>>(DeserializeInfo<B>(std::move(b).get(), info.bytesRead));
}
}  // namespace detail

// The two conversions should undo each other. A value whose stored form deserializeConversion
// refuses can still be written, but it will not read back.
template <class A, class B>
class MappedRW final : public ISerializedRW<B> {
 public:
  MappedRW(RW<A> aRW_, std::function<A(const B&)> serializeConversion_,
           std::function<Functional::Option<B>(const A&)> deserializeConversion_)
      : aRW(std::move(aRW_)),
        serializeConversion(std::move(serializeConversion_)),
        deserializeConversion(std::move(deserializeConversion_)) {}

  ByteRope serialize(const B& b) const override { return aRW->serialize(serializeConversion(b)); }
  Functional::Option<DeserializeInfo<B>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    return detail::convertRead(aRW->deserialize(serialized, startIndex), deserializeConversion);
  }

  const RW<A> aRW;
  const std::function<A(const B&)> serializeConversion;
  const std::function<Functional::Option<B>(const A&)> deserializeConversion;
};

// The write-only form, for when there is no conversion from A back to B to supply.
template <class A, class B>
class MappedSerializer final : public ISerializer<B> {
 public:
  MappedSerializer(SerializerPtr<A> aSerializer_, std::function<A(const B&)> mapper_)
      : aSerializer(std::move(aSerializer_)), mapper(std::move(mapper_)) {}

  ByteRope serialize(const B& b) const override { return aSerializer->serialize(mapper(b)); }

  const SerializerPtr<A> aSerializer;
  const std::function<A(const B&)> mapper;
};

// The read-only form; it follows the same rules for refusal and byte count as MappedRW.
template <class A, class B>
class MappedDeserializer final : public IDeserializer<B> {
 public:
  MappedDeserializer(DeserializerPtr<A> aDeserializer_,
                     std::function<Functional::Option<B>(const A&)> mapper_)
      : aDeserializer(std::move(aDeserializer_)), mapper(std::move(mapper_)) {}

  Functional::Option<DeserializeInfo<B>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    return detail::convertRead(aDeserializer->deserialize(serialized, startIndex), mapper);
  }

  const DeserializerPtr<A> aDeserializer;
  const std::function<Functional::Option<B>(const A&)> mapper;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
