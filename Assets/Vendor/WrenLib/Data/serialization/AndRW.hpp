#pragma once

// Records written as their parts back to back, taken apart with getters and rebuilt with a mapper.
// A read fails (nothing) when any part fails or anything on the way throws, the mapper included;
// it never yields a partial record.

#include <functional>
#include <utility>

#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/detail/PartRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

namespace detail {
// Moves `pos` past a part read at it; false when the part gave nothing or claims bytes outside the
// array.
template <class A>
bool advancePast(const Functional::Option<DeserializeInfo<A>>& part, ByteSpan s, std::int64_t& pos) {
  if (part.isNone() || !staysInside(s, pos, part.get().bytesRead)) return false;
  pos += part.get().bytesRead;
  return true;
}

// Reads one part at `pos`, advancing `pos`; false when the part gives nothing or claims bytes
// outside the array.
template <class A>
bool readPart(const PartRW<A>& rw, ByteSpan s, std::int64_t& pos,
              Functional::Option<DeserializeInfo<A>>& out) {
  out = rw.read(s, static_cast<std::int32_t>(pos));
  return advancePast(out, s, pos);
}

// Reads the next part at `pos` (only called while the parts before it succeeded).
template <class A>
Functional::Option<DeserializeInfo<A>> partAt(const PartRW<A>& rw, ByteSpan s, std::int64_t pos) {
  return rw.read(s, static_cast<std::int32_t>(pos));
}
}  // namespace detail

// The mapper and getters are kept as the callables given (no std::function): they are called once per
// field of every record.
template <class A1, class A2, class B, class Mapper, class GetA1, class GetA2>
class AndRW2 final : public ISerializedRW<B> {
 public:
  AndRW2(RW<A1> a1RW_, RW<A2> a2RW_, Mapper mapper_, GetA1 getA1_, GetA2 getA2_)
      : a1RW(std::move(a1RW_)),
        a2RW(std::move(a2RW_)),
        mapper(std::move(mapper_)),
        getA1(std::move(getA1_)),
        getA2(std::move(getA2_)) {}

  ByteRope serialize(const B& b) const override {
    return detail::join(a1RW->serialize(getA1(b)), a2RW->serialize(getA2(b)));
  }
  void serializeInto(const B& b, std::vector<byte>& out) const override {
    a1RW.write(getA1(b), out);
    a2RW.write(getA2(b), out);
  }

  Functional::Option<DeserializeInfo<B>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    using R = Functional::Option<DeserializeInfo<B>>;
    try {
      std::int64_t pos = startIndex;
      const auto a1 = detail::partAt(a1RW, serialized, pos);
      if (!detail::advancePast(a1, serialized, pos)) return R();
      const auto a2 = detail::partAt(a2RW, serialized, pos);
      if (!detail::advancePast(a2, serialized, pos)) return R();
      return R(std::in_place, typename DeserializeInfo<B>::FromCall{},
               static_cast<std::int32_t>(pos - startIndex),
               [&] { return mapper(a1.get().value, a2.get().value); });
    } catch (...) {
      return R();
    }
  }

  const detail::PartRW<A1> a1RW;
  const detail::PartRW<A2> a2RW;
  const Mapper mapper;
  const GetA1 getA1;
  const GetA2 getA2;
};

template <class A1, class A2, class A3, class A4, class B, class Mapper, class GetA1, class GetA2,
          class GetA3, class GetA4>
class AndRW4 final : public ISerializedRW<B> {
 public:
  AndRW4(RW<A1> a1RW_, RW<A2> a2RW_, RW<A3> a3RW_, RW<A4> a4RW_, Mapper mapper_, GetA1 getA1_, GetA2 getA2_,
         GetA3 getA3_, GetA4 getA4_)
      : a1RW(std::move(a1RW_)),
        a2RW(std::move(a2RW_)),
        a3RW(std::move(a3RW_)),
        a4RW(std::move(a4RW_)),
        mapper(std::move(mapper_)),
        getA1(std::move(getA1_)),
        getA2(std::move(getA2_)),
        getA3(std::move(getA3_)),
        getA4(std::move(getA4_)) {}

  ByteRope serialize(const B& b) const override {
    std::vector<ByteRope> parts;
    parts.reserve(4);
    parts.push_back(a1RW->serialize(getA1(b)));
    parts.push_back(a2RW->serialize(getA2(b)));
    parts.push_back(a3RW->serialize(getA3(b)));
    parts.push_back(a4RW->serialize(getA4(b)));
    return detail::join(std::move(parts));
  }
  void serializeInto(const B& b, std::vector<byte>& out) const override {
    a1RW.write(getA1(b), out);
    a2RW.write(getA2(b), out);
    a3RW.write(getA3(b), out);
    a4RW.write(getA4(b), out);
  }

  Functional::Option<DeserializeInfo<B>> deserialize(ByteSpan serialized,
                                                     std::int32_t startIndex) const override {
    using R = Functional::Option<DeserializeInfo<B>>;
    try {
      // Each part is made where it stays (no empty option assigned over), the next read only after
      // the one before succeeded.
      std::int64_t pos = startIndex;
      const auto a1 = detail::partAt(a1RW, serialized, pos);
      if (!detail::advancePast(a1, serialized, pos)) return R();
      const auto a2 = detail::partAt(a2RW, serialized, pos);
      if (!detail::advancePast(a2, serialized, pos)) return R();
      const auto a3 = detail::partAt(a3RW, serialized, pos);
      if (!detail::advancePast(a3, serialized, pos)) return R();
      const auto a4 = detail::partAt(a4RW, serialized, pos);
      if (!detail::advancePast(a4, serialized, pos)) return R();
      return R(std::in_place, typename DeserializeInfo<B>::FromCall{},
               static_cast<std::int32_t>(pos - startIndex),
               [&] { return mapper(a1.get().value, a2.get().value, a3.get().value, a4.get().value); });
    } catch (...) {
      return R();
    }
  }

  const detail::PartRW<A1> a1RW;
  const detail::PartRW<A2> a2RW;
  const detail::PartRW<A3> a3RW;
  const detail::PartRW<A4> a4RW;
  const Mapper mapper;
  const GetA1 getA1;
  const GetA2 getA2;
  const GetA3 getA3;
  const GetA4 getA4;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
