/*
 * Lets a record write and read a part without a virtual call when its reader-writer is the
 * library's own. InlinePrimitive maps a C++ type to that class and to an unsigned wire type;
 * PartRW tests the actual object once, at construction, and write and read then branch on the
 * stored flag. The inline code must produce and accept the same bytes as the class it stands in
 * for, since data written by one path may be read by the other.
 */
#pragma once

// A record part's reader-writer as the record combinators hold it. Parts of the library's own primitive
// types (fixed formats, see PrimitiveRWs.hpp) are written and read here in line: a record of small fields
// would otherwise spend most of its time in one virtual call per field. Anything the inline code does not
// cover (non-ASCII text, other reader-writers) goes to the part's own reader-writer.

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/PrimitiveRWs.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"

namespace com::quillbeam::WrenLib::Data::serialization::detail {

// The library's primitive reader-writer of A (Own), and its wire type (Wire) for fixed-width numbers.
template <class A>
struct InlinePrimitive {
  // Types without a specialisation have no Own or Wire, so those names may be used only under an
  // `if constexpr` on known.
  static constexpr bool known = false;
};
template <>
struct InlinePrimitive<std::int32_t> {
  static constexpr bool known = true;
  using Own = intRW;
  using Wire = std::uint32_t;
  // The cast keeps the two's complement bits, so -2 becomes 0xFFFFFFFE and is written as FE FF FF
  // FF.
  static Wire toWire(std::int32_t v) { return static_cast<Wire>(v); }
  static std::int32_t fromWire(Wire v) { return static_cast<std::int32_t>(v); }
};
template <>
struct InlinePrimitive<std::uint32_t> {
  static constexpr bool known = true;
  using Own = uintRW;
  using Wire = std::uint32_t;
  static Wire toWire(std::uint32_t v) { return v; }
  static std::uint32_t fromWire(Wire v) { return v; }
};
template <>
struct InlinePrimitive<std::int64_t> {
  static constexpr bool known = true;
  using Own = longRW;
  using Wire = std::uint64_t;
  static Wire toWire(std::int64_t v) { return static_cast<Wire>(v); }
  static std::int64_t fromWire(Wire v) { return static_cast<std::int64_t>(v); }
};
template <>
struct InlinePrimitive<std::uint64_t> {
  static constexpr bool known = true;
  using Own = ulongRW;
  using Wire = std::uint64_t;
  static Wire toWire(std::uint64_t v) { return v; }
  static std::uint64_t fromWire(Wire v) { return v; }
};
template <>
struct InlinePrimitive<std::uint16_t> {
  static constexpr bool known = true;
  using Own = ushortRW;
  using Wire = std::uint16_t;
  static Wire toWire(std::uint16_t v) { return v; }
  static std::uint16_t fromWire(Wire v) { return v; }
};
template <>
struct InlinePrimitive<float> {
  static constexpr bool known = true;
  using Own = floatRW;
  using Wire = std::uint32_t;
  // Copies the bits rather than converting the number: 1.0f becomes 0x3F800000, written as 00 00
  // 80 3F.
  static Wire toWire(float v) { return std::bit_cast<Wire>(v); }
  static float fromWire(Wire v) { return std::bit_cast<float>(v); }
};
template <>
struct InlinePrimitive<bool> {
  static constexpr bool known = true;
  using Own = boolRW;
  using Wire = std::uint8_t;
  static Wire toWire(bool v) { return v ? 1 : 0; }
  // A byte of 2 reads as true and would be written back as 1, so a round trip keeps the value but
  // not always the byte.
  static bool fromWire(Wire v) { return v != 0; }
};
// Text has no Wire type or conversions, which is why write and read must test for std::string
// before their generic branch.
template <>
struct InlinePrimitive<std::string> {
  static constexpr bool known = true;
  using Own = stringRW;
};

// Combines all bytes with OR, so a high bit in one of them survives to the final test: 0x41 | 0xC3
// is 0xC3, not below 0x80. Empty text counts as ASCII.
inline bool isAscii(std::string_view s) {
  unsigned char any = 0;
  for (const char c : s) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

template <class A>
class PartRW {
 public:
  // The Own classes are final, so the cast succeeds only for exactly that class. An
  // RW<std::int32_t> made by map or lambda fails it and keeps its own format.
  explicit PartRW(RW<A> rw) : rw_(std::move(rw)) {
    if constexpr (InlinePrimitive<A>::known)
      inline_ = dynamic_cast<const typename InlinePrimitive<A>::Own*>(rw_.get()) != nullptr;
  }

  const RW<A>& rw() const { return rw_; }
  const ISerializedRW<A>* operator->() const { return rw_.get(); }

  // Appends to out and leaves the bytes already there alone. The size test keeps the length within
  // the int32 count.
  void write(const A& a, std::vector<byte>& out) const {
    if constexpr (std::is_same_v<A, std::string>) {
      // ASCII is valid UTF-8 as it stands; anything else may need repairing.
      if (inline_ && a.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) &&
          isAscii(a)) {
        // "hi" is written as 02 00 00 00 68 69.
        appendLE(out, static_cast<std::uint32_t>(a.size()));
        out.insert(out.end(), a.begin(), a.end());
        return;
      }
    } else if constexpr (InlinePrimitive<A>::known) {
      if (inline_) {
        appendLE(out, InlinePrimitive<A>::toWire(a));
        return;
      }
    }
    rw_->serializeInto(a, out);
  }

  Functional::Option<DeserializeInfo<A>> read(ByteSpan s, std::int32_t start) const {
    using R = Functional::Option<DeserializeInfo<A>>;
    if constexpr (std::is_same_v<A, std::string>) {
      if (inline_) {
        const std::int64_t rem = remaining(s, start);
        // A start outside the array gives -1 and fails here too, before the count is read.
        if (rem < 4) return R();
        const auto n = static_cast<std::int32_t>(readLE<std::uint32_t>(s.data() + start));
        // Comparing with rem - 4 avoids adding to an unchecked count. With 10 bytes left, a count
        // of 6 fits and 7 reads as nothing.
        if (n < 0 || n > rem - 4) return R();
        const std::string_view text(reinterpret_cast<const char*>(s.data() + start + 4),
                                    static_cast<std::size_t>(n));
        // The bytes read include the 4 of the count. Text that is not ASCII falls through, and the
        // part's own reader starts again from the same index.
        if (isAscii(text)) return R(std::in_place, std::in_place, 4 + n, text);
      }
    } else if constexpr (InlinePrimitive<A>::known) {
      if (inline_) {
        using P = InlinePrimitive<A>;
        using W = typename P::Wire;
        // The size is cast to a signed type so that -1 from remaining compares as smaller; as an
        // unsigned number it would pass the test.
        if (remaining(s, start) < static_cast<std::int64_t>(sizeof(W))) return R();
        return R(std::in_place, P::fromWire(readLE<W>(s.data() + start)),
                 static_cast<std::int32_t>(sizeof(W)));
      }
    }
    return rw_->deserialize(s, start);
  }

 private:
  RW<A> rw_;
  // Set only in the constructor; it stays false for types without a specialisation and for other
  // reader-writers.
  bool inline_ = false;
};

}  // namespace com::quillbeam::WrenLib::Data::serialization::detail
