// Random values of composite types through the combinators: each reads back equal, a run of them
// written back to back reads back in order, and no strict prefix of an encoding reads as a value.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"
#include "TestBytes.hpp"

namespace {

namespace ws = com::quillbeam::WrenLib::Data::serialization;
namespace wc = com::quillbeam::WrenLib::Collection;
namespace wd = com::quillbeam::WrenLib::Data;
namespace wsys = com::quillbeam::WrenLib::system;
namespace wf = com::quillbeam::WrenLib::Functional;
using ws::SerializedRW;

// Aggregate whose field order matters: sampleRW() fills it by position, the first eight fields
// from one record and the last six from the other. A field added here also has to be added to
// equal(), sampleRW() and Gen::sample().
struct Sample {
  std::int32_t i;
  std::string s;
  wf::Option<std::int64_t> o;
  // Starts on a definite side so that a Sample can be declared first and filled in afterwards, as
  // Gen::sample() does.
  wf::Either<float, bool> e = wf::Either<float, bool>::Right(false);
  wc::ImmutableArray<std::uint16_t> xs;
  wsys::Guid g;
  wsys::DateTime d;
  std::vector<ws::byte> raw;
  std::uint64_t ul;
  engine::Vector3 v;
  engine::Color32 c;
  wc::ImmutableHashSet<std::string> tags;
  wsys::DateTime stamp;  // UTC, whole milliseconds, after 1970
  wd::Duration dur;
};

// Compares representations, because == would call a NaN different from itself and 0.0 equal to
// -0.0. The generator produces floats from random bits, so NaN can occur, and it sets v.z to -0.0.
bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Compares the sides of the either first; the && and the conditional then make sure that
// leftOrThrow and rightOrThrow are called only on the side both values hold. Tags are compared as
// sets, so their order does not matter.
bool equal(const Sample& a, const Sample& b) {
  const bool eitherSame =
      a.e.isLeft() == b.e.isLeft() && (a.e.isLeft() ? sameBits(a.e.leftOrThrow(), b.e.leftOrThrow())
                                                    : a.e.rightOrThrow() == b.e.rightOrThrow());
  return a.i == b.i && a.s == b.s && a.o == b.o && eitherSame && a.xs.asVector() == b.xs.asVector() &&
         a.g == b.g && a.d.ticks() == b.d.ticks() && a.d.kind() == b.d.kind() && a.raw == b.raw &&
         a.ul == b.ul && sameBits(a.v.x, b.v.x) && sameBits(a.v.y, b.v.y) && sameBits(a.v.z, b.v.z) &&
         a.c == b.c && a.tags.SetEquals(b.tags) && a.stamp.ticks() == b.stamp.ticks() &&
         a.stamp.kind() == b.stamp.kind() && a.dur == b.dur;
}

// Two records of four parts, each part a tuple or a collection, joined as a tuple.
ws::RW<Sample> sampleRW() {
  using T1 = Tpl<std::int32_t, std::string>;
  using T2 = Tpl<wf::Option<std::int64_t>, wf::Either<float, bool>>;
  using T3 = Tpl<wc::ImmutableArray<std::uint16_t>, wsys::Guid>;
  using T4 = Tpl<wsys::DateTime, std::vector<ws::byte>>;
  using U1 = Tpl<std::uint64_t, engine::Vector3>;
  using U4 = Tpl<wsys::DateTime, wd::Duration>;
  // Intermediate record for the first eight fields, paired up as tuples because the combinator
  // joins a fixed number of parts.
  struct First {
    T1 t1;
    T2 t2;
    T3 t3;
    T4 t4;
  };
  struct Second {
    U1 u1;
    engine::Color32 c;
    wc::ImmutableHashSet<std::string> tags;
    U4 u4;
  };
  // Parts, constructor parameters and getters must be listed in the same order, which is also the
  // byte order: i, s, o, e, xs, g, d, raw.
  const auto first = SerializedRW::and_(
      SerializedRW::tpl(SerializedRW::integer(), SerializedRW::str()),
      SerializedRW::tpl(SerializedRW::opt(SerializedRW::lng()),
                        SerializedRW::either(SerializedRW::flt(), SerializedRW::boolean())),
      SerializedRW::tpl(SerializedRW::immutableArray(SerializedRW::uShort()), SerializedRW::guid()),
      SerializedRW::tpl(SerializedRW::dateTime(), SerializedRW::byteArray()),
      [](const T1& a, const T2& b, const T3& c, const T4& d) {
        return First{a, b, c, d};
      },
      [](const First& f) { return f.t1; }, [](const First& f) { return f.t2; },
      [](const First& f) { return f.t3; }, [](const First& f) { return f.t4; });
  // Covers the remaining six fields. Its last part ends with dur, a fixed four-byte value, so the
  // encoding of a whole Sample always ends in those four bytes.
  const auto second = SerializedRW::and_(
      SerializedRW::tpl(SerializedRW::uLong(), SerializedRW::vector3()), SerializedRW::color32(),
      SerializedRW::immutableHashSet(SerializedRW::str()),
      SerializedRW::tpl(SerializedRW::dateTimeMillisTimestamp(), ws::ValueTypeRWs::durationSerializedRW()),
      [](const U1& a, const engine::Color32& b, const wc::ImmutableHashSet<std::string>& c, const U4& d) {
        return Second{a, b, c, d};
      },
      [](const Second& s) { return s.u1; }, [](const Second& s) { return s.c; },
      [](const Second& s) { return s.tags; }, [](const Second& s) { return s.u4; });
  return SerializedRW::and_(
      first, second,
      [](const First& f, const Second& s) {
        // Unpacks the tuples in the order of Sample's fields; the function below does the reverse,
        // and the two must change together.
        return Sample{f.t1._1, f.t1._2, f.t2._1, f.t2._2, f.t3._1, f.t3._2, f.t4._1,
                      f.t4._2, s.u1._1, s.u1._2, s.c,     s.tags,  s.u4._1, s.u4._2};
      },
      [](const Sample& x) {
        return First{T1{x.i, x.s}, T2{x.o, x.e}, T3{x.xs, x.g}, T4{x.d, x.raw}};
      },
      [](const Sample& x) {
        return Second{U1{x.ul, x.v}, x.c, x.tags, U4{x.stamp, x.dur}};
      });
}

// Source of random test values. Every draw advances one shared engine, so adding, removing or
// reordering a draw changes all the values after it.
class Gen {
 public:
  explicit Gen(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t bits() { return rng_(); }
  // Both ends are included. The standard fixes the engine's output but not how a distribution uses
  // it, so the same seed may give other samples with another standard library.
  std::int64_t between(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
  }
  bool coin() { return (bits() & 1) != 0; }

  // Valid UTF-8 of code points from every encoded length, surrogates excluded.
  std::string text() {
    std::string out;
    const auto n = between(0, 12);
    for (std::int64_t k = 0; k < n; ++k) {
      std::uint32_t cp;
      // Chooses the encoded length first and the code point second. A uniform choice over all code
      // points would give four-byte ones about 94 times in 100 and hardly ever plain ASCII.
      switch (between(0, 3)) {
        case 0:
          cp = static_cast<std::uint32_t>(between(0, 0x7F));
          break;
        case 1:
          cp = static_cast<std::uint32_t>(between(0x80, 0x7FF));
          break;
        case 2:
          cp = static_cast<std::uint32_t>(between(0x800, 0xFFFF));
          break;
        default:
          cp = static_cast<std::uint32_t>(between(0x10000, 0x10FFFF));
          break;
      }
      // Only the three-byte case can land in this range. The reader replaces an encoded surrogate,
      // so such a text would not read back equal.
      if (cp >= 0xD800 && cp <= 0xDFFF) cp = 'x';
      encode(cp, out);
    }
    return out;
  }

  // Fills each field across its usable range, with empty texts, arrays, byte lists and tag sets
  // among the results.
  Sample sample() {
    Sample s;
    s.i = static_cast<std::int32_t>(bits());
    s.s = text();
    s.o = coin() ? wf::Option<std::int64_t>(static_cast<std::int64_t>(bits())) : wf::Option<std::int64_t>();
    // Any 32-bit pattern may become the float, including infinities and NaN.
    s.e = coin() ? wf::Either<float, bool>::Left(std::bit_cast<float>(static_cast<std::uint32_t>(bits())))
                 : wf::Either<float, bool>::Right(coin());
    std::vector<std::uint16_t> xs(static_cast<std::size_t>(between(0, 6)));
    for (auto& x : xs) x = static_cast<std::uint16_t>(bits());
    s.xs = wc::ImmutableArray<std::uint16_t>(std::move(xs));
    wsys::Guid::Bytes gb;
    for (auto& b : gb) b = static_cast<ws::byte>(bits());
    s.g = wsys::Guid(gb);
    // Draws from the first to the last representable tick, in the two kinds whose stored form does
    // not depend on the local time zone.
    s.d = wsys::DateTime(between(0, wsys::DateTime::MaxTicks),
                         coin() ? wsys::DateTimeKind::Utc : wsys::DateTimeKind::Unspecified);
    s.raw.resize(static_cast<std::size_t>(between(0, 9)));
    for (auto& b : s.raw) b = static_cast<ws::byte>(bits());
    s.ul = bits();
    // Three different cases in one vector: arbitrary bits, a multiple of 1/8 between -125 and 125,
    // and negative zero.
    s.v = engine::Vector3(std::bit_cast<float>(static_cast<std::uint32_t>(bits())),
                          static_cast<float>(between(-1000, 1000)) / 8.0f, -0.0f);
    s.c = engine::Color32(static_cast<ws::byte>(bits()), static_cast<ws::byte>(bits()),
                          static_cast<ws::byte>(bits()), static_cast<ws::byte>(bits()));
    std::vector<std::string> tags(static_cast<std::size_t>(between(0, 4)));
    for (auto& t : tags) t = text();
    // Equal texts collapse here, so the set can hold fewer elements than were drawn.
    s.tags = wc::ImmutableHashSet<std::string>::CreateRange(tags);
    // Adds whole milliseconds because the timestamp format stores nothing finer; loose ticks would
    // be lost on the way. The upper limit is roughly 7900 years after 1970, which stays below year
    // 9999.
    s.stamp = wsys::DateTime(wsys::DateTime::UnixEpochTicks +
                                 between(0, 250'000'000'000'000) * wsys::DateTime::TicksPerMillisecond,
                             wsys::DateTimeKind::Utc);
    s.dur = wd::Duration(static_cast<std::int32_t>(bits()));
    return s;
  }

 private:
  // Writes one code point as one to four bytes, with the lead byte carrying the top bits and each
  // continuation byte six more. 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, that is c3 a9. Surrogates
  // must be filtered out by the caller.
  static void encode(std::uint32_t cp, std::string& out) {
    auto put = [&out](std::uint32_t b) { out += static_cast<char>(b); };
    if (cp < 0x80) {
      put(cp);
    } else if (cp < 0x800) {
      // The comma operator evaluates from left to right, so the lead byte is appended before its
      // continuation byte.
      put(0xC0 | cp >> 6), put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      put(0xE0 | cp >> 12), put(0x80 | (cp >> 6 & 0x3F)), put(0x80 | (cp & 0x3F));
    } else {
      put(0xF0 | cp >> 18), put(0x80 | (cp >> 12 & 0x3F)), put(0x80 | (cp >> 6 & 0x3F)),
          put(0x80 | (cp & 0x3F));
    }
  }

  std::mt19937_64 rng_;
};

// The first loop checks each encoding alone and also collects it; the second reads the collected
// bytes as one stream, where most values have foreign bytes on both sides.
TEST(SerializedRoundTrip, RandomValuesReadBackEqualAloneAndBackToBack) {
  const auto rw = sampleRW();
  // A fixed seed repeats the same run, so a failing sample number can be found again.
  Gen gen(20240607);
  std::vector<Sample> samples;
  std::vector<std::uint8_t> all;
  for (int k = 0; k < 400; ++k) {
    samples.push_back(gen.sample());
    const auto bytes = serialization_test::bytesOf(rw, samples.back());
    const auto back = rw->deserialize(bytes, 0);
    ASSERT_TRUE(back.isSome()) << "sample " << k << ": " << serialization_test::hex(bytes);
    EXPECT_EQ(back.get().bytesRead, static_cast<std::int32_t>(bytes.size())) << "sample " << k;
    EXPECT_TRUE(equal(back.get().value, samples.back())) << "sample " << k;
    all.insert(all.end(), bytes.begin(), bytes.end());
  }
  std::int32_t pos = 0;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const auto back = rw->deserialize(all, pos);
    ASSERT_TRUE(back.isSome()) << "sample " << k << " at " << pos;
    EXPECT_TRUE(equal(back.get().value, samples[k])) << "sample " << k;
    // The next start depends entirely on the reported count. A count wrong by one byte would shift
    // the reads that follow, and the final check on pos catches an error in the last one.
    pos += back.get().bytesRead;
  }
  EXPECT_EQ(pos, static_cast<std::int32_t>(all.size()));
}

// Tries each length from 0 to one byte short of the whole. Any cut removes part of the final
// four-byte duration, so even the longest prefix is incomplete, and shorter ones break off inside
// a count, a tag or an earlier value.
TEST(SerializedRoundTrip, NoStrictPrefixOfAnEncodingReadsAsAValue) {
  const auto rw = sampleRW();
  Gen gen(7);
  for (int k = 0; k < 40; ++k) {
    const auto bytes = serialization_test::bytesOf(rw, gen.sample());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
      // Stops at the first prefix that is accepted; the message gives the sample and the cut,
      // which with the fixed seed is enough to reproduce it.
      ASSERT_TRUE(rw->deserialize(prefix, 0).isNone())
          << "sample " << k << " cut at " << n << " of " << bytes.size();
    }
  }
}

}  // namespace
