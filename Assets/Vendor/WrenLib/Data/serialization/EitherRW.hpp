/*
 * Writes a two-way choice as a tag byte and then the payload of the side that is present, so that
 * the reader knows which inner reader-writer to use before it touches the payload. The inner
 * reader-writers never see the tag: they start one byte later and report their own bytes, and the
 * tag is added to the count here. When the chosen side cannot be read the whole value fails, and
 * the other side is not tried.
 */
#pragma once

// Either values: "l" (0x6C) followed by the left value, or "r" (0x72) followed by the right value.
// Any other first byte, or no byte, reads as nothing.

#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

class EitherRWTags {
 public:
  static constexpr byte DISCRIMINATOR_LEFT = 'l';
  static constexpr byte DISCRIMINATOR_RIGHT = 'r';
  static const ByteRope& DISCRIMINATOR_LEFT_ROPE() {
    // A local static is built on the first call, once even when threads race for it, so static
    // initialisers elsewhere can call this without finding it unbuilt.
    static const ByteRope r = ByteRope::a(std::vector<byte>{DISCRIMINATOR_LEFT});
    return r;
  }
  static const ByteRope& DISCRIMINATOR_RIGHT_ROPE() {
    static const ByteRope r = ByteRope::a(std::vector<byte>{DISCRIMINATOR_RIGHT});
    return r;
  }
};

template <class A, class B>
class EitherRW final : public ISerializedRW<Functional::Either<A, B>>, public EitherRWTags {
 public:
  using E = Functional::Either<A, B>;

  EitherRW(RW<A> aRW_, RW<B> bRW_) : aRW(std::move(aRW_)), bRW(std::move(bRW_)) {}

  ByteRope serialize(const E& e) const override {
    if (e.isLeft()) return detail::join(DISCRIMINATOR_LEFT_ROPE(), aRW->serialize(e.leftOrThrow()));
    return detail::join(DISCRIMINATOR_RIGHT_ROPE(), bRW->serialize(e.rightOrThrow()));
  }

  Functional::Option<DeserializeInfo<E>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    using R = Functional::Option<DeserializeInfo<E>>;
    if (detail::remaining(serialized, startIndex) < 1) return R();
    const byte tag = serialized[static_cast<std::size_t>(startIndex)];
    if (tag == DISCRIMINATOR_LEFT) {
      auto v = aRW->deserialize(serialized, startIndex + 1);
      if (v.isNone()) return R();
      // The count includes the tag: a left value of 4 bytes tagged at index 10 is read from 11 and
      // reported as 5, so the caller goes on at 15.
      return R(DeserializeInfo<E>(E::Left(v.get().value), v.get().bytesRead + 1));
    }
    if (tag == DISCRIMINATOR_RIGHT) {
      auto v = bRW->deserialize(serialized, startIndex + 1);
      if (v.isNone()) return R();
      return R(DeserializeInfo<E>(E::Right(v.get().value), v.get().bytesRead + 1));
    }
    return R();
  }

  // Neither pointer is checked before use, so both must be non-null.
  const RW<A> aRW;
  const RW<B> bRW;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
