/*
 * Stores an optional value behind a tag byte, so absence costs one byte and needs no reserved
 * value of A. A read answers two nested options: the outer one tells whether the bytes could be
 * read, the inner one is the value itself.
 */
#pragma once

// Optional values: "n" (0x6E) for nothing; "s" (0x73) followed by the value. Any other first byte,
// or no byte, reads as nothing.

#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

class OptRWTags {
 public:
  // The tags are part of the stored format, so changing either makes data already written
  // unreadable.
  static constexpr byte DISCRIMINATOR_NONE = 'n';
  static constexpr byte DISCRIMINATOR_SOME = 's';
  // Shared single-byte ropes, made once.
  static const ByteRope& DISCRIMINATOR_NONE_ROPE() {
    static const ByteRope r = ByteRope::a(std::vector<byte>{DISCRIMINATOR_NONE});
    return r;
  }
  static const ByteRope& DISCRIMINATOR_SOME_ROPE() {
    static const ByteRope r = ByteRope::a(std::vector<byte>{DISCRIMINATOR_SOME});
    return r;
  }
};

template <class A>
class OptRW final : public ISerializedRW<Functional::Option<A>>, public OptRWTags {
 public:
  explicit OptRW(RW<A> rw_) : rw(std::move(rw_)) {}

  ByteRope serialize(const Functional::Option<A>& a) const override {
    if (a.isNone()) return DISCRIMINATOR_NONE_ROPE();
    return detail::join(DISCRIMINATOR_SOME_ROPE(), rw->serialize(a.get()));
  }

  Functional::Option<DeserializeInfo<Functional::Option<A>>> deserialize(
      ByteSpan serialized, std::int32_t startIndex) const override {
    using R = Functional::Option<DeserializeInfo<Functional::Option<A>>>;
    if (detail::remaining(serialized, startIndex) < 1) return R();
    const byte tag = serialized[static_cast<std::size_t>(startIndex)];
    // Absence is a successful read of one byte, not a failure, so the outer option is present.
    // Nested options stay distinct: "n" is an absent outer value, "sn" a present one that holds
    // nothing.
    if (tag == DISCRIMINATOR_NONE)
      return R(DeserializeInfo<Functional::Option<A>>(Functional::Option<A>(), 1));
    if (tag != DISCRIMINATOR_SOME) return R();
    auto v = rw->deserialize(serialized, startIndex + 1);
    if (v.isNone()) return R();
    auto& info = v.get();
    // One more for the tag: an int32 payload of 4 bytes is reported as 5.
    return R(DeserializeInfo<Functional::Option<A>>(Functional::Option<A>(info.value), info.bytesRead + 1));
  }

  const RW<A> rw;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
