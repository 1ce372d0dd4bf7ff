// The value types behind the binary format's date-time, GUID and URI forms: the 64-bit date-time
// form across time zones, and the text forms they are parsed from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/DateTimeExts.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/System/FormatException.hpp"
#include "Assets/Vendor/WrenLib/System/Guid.hpp"
#include "Assets/Vendor/WrenLib/System/Uri.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace wsys = com::quillbeam::WrenLib::system;
namespace dte = com::quillbeam::WrenLib::Extensions::DateTimeExts;
using wsys::DateTime;
using wsys::DateTimeKind;

// The local offset is a static setting, so tests that depend on it set the zone before converting
// anything; 120 means two hours east of UTC.
class StoredForms : public wren_test::HeadlessEngineTest {
 protected:
  static void zone(int minutes) { wsys::LocalTimeZone::setFixedOffsetMinutes(minutes); }
};

// The top two bits hold the kind and the rest hold ticks: the UTC row is the plain tick count plus
// 0x4000000000000000. Local times are stored as UTC ticks plus 0x8000000000000000, so 02:00 at
// +02:00 gets the ticks of midnight and reads back as 19:00 the day before at -05:00.
TEST_F(StoredForms, DateTimeBinaryFormKeepsTheInstantOfLocalTimesAcrossZones) {
  struct Row {
    std::string name;
    DateTime value;
    int writeZone;
    std::uint64_t binary;
    int readZone;
    std::string readBack;
  };
  // Ticks of 2000-01-01T00:00 are 0x08C1220247E44000; one hour is 36'000'000'000 ticks.
  zone(120);
  // In the last row 01:00 at +02:00 lies an hour before tick zero. The negative count wraps within
  // the lower 62 bits, and reading has to undo the wrap to get back to 01:00.
  const std::vector<Row> rows = {
      {"UTC keeps its ticks", DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 120, 0x48C1220247E44000,
       -300, "2000-01-01T00:00:00Z"},
      {"unspecified keeps its ticks", DateTime(2000, 1, 1), 120, 0x08C1220247E44000, -300,
       "2000-01-01T00:00:00"},
      {"last tick", DateTime(DateTime::MaxTicks), 0, 0x2BCA2875F4373FFF, 0, "9999-12-31T23:59:59.9999999"},
      {"local, same zone", DateTime(2000, 1, 1, 2, 0, 0, 0, DateTimeKind::Local), 120, 0x88C1220247E44000,
       120, "2000-01-01T02:00:00+02:00"},
      {"local, read five hours west of UTC", DateTime(2000, 1, 1, 2, 0, 0, 0, DateTimeKind::Local), 120,
       0x88C1220247E44000, -300, "1999-12-31T19:00:00-05:00"},
      {"local before the first UTC instant wraps", DateTime(1, 1, 1, 1, 0, 0, 0, DateTimeKind::Local), 120,
       0x8000000000000000ull + 0x4000000000000000ull - 36'000'000'000ull, 120, "0001-01-01T01:00:00+02:00"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The zone matters twice: writing converts local time to UTC with it, and reading converts
    // back. Setting it per row keeps one row's read zone out of the next row's write.
    zone(r.writeZone);
    EXPECT_EQ(static_cast<std::uint64_t>(r.value.toBinary()), r.binary);
    zone(r.readZone);
    const auto back = DateTime::fromBinary(static_cast<std::int64_t>(r.binary));
    EXPECT_EQ(back.toIsoString(), r.readBack);
    EXPECT_EQ(back.kind(), r.value.kind());
  }
  // Both kind bits are clear, which leaves a tick count far above the last tick,
  // 0x2BCA2875F4373FFF. It is refused, not clamped.
  EXPECT_THROW(DateTime::fromBinary(0x3FFFFFFFFFFFFFFF), std::out_of_range);
}

// At +02:00, 02:00:01.5 local is 00:00:01.5 UTC, hence 1500. An unspecified time is converted like
// a local one, so a UTC reading that has lost its kind comes out two hours early.
TEST_F(StoredForms, UnixMillisecondsTakeUnspecifiedAndLocalTimesAsLocal) {
  zone(120);
  EXPECT_EQ(dte::toUnixTimestampInMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc)), 1500);
  EXPECT_EQ(dte::toUnixTimestampInMilliseconds(DateTime(1970, 1, 1, 2, 0, 1, 500, DateTimeKind::Local)),
            1500);
  EXPECT_EQ(dte::toUnixTimestampInMilliseconds(DateTime(1970, 1, 1, 2, 0, 1, 500)), 1500);
  // The epoch check compares clock readings, kinds ignored: 01:00 local passes it and is the instant
  // an hour before the epoch.
  EXPECT_EQ(dte::toUnixTimestampInMilliseconds(DateTime(1970, 1, 1, 1, 0, 0, 0, DateTimeKind::Local)),
            -3'600'000);
  const auto back = dte::fromUnixTimestampInMilliseconds(1500);
  EXPECT_EQ(back.kind(), DateTimeKind::Utc);
  EXPECT_EQ(back.toIsoString(), "1970-01-01T00:00:01.5000000Z");
}

TEST_F(StoredForms, DateTimeTextForms) {
  zone(120);
  struct Row {
    std::string text;
    std::string parsed;  // empty: the text is refused
  };
  // Text without an offset stays unspecified and prints without a suffix. With a numeric offset it
  // becomes local: 10:20:30+01:00 is 09:20:30 UTC and so 11:20:30 in the zone set above. An eighth
  // fractional digit is refused because a tick is the seventh.
  const std::vector<Row> rows = {
      {"2024-03-05", "2024-03-05T00:00:00"},
      {"2024-03-05T10:20", "2024-03-05T10:20:00"},
      {"2024-03-05 10:20:30", "2024-03-05T10:20:30"},
      {"2024-03-05T10:20:30.5Z", "2024-03-05T10:20:30.5000000Z"},
      {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
      {"2024-03-05T10:20:30+01:00", "2024-03-05T11:20:30+02:00"},
      {"2023-02-29", ""},
      {"2024-13-01", ""},
      {"2024-03-05T24:00", ""},
      {"2024-03-05T10:20:30.12345678Z", ""},
      {"2024-03-05T10:20Zx", ""},
      {"05/03/2024", ""},
      {"", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto t = DateTime::tryParse(r.text);
    if (r.parsed.empty()) {
      // tryParse keeps the exception as a value, so it is rethrown here to check its type.
      ASSERT_TRUE(t.isError());
      EXPECT_THROW(std::rethrow_exception(t.unsafeException()), wsys::FormatException);
    } else {
      ASSERT_TRUE(t.isSuccess());
      EXPECT_EQ(t.unsafeGet().toIsoString(), r.parsed);
    }
  }
}

TEST_F(StoredForms, GuidTextForms) {
  // The byte form reverses each of the first three groups, 00112233 becoming 33 22 11 00, and
  // keeps the last eight bytes in written order.
  const auto expected = wsys::Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(expected.toByteArray(), (wsys::Guid::Bytes{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88,
                                                       0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}));
  for (const char* same :
       {"00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-AABBCCDDEEFF}",
        "(00112233-4455-6677-8899-aabbccddeeff)", "  00112233-4455-6677-8899-aabbccddeeff\n"}) {
    SCOPED_TRACE(same);
    EXPECT_EQ(wsys::Guid::tryParse(same), com::quillbeam::WrenLib::Functional::Option<wsys::Guid>(expected));
  }
  // In order: empty, one digit short, a non-hex letter, a hyphen one place early with the digit
  // count still 32, and a brace closed by a parenthesis.
  for (const char* bad : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899-aabbccddeefg",
                          "0011223-34455-6677-8899-aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff)"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(wsys::Guid::tryParse(bad).isNone());
    EXPECT_THROW(wsys::Guid::parse(bad), wsys::FormatException);
  }
  EXPECT_EQ(expected.toString(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST_F(StoredForms, UriCanonicalTexts) {
  struct Row {
    std::string text;
    std::string canonical;  // empty: not an absolute URI
  };
  // Scheme and host become lower case, the scheme's default port is dropped, and an http address
  // without a path gains a slash, while %7E stays escaped. Refusals include a missing scheme or
  // host, a port above 65535, a broken percent escape, and stray colons or brackets in the host.
  const std::vector<Row> rows = {
      {"HTTP://Ex.COM", "http://ex.com/"},
      {"https://a.b:443/x?y#z", "https://a.b/x?y#z"},
      {"http://user@a:8080", "http://user@a:8080/"},
      {"http://a/%7Euser", "http://a/%7Euser"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"file:///tmp/a", "file:///tmp/a"},
      {"market://details?id=x.y", "market://details?id=x.y"},
      {"no scheme", ""},
      {"relative/path", ""},
      {"1http://a", ""},
      {"http:", ""},
      {"http://", ""},
      {"http://a b", ""},
      {"http://a:99999/", ""},
      {"a:%zz", ""},
      {"http://\xC3\xA9.com", ""},
      {"http://[::1]:80/x", "http://[::1]/x"},
      {"http://u:p@[::1]:8080", "http://u:p@[::1]:8080/"},
      {"http://a:b:80", ""},
      {"http://]:x:80", ""},
      {"http://[a]b]", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto u = wsys::Uri::tryCreate(r.text);
    if (r.canonical.empty()) {
      EXPECT_TRUE(u.isNone());
    } else {
      ASSERT_TRUE(u.isSome());
      EXPECT_EQ(u.get().toString(), r.canonical);
      // What is stored is the canonical text: it must read back as itself.
      const auto again = wsys::Uri::tryCreate(r.canonical);
      ASSERT_TRUE(again.isSome());
      EXPECT_EQ(again.get().toString(), r.canonical);
    }
  }
}

}  // namespace
