/*
 * Converts primitive values to and from a little-endian binary layout: fixed-width fields for
 * numbers, dates and ids, and a 4-byte count before text and byte arrays. Writing gives either a
 * new rope or, through serializeInto, bytes at the end of the caller's buffer, and both must
 * produce the same bytes. For most types reading also has two routes: tryDeserialize throws when
 * bytes are short, while deserialize tests the length itself and answers nothing without the cost
 * of an exception. A change to a layout therefore has to be made in all of a type's methods
 * together.
 */
#include "Assets/Vendor/WrenLib/Data/serialization/PrimitiveRWs.hpp"

#include <fmt/format.h>

#include <bit>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "Assets/Vendor/WrenLib/Data/serialization/detail/Bytes.hpp"
#include "Assets/Vendor/WrenLib/Extensions/DateTimeExts.hpp"
#include "engine/text/Utf8.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

namespace {

using detail::readLE;
using detail::ropeOf;

// The start of `n` readable bytes at `start`; throws when fewer remain.
const byte* need(ByteSpan s, std::int32_t start, std::int64_t n) {
  // Measured before the pointer is formed, since data() + start is only valid inside the array.
  const std::int64_t rem = detail::remaining(s, start);
  if (rem < n)
    throw std::out_of_range(
        fmt::format("need {0} bytes at index {1}, the array holds {2}", n, start, s.size()));
  // The pointer borrows from the span, so it must not outlive the array behind it.
  return s.data() + start;
}

// U sets both the number of bytes demanded and the number decoded, so the two cannot drift apart:
// a std::uint16_t needs 2 bytes, a std::uint64_t 8.
template <class U>
U readAt(ByteSpan s, std::int32_t start) {
  return readLE<U>(need(s, start, sizeof(U)));
}

// The count n of a counted field, or nothing when the count is negative
// or more than the bytes after it. Checked before anything is allocated for the bytes.
Functional::Option<std::int32_t> countedLength(ByteSpan s, std::int32_t start) {
  const std::int64_t rem = detail::remaining(s, start);
  if (rem < 4) return Functional::Option<std::int32_t>();
  // The cast back to signed is what exposes a bad count: FF FF FF FF becomes -1 and is refused
  // below.
  const auto n = static_cast<std::int32_t>(readLE<std::uint32_t>(s.data() + start));
  // The count's own 4 bytes are taken off first: with 10 bytes left a count of 6 passes and 7 does
  // not. Zero is a valid count and gives an empty field.
  if (n < 0 || n > rem - 4) return Functional::Option<std::int32_t>();
  return Functional::Option<std::int32_t>(n);
}

// Keeps a size from being written that the reader would refuse: 2147483648 still fits the unsigned
// field but would read back as a negative count.
void checkCount(std::string_view bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("more bytes than an int32 count can hold");
}

// The count and the bytes, appended; nothing is written when the count does not fit.
void appendCounted(std::string_view bytes, std::vector<byte>& out) {
  checkCount(bytes);
  detail::appendLE(out, static_cast<std::uint32_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// Allocates the final size once and fills it in place: 3 bytes of content give 7 in all, 03 00 00
// 00 and then the content.
ByteRope counted(std::string_view bytes) {
  checkCount(bytes);
  std::vector<byte> out(4 + bytes.size());
  detail::writeLE(out.data(), static_cast<std::uint32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), out.begin() + 4);
  return ByteRope::a(std::move(out));
}

// A fixed-width little-endian field as T, or nothing when fewer bytes remain.
template <class T, class U, class Conv>
Functional::Option<DeserializeInfo<T>> readFixed(ByteSpan s, std::int32_t start, Conv conv) {
  // The cast keeps the comparison signed; against a plain sizeof, a negative remainder would turn
  // into a huge unsigned number and pass.
  if (detail::remaining(s, start) < static_cast<std::int64_t>(sizeof(U))) return {};
  // Nothing catches an exception from conv, so it should be a conversion that cannot fail, like
  // the casts and comparisons passed in this code.
  return Functional::Option<DeserializeInfo<T>>(std::in_place, conv(readLE<U>(s.data() + start)),
                                                static_cast<std::int32_t>(sizeof(U)));
}

// For types where a plain cast restores the value: the bits FF FF FF FF read as std::int32_t give
// -1.
template <class T, class U>
Functional::Option<DeserializeInfo<T>> readFixed(ByteSpan s, std::int32_t start) {
  return readFixed<T, U>(s, start, [](U v) { return static_cast<T>(v); });
}

}  // namespace

// Invalid UTF-8 is repaired, not refused. The repair comes before the counting, so the count
// matches the bytes written and not the size of the argument.
ByteRope stringRW::serialize(const std::string& a) const {
  if (engine::Utf8::isValid(a)) return counted(a);
  return counted(engine::Utf8::sanitize(a));
}

// Must make the same choice as serialize, or the two ways of writing would give different bytes
// for the same text.
void stringRW::serializeInto(const std::string& a, std::vector<byte>& out) const {
  if (engine::Utf8::isValid(a)) {
    appendCounted(a, out);
  } else {
    appendCounted(engine::Utf8::sanitize(a), out);
  }
}

// Sanitises without testing first, so it agrees with deserialize as long as sanitize leaves valid
// text unchanged.
DeserializeInfo<std::string> stringRW::tryDeserialize(ByteSpan serialized, std::int32_t startIndex) const {
  const auto n = countedLength(serialized, startIndex);
  if (n.isNone()) throw std::out_of_range(fmt::format("no counted text at index {0}", startIndex));
  const std::int32_t len = n.unsafeGetValue();
  const auto* p = reinterpret_cast<const char*>(serialized.data() + startIndex + 4);
  // The byte count comes from the stored length, not from the repaired text, whose size may
  // differ; otherwise the next field would be read from the wrong place. A stored length of 5
  // reports 9.
  return DeserializeInfo<std::string>(
      engine::Utf8::sanitize(std::string_view(p, static_cast<std::size_t>(len))), 4 + len);
}

// Valid text takes the short way: the first in_place builds the result inside the option, the
// second builds the string inside that result from the view.
Functional::Option<DeserializeInfo<std::string>> stringRW::deserialize(ByteSpan serialized,
                                                                       std::int32_t startIndex) const {
  using R = Functional::Option<DeserializeInfo<std::string>>;
  const auto n = countedLength(serialized, startIndex);
  if (n.isNone()) return R();
  const std::int32_t len = n.unsafeGetValue();
  // Only a view of the input, so the text can be tested before a string is allocated.
  const std::string_view text(reinterpret_cast<const char*>(serialized.data() + startIndex + 4),
                              static_cast<std::size_t>(len));
  // Checked first, then built once, straight in the result.
  if (engine::Utf8::isValid(text)) return R(std::in_place, std::in_place, 4 + len, text);
  return R(std::in_place, engine::Utf8::sanitize(text), 4 + len);
}

// The unsigned cast keeps the bit pattern, so negative numbers survive: -2 is written as FE FF FF
// FF.
ByteRope intRW::serialize(const std::int32_t& a) const {
  return ropeOf(static_cast<std::uint32_t>(a));
}
void intRW::serializeInto(const std::int32_t& a, std::vector<byte>& out) const {
  detail::appendLE(out, static_cast<std::uint32_t>(a));
}
DeserializeInfo<std::int32_t> intRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<std::int32_t>(static_cast<std::int32_t>(readAt<std::uint32_t>(s, i)), 4);
}
// Tests the length rather than throwing, and must accept the same input as tryDeserialize.
Functional::Option<DeserializeInfo<std::int32_t>> intRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<std::int32_t, std::uint32_t>(s, i);
}

ByteRope uintRW::serialize(const std::uint32_t& a) const {
  return ropeOf(a);
}
void uintRW::serializeInto(const std::uint32_t& a, std::vector<byte>& out) const {
  detail::appendLE(out, a);
}
DeserializeInfo<std::uint32_t> uintRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<std::uint32_t>(readAt<std::uint32_t>(s, i), 4);
}
Functional::Option<DeserializeInfo<std::uint32_t>> uintRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<std::uint32_t, std::uint32_t>(s, i);
}

ByteRope ulongRW::serialize(const std::uint64_t& a) const {
  return ropeOf(a);
}
void ulongRW::serializeInto(const std::uint64_t& a, std::vector<byte>& out) const {
  detail::appendLE(out, a);
}
DeserializeInfo<std::uint64_t> ulongRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<std::uint64_t>(readAt<std::uint64_t>(s, i), 8);
}
Functional::Option<DeserializeInfo<std::uint64_t>> ulongRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<std::uint64_t, std::uint64_t>(s, i);
}

// Two bytes, low one first: 258 is written as 02 01.
ByteRope ushortRW::serialize(const std::uint16_t& a) const {
  return ropeOf(a);
}
void ushortRW::serializeInto(const std::uint16_t& a, std::vector<byte>& out) const {
  detail::appendLE(out, a);
}
DeserializeInfo<std::uint16_t> ushortRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<std::uint16_t>(readAt<std::uint16_t>(s, i), 2);
}
Functional::Option<DeserializeInfo<std::uint16_t>> ushortRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<std::uint16_t, std::uint16_t>(s, i);
}

ByteRope boolRW::serialize(const bool& a) const {
  return ByteRope::a(std::vector<byte>{a ? byte{1} : byte{0}});
}
void boolRW::serializeInto(const bool& a, std::vector<byte>& out) const {
  out.push_back(a ? byte{1} : byte{0});
}
// Any byte but zero is true, so a stored 2 reads as true and would be written back as 1.
DeserializeInfo<bool> boolRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<bool>(readAt<std::uint8_t>(s, i) != 0, 1);
}
Functional::Option<DeserializeInfo<bool>> boolRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<bool, std::uint8_t>(s, i, [](std::uint8_t v) { return v != 0; });
}

// Stores the bits, not the numeric value; a numeric cast would turn 1.5 into 1. Negative zero
// keeps its sign, and 1.0 is written as 00 00 80 3F.
ByteRope floatRW::serialize(const float& a) const {
  return ropeOf(std::bit_cast<std::uint32_t>(a));
}
void floatRW::serializeInto(const float& a, std::vector<byte>& out) const {
  detail::appendLE(out, std::bit_cast<std::uint32_t>(a));
}
DeserializeInfo<float> floatRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<float>(std::bit_cast<float>(readAt<std::uint32_t>(s, i)), 4);
}
Functional::Option<DeserializeInfo<float>> floatRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<float, std::uint32_t>(s, i, [](std::uint32_t v) { return std::bit_cast<float>(v); });
}

// Same bit-preserving cast as for the 32-bit integer, over 8 bytes.
ByteRope longRW::serialize(const std::int64_t& a) const {
  return ropeOf(static_cast<std::uint64_t>(a));
}
void longRW::serializeInto(const std::int64_t& a, std::vector<byte>& out) const {
  detail::appendLE(out, static_cast<std::uint64_t>(a));
}
DeserializeInfo<std::int64_t> longRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  return DeserializeInfo<std::int64_t>(static_cast<std::int64_t>(readAt<std::uint64_t>(s, i)), 8);
}
Functional::Option<DeserializeInfo<std::int64_t>> longRW::deserialize(ByteSpan s, std::int32_t i) const {
  return readFixed<std::int64_t, std::uint64_t>(s, i);
}

// This field and the millisecond one below both take 8 bytes with no tag, so a reader cannot tell
// them apart: a date must be read by the same class that wrote it.
ByteRope DateTimeRW::serialize(const system::DateTime& a) const {
  return ropeOf(static_cast<std::uint64_t>(a.toBinary()));
}
DeserializeInfo<system::DateTime> DateTimeRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  // fromBinary throws for ticks outside the date-time range.
  return DeserializeInfo<system::DateTime>(
      system::DateTime::fromBinary(static_cast<std::int64_t>(readAt<std::uint64_t>(s, i))), 8);
}

// The time is stored as a whole number of milliseconds, so finer parts of it do not survive a
// round trip.
ByteRope DateTimeMillisTimestampRW::serialize(const system::DateTime& a) const {
  return ropeOf(static_cast<std::uint64_t>(Extensions::DateTimeExts::toUnixTimestampInMilliseconds(a)));
}
DeserializeInfo<system::DateTime> DateTimeMillisTimestampRW::tryDeserialize(ByteSpan s,
                                                                            std::int32_t i) const {
  // Back to signed before converting, so that a time before the Unix epoch, a negative count, is
  // not taken for a huge positive one.
  const auto millis = static_cast<std::int64_t>(readAt<std::uint64_t>(s, i));
  return DeserializeInfo<system::DateTime>(Extensions::DateTimeExts::fromUnixTimestampInMilliseconds(millis),
                                           8);
}

// The width is fixed, so no count is written. The byte order is whatever toByteArray gives, and
// fromByteArray has to read that same order.
ByteRope GuidRW::serialize(const system::Guid& a) const {
  const auto& b = a.toByteArray();
  return ByteRope::a(std::vector<byte>(b.begin(), b.end()));
}
DeserializeInfo<system::Guid> GuidRW::tryDeserialize(ByteSpan s, std::int32_t i) const {
  // The length must be tested here, because a span built from a pointer and a size checks nothing
  // itself.
  const byte* p = need(s, i, 16);
  return DeserializeInfo<system::Guid>(system::Guid::fromByteArray(ByteSpan(p, 16)), 16);
}

ByteRope byteRW::serialize(const byte& a) const {
  return ByteRope::a(std::vector<byte>{a});
}
void byteRW::serializeInto(const byte& a, std::vector<byte>& out) const {
  out.push_back(a);
}
Functional::Option<DeserializeInfo<byte>> byteRW::deserialize(ByteSpan s, std::int32_t i) const {
  // Has to come before the indexing below, as a span's operator[] does not report an index out of
  // range.
  if (detail::remaining(s, i) < 1) return Functional::Option<DeserializeInfo<byte>>();
  return Functional::Option<DeserializeInfo<byte>>(DeserializeInfo<byte>(s[static_cast<std::size_t>(i)], 1));
}

// The view serves only to share the counted layout with text; no UTF-8 test is made, so any byte
// value is kept as it is. An empty vector gives just the four zero bytes of its count.
ByteRope byteArrayRW::serialize(const std::vector<byte>& a) const {
  return counted(std::string_view(reinterpret_cast<const char*>(a.data()), a.size()));
}
void byteArrayRW::serializeInto(const std::vector<byte>& a, std::vector<byte>& out) const {
  appendCounted(std::string_view(reinterpret_cast<const char*>(a.data()), a.size()), out);
}
Functional::Option<DeserializeInfo<std::vector<byte>>> byteArrayRW::deserialize(ByteSpan s,
                                                                                std::int32_t i) const {
  using R = Functional::Option<DeserializeInfo<std::vector<byte>>>;
  const auto n = countedLength(s, i);
  if (n.isNone()) return R();
  const std::int32_t len = n.unsafeGetValue();
  const auto* p = s.data() + i + 4;
  // The bytes are copied, so the result does not depend on the input array afterwards. A count of
  // 3 reports 7 bytes read; a count of 0 gives an empty vector and 4, which is not the same as
  // nothing.
  return R(DeserializeInfo<std::vector<byte>>(std::vector<byte>(p, p + len), 4 + len));
}

}  // namespace com::quillbeam::WrenLib::Data::serialization
