// Bad input for every reader: each answers nothing (or, for texts, the repaired text), never throws,
// and never allocates more than the input could hold.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Assertions/RequirementFailedError.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"
#include "TestBytes.hpp"

namespace {

namespace ws = com::quillbeam::WrenLib::Data::serialization;
namespace wc = com::quillbeam::WrenLib::Collection;
namespace wsys = com::quillbeam::WrenLib::system;
namespace wf = com::quillbeam::WrenLib::Functional;
using serialization_test::fromHex;
using ws::SerializedRW;

// What a read gave: "nothing", or the value's description and the bytes it took.
using Reader = std::function<std::string(ws::ByteSpan, std::int32_t)>;

// Hides the value's type behind a function that returns text, so readers of different types fit in
// one table and a row can state its outcome as a string. A success is the description followed by
// the bytes taken, as in "True (1)".
template <class A, class Describe>
Reader reader(ws::RW<A> rw, Describe describe) {
  // The return type is spelled out because the two return statements have different types, a
  // string literal and a std::string, and the compiler could not deduce one from them.
  return [rw, describe](ws::ByteSpan s, std::int32_t start) -> std::string {
    const auto r = rw->deserialize(s, start);
    if (r.isNone()) return "nothing";
    return describe(r.get().value) + " (" + std::to_string(r.get().bytesRead) + ")";
  };
}
// For types that wf::text can describe. Types that need another description use the two-argument
// overload, as texts and textureFormat do.
template <class A>
Reader reader(ws::RW<A> rw) {
  return reader(rw, [](const A& a) { return wf::text(a); });
}
// Describes a collection by its number of elements, so the elements themselves need no text form.
// Counting through iterators works for vectors, lists and sets alike.
template <class C>
Reader collectionReader(ws::RW<C> rw) {
  return reader(rw,
                [](const C& c) { return std::to_string(std::distance(c.begin(), c.end())) + " elements"; });
}

// Rows are filled in by position, so the order of these fields is part of the table's layout.
struct BadRow {
  std::string name;
  Reader read;
  std::string bytes;
  // May be negative or beyond the end on purpose; the reader under test has to cope with it.
  std::int32_t start;
  std::string expected;
};

std::vector<BadRow> badRows() {
  const auto i32 = SerializedRW::integer();
  const auto text = SerializedRW::str();
  // The quotes mark where a text begins and ends. Expected strings are built with the same
  // function, so both sides are quoted alike.
  const auto raw = [](const std::string& s) { return "'" + s + "'"; };
  // The three UTF-8 bytes of U+FFFD. The count in an expected string is of input bytes, not of the
  // repaired text: c3 28 after its four-byte count gives 6, although the repaired text is itself
  // four bytes long.
  const auto fffd = std::string("\xEF\xBF\xBD");
  // Its combining function throws for a negative first part. The row that reads -1 and 1 expects
  // "nothing", so the exception has to be turned into a failed read. The two getters just complete
  // the signature, since the table does no writing.
  const auto picky = SerializedRW::and_(
      i32, i32,
      [](const std::int32_t& a, const std::int32_t& b) {
        if (a < 0) throw std::invalid_argument("negative");
        return a + b;
      },
      [](const std::int32_t& v) { return v; }, [](const std::int32_t&) { return 0; });
  // Claims to have read more bytes than the array holds.
  const auto liar = SerializedRW::lambda<std::int32_t>(
      [](const std::int32_t&) { return ws::ByteRope(); },
      [](ws::ByteSpan, std::int32_t) {
        // The row that uses this as an element supplies a count of 1 and one further byte, so a
        // claim of 100 reaches far past the end. The collection must check an element's claim
        // before moving its position by it.
        return wf::Option<ws::DeserializeInfo<std::int32_t>>(ws::DeserializeInfo<std::int32_t>(1, 100));
      });
  // Conversion can refuse a value whose bytes were read without trouble: 3 is a complete integer
  // but odd, so the whole read gives nothing.
  const auto evenOnly = SerializedRW::map(
      i32,
      [](const std::int32_t& v) {
        return v % 2 == 0 ? wf::Option<std::int32_t>(v) : wf::Option<std::int32_t>();
      },
      [](const std::int32_t& v) { return v; });

  // Negative counts do not have one common answer: array and immutableArray give nothing, while
  // immutableList and immutableHashSet read ff ff ff ff as an empty collection that took 4 bytes.
  // A change that unifies them breaks these rows. The count of 1000 is e8 03 with four bytes
  // behind it. In the text rows a cut-off sequence such as f0 9f 98 becomes one replacement
  // character, while each byte of ed a0 80 becomes its own, because ed cannot be followed by a0.
  return {
      // Truncated and out-of-range positions.
      {"integer, 3 bytes", reader(i32), "01 02 03", 0, "nothing"},
      {"integer, start past the end", reader(i32), "01 02 03 04", 5, "nothing"},
      {"integer, negative start", reader(i32), "01 02 03 04", -1, "nothing"},
      {"uInteger, 3 bytes", reader(SerializedRW::uInteger()), "01 02 03", 0, "nothing"},
      {"uShort, 1 byte", reader(SerializedRW::uShort()), "01", 0, "nothing"},
      {"lng, 7 bytes", reader(SerializedRW::lng()), "01 02 03 04 05 06 07", 0, "nothing"},
      {"uLong, 4 bytes left", reader(SerializedRW::uLong()), "01 02 03 04 05 06 07 08", 4, "nothing"},
      {"flt, 2 bytes", reader(SerializedRW::flt()), "00 00", 0, "nothing"},
      {"boolean, empty", reader(SerializedRW::boolean()), "", 0, "nothing"},
      {"boolean, any non-zero byte is true", reader(SerializedRW::boolean()), "07", 0, "True (1)"},
      {"byte_, at the end", reader(SerializedRW::byte_()), "01", 1, "nothing"},
      {"byte_, negative start", reader(SerializedRW::byte_()), "01", -2, "nothing"},
      {"guid, 15 bytes", reader(SerializedRW::guid()), "00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee", 0,
       "nothing"},
      {"vector2, 7 bytes", reader(SerializedRW::vector2()), "00 00 80 3f 00 00 00", 0, "nothing"},
      {"vector3, 11 bytes", reader(SerializedRW::vector3()), "00 00 80 3f 00 00 00 40 00 00 40", 0,
       "nothing"},
      {"color32, 3 bytes", reader(SerializedRW::color32()), "01 02 03", 0, "nothing"},
      {"Point2D, 7 bytes", reader(ws::ValueTypeRWs::point2DRW()), "01 00 00 00 ff ff ff", 0, "nothing"},
      {"Duration, 2 bytes", reader(ws::ValueTypeRWs::durationSerializedRW()), "dc 05", 0, "nothing"},
      // Counts.
      {"str, count beyond the bytes", reader(text, raw), "03 00 00 00 61 62", 0, "nothing"},
      {"str, huge count", reader(text, raw), "ff ff ff 7f 61", 0, "nothing"},
      {"str, negative count", reader(text, raw), "ff ff ff ff 61", 0, "nothing"},
      {"str, count cut short", reader(text, raw), "01 00 00", 0, "nothing"},
      {"byteArray, huge count", reader(SerializedRW::byteArray()), "ff ff ff 7f 00", 0, "nothing"},
      {"byteArray, negative count", reader(SerializedRW::byteArray()), "fe ff ff ff", 0, "nothing"},
      {"url, count beyond the bytes", reader(SerializedRW::url()), "09 00 00 00 68 74 74 70", 0, "nothing"},
      {"immutableArray, huge count", collectionReader(SerializedRW::immutableArray(i32)),
       "ff ff ff 7f 01 00 00 00", 0, "nothing"},
      {"immutableList, count of 1000 in 8 bytes",
       collectionReader(SerializedRW::immutableList(SerializedRW::byte_())), "e8 03 00 00 01 02 03 04", 0,
       "nothing"},
      {"immutableArray, second of three cut short", collectionReader(SerializedRW::immutableArray(i32)),
       "03 00 00 00 01 00 00 00 02 00", 0, "nothing"},
      {"immutableArray, element with a bad tag",
       collectionReader(SerializedRW::immutableArray(SerializedRW::opt(i32))), "02 00 00 00 6e 00", 0,
       "nothing"},
      {"collection, element claims bytes past the end", collectionReader(SerializedRW::immutableList(liar)),
       "01 00 00 00 00", 0, "nothing"},
      {"array, negative count", collectionReader(SerializedRW::array(i32)), "ff ff ff ff", 0, "nothing"},
      {"immutableArray, negative count", collectionReader(SerializedRW::immutableArray(i32)), "ff ff ff ff",
       0, "nothing"},
      {"immutableList, negative count", collectionReader(SerializedRW::immutableList(i32)), "ff ff ff ff", 0,
       "0 elements (4)"},
      {"immutableHashSet, negative count", collectionReader(SerializedRW::immutableHashSet(i32)),
       "ff ff ff ff", 0, "0 elements (4)"},
      // Tags.
      {"opt, tag 00", reader(SerializedRW::opt(i32)), "00 05 00 00 00", 0, "nothing"},
      {"opt, empty", reader(SerializedRW::opt(i32)), "", 0, "nothing"},
      {"opt, some without its value", reader(SerializedRW::opt(i32)), "73 05 00", 0, "nothing"},
      {"either, tag x", reader(SerializedRW::either(i32, text)), "78 01 00 00 00", 0, "nothing"},
      {"either, left without its value", reader(SerializedRW::either(i32, text)), "6c", 0, "nothing"},
      {"either, right without its value", reader(SerializedRW::either(i32, text)), "72 05 00 00 00 61", 0,
       "nothing"},
      // Values outside their type.
      {"dateTime, ticks past the last day", reader(SerializedRW::dateTime()), "ff ff ff ff ff ff ff 3f", 0,
       "nothing"},
      {"dateTime UTC, ticks past the last day", reader(SerializedRW::dateTime()), "ff ff ff ff ff ff ff 7f",
       0, "nothing"},
      {"dateTimeMillisTimestamp, past year 9999", reader(SerializedRW::dateTimeMillisTimestamp()),
       "ff ff ff ff ff ff ff 7f", 0, "nothing"},
      {"dateTimeMillisTimestamp, before year 1", reader(SerializedRW::dateTimeMillisTimestamp()),
       "00 00 00 00 00 00 00 80", 0, "nothing"},
      {"uri, not an absolute URI", reader(SerializedRW::uri()), "05 00 00 00 61 20 62 3a 63", 0, "nothing"},
      {"uri, malformed UTF-8", reader(SerializedRW::uri()), "04 00 00 00 61 3a c3 28", 0, "nothing"},
      {"textureFormat, code 6",
       reader(SerializedRW::textureFormat(),
              [](engine::TextureFormat f) { return std::string(engine::toString(f)); }),
       "06 00 00 00", 0, "nothing"},
      {"map, refused conversion", reader(evenOnly), "03 00 00 00", 0, "nothing"},
      {"and, mapper throws", reader(picky), "ff ff ff ff 01 00 00 00", 0, "nothing"},
      {"and, second part missing", reader(picky), "01 00 00 00 01", 0, "nothing"},
      {"tpl, second part missing", reader(SerializedRW::tpl(i32, text)), "01 00 00 00 02 00 00 00 61", 0,
       "nothing"},
      // Malformed UTF-8 reads as U+FFFD, one per maximal ill-formed subpart.
      {"str, bad continuation", reader(text, raw), "02 00 00 00 c3 28", 0, raw(fffd + "(") + " (6)"},
      {"str, stray continuation and overlong lead", reader(text, raw), "03 00 00 00 80 c0 af", 0,
       raw(fffd + fffd + fffd) + " (7)"},
      {"str, truncated four-byte sequence", reader(text, raw), "04 00 00 00 f0 9f 98 41", 0,
       raw(fffd + "A") + " (8)"},
      {"str, encoded surrogate", reader(text, raw), "03 00 00 00 ed a0 80", 0,
       raw(fffd + fffd + fffd) + " (7)"},
  };
}

// The limit is on the largest single request, not on the sum. It is low enough to notice a
// reservation for the count of 1000, which needs at least 1000 bytes even for one-byte elements,
// and it leaves room for short strings.
TEST(SerializedMalformedInput, EveryReaderAnswersItsFailureValueWithinTheInputsSize) {
  for (const auto& r : badRows()) {
    SCOPED_TRACE(r.name);
    // Decoded before the watch starts, so the test's own buffer is not measured.
    const auto bytes = fromHex(r.bytes);
    // Declared outside the block so the result can be compared after watching has stopped.
    std::string got;
    std::size_t largest;
    {
      // Construction resets the recorded maximum and starts recording; destruction stops it. The
      // inner block therefore confines the measurement to the read and its description, leaving
      // out the comparisons that follow.
      serialization_test::AllocationWatch watch;
      // If the read throws, this row fails and the loop goes on. got then stays empty, which
      // matches no expected text.
      EXPECT_NO_THROW(got = r.read(bytes, r.start));
      largest = watch.largest();
    }
    EXPECT_EQ(got, r.expected);
    // Error texts and the value's description aside, nothing near the counts' sizes is reserved.
    EXPECT_LT(largest, 512u);
  }
}

// Replaces the builder factory with one that records each size it is asked for, which shows
// directly whether the count was checked first. The list is declared before the reader, so it
// outlives the reference the factory holds to it.
TEST(SerializedMalformedInput, AnImpossibleCountIsRefusedBeforeABuilderIsAsked) {
  std::vector<int> sizesAsked;
  const auto rw = SerializedRW::collectionDeserializer<std::vector<std::int32_t>>(
      SerializedRW::integer(), [&sizesAsked](int n) {
        sizesAsked.push_back(n);
        return std::make_unique<wc::ArrayBuilder<std::int32_t>>(n);
      });
  // Five elements cannot fit in four bytes, whatever the elements are.
  EXPECT_TRUE(rw->deserialize(fromHex("05 00 00 00 01 00 00 00"), 0).isNone());
  // The largest positive count, 2147483647, with no bytes at all behind it.
  EXPECT_TRUE(rw->deserialize(fromHex("ff ff ff 7f"), 0).isNone());
  // Has to come before the successful read below, which adds an entry of its own.
  EXPECT_TRUE(sizesAsked.empty());
  // A count the bytes can hold does ask, with exactly that size.
  EXPECT_TRUE(rw->deserialize(fromHex("01 00 00 00 09 00 00 00"), 0).isSome());
  // One element and four bytes for it, so the factory is called once, with 1. The refused counts
  // have left nothing in the list.
  EXPECT_EQ(sizesAsked, std::vector<int>{1});
}

// Two bytes go in: c3, which needs a continuation byte, and "(". The first becomes ef bf bd and
// the second stays, giving four bytes and a count of 4. A count taken from the unrepaired text
// would be 2, and a reader would stop in the middle of the replacement character.
TEST(SerializedMalformedInput, TextWithMalformedUtf8IsWrittenRepairedSoItsCountMatches) {
  EXPECT_EQ(serialization_test::hex(serialization_test::bytesOf(SerializedRW::str(), std::string("\xC3("))),
            "04 00 00 00 ef bf bd 28");
}

// Uses the last millisecond before 1970, the closest whole-millisecond value on the refused side
// of the boundary.
TEST(SerializedMalformedInput, MillisTimestampRefusesToWriteBeforeTheEpoch) {
  // Written as try and catch so that the message can be checked as well as the type. An exception
  // of another type is not caught here and is reported by the test framework as a failure.
  try {
    SerializedRW::dateTimeMillisTimestamp()->serialize(
        wsys::DateTime(1969, 12, 31, 23, 59, 59, 999, wsys::DateTimeKind::Utc));
    // Reached only when serialize returns normally.
    FAIL() << "expected a requirement failure";
  } catch (const com::quillbeam::WrenLib::Assertions::RequirementFailedError& e) {
    EXPECT_STREQ(e.what(), "dateTime >= UNIX_EPOCH_START");
  }
}

}  // namespace
