// Every primitive and combinator of the binary format against the exact bytes it writes, read back
// at the start of the array and again from inside a larger buffer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"
#include "TestBytes.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace ws = com::quillbeam::WrenLib::Data::serialization;
namespace wc = com::quillbeam::WrenLib::Collection;
namespace wd = com::quillbeam::WrenLib::Data;
namespace wsys = com::quillbeam::WrenLib::system;
namespace wf = com::quillbeam::WrenLib::Functional;
using serialization_test::fromHex;
using serialization_test::hex;
using ws::SerializedRW;

// Stands in for a user-defined record in the row "and of four parts". The defaulted operator==
// compares all four fields, and row() relies on it because that row passes no comparison of its
// own.
struct Pilot {
  std::int32_t id;
  std::string name;
  bool active;
  std::uint8_t level;
  bool operator==(const Pilot&) const = default;
};

// One finished test case. The value's type survives only inside the readsBack closure, which is
// what lets rows for integers, dates and collections share one vector.
struct GoldenRow {
  std::string name;
  std::vector<std::uint8_t> written;
  // Lower-case byte pairs separated by single spaces, the form hex() gives, because the test
  // compares text with text.
  std::string expectedHex;
  // Whether reading at `start` gives back the written value, having taken `n` bytes.
  std::function<bool(ws::ByteSpan, std::int32_t, std::int32_t)> readsBack;
  // serializeInto's output appended to a buffer that held one 0xee byte.
  std::vector<std::uint8_t> appended;
};

// Does all the writing while the table is being built and leaves only the reading for later.
// Equality defaults to ==; a row whose type needs a different comparison passes it as the last
// argument. The value is taken by value, so string and vector rows are spelled with their full
// type to let A be deduced.
template <class A, class Eq = std::equal_to<>>
GoldenRow row(std::string name, const ws::RW<A>& rw, A value, std::string expectedHex, Eq eq = {}) {
  GoldenRow r{std::move(name), serialization_test::bytesOf(rw, value), std::move(expectedHex), {}, {}};
  // Captures copies of the reader-writer, the value and the comparison, because the closure is
  // called after row() has returned and its parameters are gone.
  r.readsBack = [rw, value, eq](ws::ByteSpan s, std::int32_t start, std::int32_t n) {
    auto got = rw->deserialize(s, start);
    // The isSome check comes first, so get() is not reached on a failed read. The byte count must
    // equal n itself and not start + n, since bytesRead measures the distance from the start
    // index.
    return got.isSome() && got.get().bytesRead == n && eq(got.get().value, value);
  };
  // The leading byte is a sentinel: a serializeInto that cleared the buffer or wrote from index 0
  // would destroy it.
  r.appended = {0xee};
  rw->serializeInto(value, r.appended);
  return r;
}

const auto sameElements = [](const auto& a, const auto& b) { return a.asVector() == b.asVector(); };
// Checks the kind as well as the ticks, since a reader that lost the kind would still produce the
// right ticks. In the table the UTC, unspecified and local rows share seven bytes and differ just
// in the last one: 48, 08 and 88.
const auto sameKindAndTicks = [](const wsys::DateTime& a, const wsys::DateTime& b) {
  return a.ticks() == b.ticks() && a.kind() == b.kind();
};

// A local date-time's binary form depends on the zone: pin it to UTC+2 for the table.
class GoldenBytes : public wren_test::HeadlessEngineTest {
 protected:
  // Has to run before goldenRows(), which writes the local date-time while building its row; the
  // test body calls it, so the fixture's order is enough. With 120 minutes, 02:00 local becomes
  // 00:00 UTC and yields the same ticks as the UTC row.
  void SetUp() override { wsys::LocalTimeZone::setFixedOffsetMinutes(120); }
};

// Builds the whole table, writing each value as it goes. The small reader-writers defined first
// exercise combinators that need functions supplied by the caller.
std::vector<GoldenRow> goldenRows() {
  using wsys::DateTime;
  using wsys::DateTimeKind;
  const auto i32 = SerializedRW::integer();
  const auto text = SerializedRW::str();

  // A hand-written format of one byte. The cast keeps the low eight bits, so a round trip holds
  // for 0 to 255; the row uses 42, which is 2a.
  const auto smallInt = SerializedRW::lambda<std::int32_t>(
      [](const std::int32_t& v) { return ws::ByteRope::a(std::vector<ws::byte>{static_cast<ws::byte>(v)}); },
      [](ws::ByteSpan s, std::int32_t start) {
        using R = wf::Option<ws::DeserializeInfo<std::int32_t>>;
        // A start equal to the size is refused too, because no byte is left there. A custom reader
        // has to make this check itself before indexing the span.
        if (start < 0 || static_cast<std::size_t>(start) >= s.size()) return R();
        return R(ws::DeserializeInfo<std::int32_t>(s[static_cast<std::size_t>(start)], 1));
      });
  // Joins a serializer and a deserializer that were made separately. They must agree on the
  // format: a four-byte count and then the elements, so {5} becomes 01 00 00 00 05 00 00 00.
  const auto joinedVector = SerializedRW::a<std::vector<std::int32_t>>(
      SerializedRW::collectionSerializer<std::vector<std::int32_t>>(i32),
      SerializedRW::collectionDeserializer<std::vector<std::int32_t>>(
          i32, wc::CollectionBuilderKnownSizeFactory<std::int32_t>::array()));
  // The two mappings must be inverses: milliseconds out when writing, a Duration built from them
  // when reading. 1500 is 0x5dc, stored low byte first as dc 05 00 00.
  const auto joinedMapped = SerializedRW::a<wd::Duration>(
      std::make_shared<const ws::MappedSerializer<std::int32_t, wd::Duration>>(
          i32, [](const wd::Duration& d) { return d.millis(); }),
      std::make_shared<const ws::MappedDeserializer<std::int32_t, wd::Duration>>(
          i32, [](const std::int32_t& ms) { return wf::Option<wd::Duration>(wd::Duration(ms)); }));
  // The order of the parts is the order of the bytes, and both the constructor's parameters and
  // the four getters must follow it. Pilot{2, "Zo", true, 9} takes 4 bytes for the id, 4 + 2 for
  // the text, then 1 for the flag and 1 for the level, 12 in all.
  const auto pilot = SerializedRW::and_(
      i32, text, SerializedRW::boolean(), SerializedRW::byte_(),
      [](const std::int32_t& id, const std::string& name, const bool& active, const ws::byte& level) {
        return Pilot{id, name, active, level};
      },
      [](const Pilot& p) { return p.id; }, [](const Pilot& p) { return p.name; },
      [](const Pilot& p) { return p.active; }, [](const Pilot& p) { return p.level; });
  // Stores twice the value and halves it on reading: 21 is written as 42, or 2a, and comes back as
  // 21. An odd stored number has no original, so the reading function answers an empty option.
  const auto evenOnly = SerializedRW::map(
      i32,
      [](const std::int32_t& v) {
        return v % 2 == 0 ? wf::Option<std::int32_t>(v / 2) : wf::Option<std::int32_t>();
      },
      [](const std::int32_t& v) { return v * 2; });
  // Exact float comparison is sound here because the components in the table are small whole
  // numbers, which a float holds without rounding.
  const auto vecEq = [](engine::Vector3 a, engine::Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  };
  const auto vec2Eq = [](engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; };

  // Numbers are stored low byte first, and texts and collections start with a four-byte count.
  // Text counts are in encoded bytes, so two characters of two and three bytes give 05. The uri
  // row expects the normalised text, with lower-case scheme and host and a closing slash: 14
  // bytes, hence 0e. An absent option is its tag alone, while a present one is the tag followed by
  // the value. The timestamp row is 1.5 seconds after the epoch, so 1500 milliseconds.
  return {
      row("integer 1", i32, 1, "01 00 00 00"),
      row("integer -1", i32, -1, "ff ff ff ff"),
      row("integer min", i32, INT32_MIN, "00 00 00 80"),
      row("uInteger", SerializedRW::uInteger(), 0xDEADBEEFu, "ef be ad de"),
      row("uShort", SerializedRW::uShort(), std::uint16_t{0x1234}, "34 12"),
      row("lng -2", SerializedRW::lng(), std::int64_t{-2}, "fe ff ff ff ff ff ff ff"),
      row("uLong", SerializedRW::uLong(), std::uint64_t{0x0102030405060708}, "08 07 06 05 04 03 02 01"),
      row("flt 1", SerializedRW::flt(), 1.0f, "00 00 80 3f"),
      row("flt -2.5", SerializedRW::flt(), -2.5f, "00 00 20 c0"),
      row("boolean true", SerializedRW::boolean(), true, "01"),
      row("boolean false", SerializedRW::boolean(), false, "00"),
      row("byte_", SerializedRW::byte_(), ws::byte{0xAB}, "ab"),
      row("str ab", text, std::string("ab"), "02 00 00 00 61 62"),
      row("str empty", text, std::string(), "00 00 00 00"),
      row("str counts UTF-8 bytes", text, std::string("\xC3\xA9\xE2\x82\xAC"), "05 00 00 00 c3 a9 e2 82 ac"),
      row("byteArray", SerializedRW::byteArray(), std::vector<ws::byte>{1, 2, 3}, "03 00 00 00 01 02 03"),
      row("byteArray empty", SerializedRW::byteArray(), std::vector<ws::byte>{}, "00 00 00 00"),
      row("guid", SerializedRW::guid(), wsys::Guid::parse("00112233-4455-6677-8899-aabbccddeeff"),
          "33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff"),
      row("dateTime UTC", SerializedRW::dateTime(), DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc),
          "00 40 e4 47 02 22 c1 48", sameKindAndTicks),
      row("dateTime unspecified", SerializedRW::dateTime(), DateTime(2000, 1, 1), "00 40 e4 47 02 22 c1 08",
          sameKindAndTicks),
      row("dateTime local stores UTC ticks", SerializedRW::dateTime(),
          DateTime(2000, 1, 1, 2, 0, 0, 0, DateTimeKind::Local), "00 40 e4 47 02 22 c1 88", sameKindAndTicks),
      row("dateTimeMillisTimestamp", SerializedRW::dateTimeMillisTimestamp(),
          DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc), "dc 05 00 00 00 00 00 00", sameKindAndTicks),
      row("vector2", SerializedRW::vector2(), engine::Vector2(1, -2), "00 00 80 3f 00 00 00 c0", vec2Eq),
      row("vector3", SerializedRW::vector3(), engine::Vector3(1, 2, 3), "00 00 80 3f 00 00 00 40 00 00 40 40",
          vecEq),
      row("url", SerializedRW::url(), wd::Url("http://a"), "08 00 00 00 68 74 74 70 3a 2f 2f 61"),
      row("uri in canonical text", SerializedRW::uri(), wsys::Uri("HTTP://Ex.com"),
          "0e 00 00 00 68 74 74 70 3a 2f 2f 65 78 2e 63 6f 6d 2f"),
      row("textureFormat", SerializedRW::textureFormat(), engine::TextureFormat::RGBA32, "04 00 00 00"),
      row("color32", SerializedRW::color32(), engine::Color32(1, 2, 3, 4), "01 02 03 04"),
      row("opt none", SerializedRW::opt(i32), wf::Option<std::int32_t>(), "6e"),
      row("opt some", SerializedRW::opt(i32), wf::Option<std::int32_t>(5), "73 05 00 00 00"),
      row("either left", SerializedRW::either(text, text), wf::Either<std::string, std::string>::Left("a"),
          "6c 01 00 00 00 61"),
      row("either right", SerializedRW::either(i32, text), wf::Either<std::int32_t, std::string>::Right("b"),
          "72 01 00 00 00 62"),
      row("tpl", SerializedRW::tpl(i32, SerializedRW::boolean()), Tpl<std::int32_t, bool>{7, true},
          "07 00 00 00 01"),
      row("and of four parts", pilot, Pilot{2, "Zo", true, 9}, "02 00 00 00 02 00 00 00 5a 6f 01 09"),
      row("map", evenOnly, 21, "2a 00 00 00"),
      row("lambda", smallInt, 42, "2a"),
      row("a of collection serializer and deserializer", joinedVector, std::vector<std::int32_t>{5},
          "01 00 00 00 05 00 00 00"),
      row("a of mapped serializer and deserializer", joinedMapped, wd::Duration(1500), "dc 05 00 00"),
      row("immutableArray", SerializedRW::immutableArray(i32), wc::ImmutableArray<std::int32_t>{1, 2, 3},
          "03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00", sameElements),
      row("immutableArray empty", SerializedRW::immutableArray(i32), wc::ImmutableArray<std::int32_t>{},
          "00 00 00 00", sameElements),
      row("immutableHashSet", SerializedRW::immutableHashSet(i32), wc::ImmutableHashSet<std::int32_t>{7},
          "01 00 00 00 07 00 00 00", [](const auto& a, const auto& b) { return a.SetEquals(b); }),
      row("immutableList", SerializedRW::immutableList(text), wc::ImmutableList<std::string>{"x"},
          "01 00 00 00 01 00 00 00 78", sameElements),
      row("array", SerializedRW::array(SerializedRW::boolean()), std::vector<bool>{true, false},
          "02 00 00 00 01 00"),
      row("nested collection of options", SerializedRW::immutableArray(SerializedRW::opt(i32)),
          wc::ImmutableArray<wf::Option<std::int32_t>>{wf::Option<std::int32_t>(1),
                                                       wf::Option<std::int32_t>()},
          "02 00 00 00 73 01 00 00 00 6e", sameElements),
      row("Duration", ws::ValueTypeRWs::durationSerializedRW(), wd::Duration(1500), "dc 05 00 00"),
      row("PathStr", ws::ValueTypeRWs::pathStrSerializedRW(),
          com::quillbeam::WrenLib::Filesystem::PathStr("a/b"), "03 00 00 00 61 2f 62"),
      row("BytePair", ws::ValueTypeRWs::bytePairRW(), wd::BytePair{1, 2}, "01 02"),
      row("Point2D", ws::ValueTypeRWs::point2DRW(), wd::Point2D(1, -1), "01 00 00 00 ff ff ff ff"),
  };
}

TEST_F(GoldenBytes, EveryReaderWriterWritesItsBytesAndReadsThemBack) {
  // The loop keeps the returned table alive until it ends. All rows are built before the first
  // check, so a writer that throws ends the test with no row compared.
  for (const auto& r : goldenRows()) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(hex(r.written), r.expectedHex);
    // Writing into a buffer gives the same bytes after what the buffer held.
    ASSERT_FALSE(r.appended.empty());
    // The non-empty check above guards both front() and the begin() + 1 below.
    EXPECT_EQ(r.appended.front(), 0xee);
    EXPECT_EQ(hex(std::vector<std::uint8_t>(r.appended.begin() + 1, r.appended.end())), r.expectedHex);
    const auto n = static_cast<std::int32_t>(r.written.size());
    EXPECT_TRUE(r.readsBack(r.written, 0, n));
    // Inside a larger buffer: the count is from the start index and the bytes around are left alone.
    std::vector<std::uint8_t> framed = fromHex("ee ee ee");
    // For a four-byte integer the frame is 3 + 4 + 1 = 8 bytes, read from index 3 with an expected
    // count of still 4. A reader that ignored the start index would take in the leading ee bytes.
    framed.insert(framed.end(), r.written.begin(), r.written.end());
    // The trailing byte catches a reader that takes everything up to the end of the array instead
    // of stopping where its value stops.
    framed.push_back(0xdd);
    EXPECT_TRUE(r.readsBack(framed, 3, n));
  }
}

// From index 1 the four zero bytes are a count of 0, and the content would begin at index 5, which
// equals the array's size. That position must be accepted for an empty value. The leading 05
// exposes a reader that ignores the start: it would see a count of 5 with one byte left.
TEST_F(GoldenBytes, ReadingAtTheVeryEndGivesEmptyCountedValues) {
  const auto bytes = fromHex("05 00 00 00 00");
  const auto s = SerializedRW::str()->deserialize(bytes, 1);
  ASSERT_TRUE(s.isSome());
  EXPECT_EQ(s.get().value, "");
  // Four bytes for the count and none for content; the skipped first byte is not included.
  EXPECT_EQ(s.get().bytesRead, 4);
  const auto a = SerializedRW::byteArray()->deserialize(bytes, 1);
  ASSERT_TRUE(a.isSome());
  EXPECT_TRUE(a.get().value.empty());
}

// Each tag is a single byte, and the four differ from one another, so an option's tag cannot be
// mistaken for an either's.
TEST_F(GoldenBytes, TagRopesAreSingleSharedBytes) {
  EXPECT_EQ(hex(ws::OptRWTags::DISCRIMINATOR_NONE_ROPE().toArray()), "6e");
  EXPECT_EQ(hex(ws::OptRWTags::DISCRIMINATOR_SOME_ROPE().toArray()), "73");
  EXPECT_EQ(hex(ws::EitherRWTags::DISCRIMINATOR_LEFT_ROPE().toArray()), "6c");
  EXPECT_EQ(hex(ws::EitherRWTags::DISCRIMINATOR_RIGHT_ROPE().toArray()), "72");
  // Writing a present option reuses the shared tag array rather than copying a new one.
  const auto rope = SerializedRW::opt(SerializedRW::integer())->serialize(wf::Option<std::int32_t>(1));
  EXPECT_EQ(rope.first, ws::OptRWTags::DISCRIMINATOR_SOME_ROPE().first);
}

}  // namespace
