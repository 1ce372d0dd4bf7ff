/*
 * Builds the reader-writers of four small value types by mapping or pairing the primitives of
 * SerializedRW, each once on first use. None of the conversions refuses a value, so a read gives
 * nothing only when an underlying primitive does.
 */
#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization::ValueTypeRWs {

using Functional::Option;

// A duration of 1500 ms is written as DC 05 00 00.
const RW<Duration>& durationSerializedRW() {
  static const RW<Duration> rw = SerializedRW::map(
      SerializedRW::integer(), [](const std::int32_t& millis) { return Option<Duration>(Duration(millis)); },
      [](const Duration& d) { return d.millis(); });
  return rw;
}

const RW<Filesystem::PathStr>& pathStrSerializedRW() {
  static const RW<Filesystem::PathStr> rw = SerializedRW::map(
      SerializedRW::str(),
      [](const std::string& s) { return Option<Filesystem::PathStr>(Filesystem::PathStr(s)); },
      [](const Filesystem::PathStr& p) { return p.path(); });
  return rw;
}

// SerializedRW::color32() is made of two of these, so swapping the parts would also reorder its
// channels.
const RW<BytePair>& bytePairRW() {
  static const RW<BytePair> rw = SerializedRW::and_(
      SerializedRW::byte_(), SerializedRW::byte_(),
      [](const byte& b1, const byte& b2) {
        return BytePair{b1, b2};
      },
      [](const BytePair& p) { return p.b1; }, [](const BytePair& p) { return p.b2; });
  return rw;
}

// Takes 8 bytes: (1, -1) is written as 01 00 00 00 FF FF FF FF.
const RW<Point2D>& point2DRW() {
  static const RW<Point2D> rw = SerializedRW::and_(
      SerializedRW::integer(), SerializedRW::integer(),
      [](const std::int32_t& x, const std::int32_t& y) { return Point2D(x, y); },
      [](const Point2D& p) { return p.x(); }, [](const Point2D& p) { return p.y(); });
  return rw;
}

}  // namespace com::quillbeam::WrenLib::Data::serialization::ValueTypeRWs
