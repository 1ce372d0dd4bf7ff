/*
 * Hands out one shared reader-writer per value type, built in a function-local static on the first
 * call, which C++ makes thread-safe. The primitive accessors wrap a single class, while the
 * composite ones are assembled from accessors such as str(), flt() and ValueTypeRWs::bytePairRW(),
 * so calling an outer one first builds the inner ones. These calls must not form a cycle, because
 * re-entering a static while it is being initialised is undefined. Changing an inner format also
 * changes the bytes of the types built on it.
 */
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"

#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

using Functional::Option;

// The concrete class matters here: detail::PartRW looks for stringRW itself with a dynamic_cast,
// and a wrapper returned from here would send record parts through the virtual calls instead.
const RW<std::string>& SerializedRW::str() {
  static const RW<std::string> rw = std::make_shared<const stringRW>();
  return rw;
}
const RW<std::int32_t>& SerializedRW::integer() {
  static const RW<std::int32_t> rw = std::make_shared<const intRW>();
  return rw;
}
const RW<byte>& SerializedRW::byte_() {
  static const RW<byte> rw = std::make_shared<const byteRW>();
  return rw;
}
const RW<std::vector<byte>>& SerializedRW::byteArray() {
  static const RW<std::vector<byte>> rw = std::make_shared<const byteArrayRW>();
  return rw;
}
const RW<std::uint32_t>& SerializedRW::uInteger() {
  static const RW<std::uint32_t> rw = std::make_shared<const uintRW>();
  return rw;
}
const RW<std::uint64_t>& SerializedRW::uLong() {
  static const RW<std::uint64_t> rw = std::make_shared<const ulongRW>();
  return rw;
}
const RW<std::uint16_t>& SerializedRW::uShort() {
  static const RW<std::uint16_t> rw = std::make_shared<const ushortRW>();
  return rw;
}
const RW<bool>& SerializedRW::boolean() {
  static const RW<bool> rw = std::make_shared<const boolRW>();
  return rw;
}
const RW<float>& SerializedRW::flt() {
  static const RW<float> rw = std::make_shared<const floatRW>();
  return rw;
}
const RW<std::int64_t>& SerializedRW::lng() {
  static const RW<std::int64_t> rw = std::make_shared<const longRW>();
  return rw;
}
const RW<system::DateTime>& SerializedRW::dateTime() {
  static const RW<system::DateTime> rw = std::make_shared<const DateTimeRW>();
  return rw;
}
// Has the same C++ type as dateTime() but another encoding, so the compiler cannot catch a mix-up;
// writer and reader must use the same accessor.
const RW<system::DateTime>& SerializedRW::dateTimeMillisTimestamp() {
  static const RW<system::DateTime> rw = std::make_shared<const DateTimeMillisTimestampRW>();
  return rw;
}

// Takes 8 bytes, x at offset 0 and y at offset 4. The getters must follow the order of the
// mapper's parameters.
const RW<engine::Vector2>& SerializedRW::vector2() {
  static const RW<engine::Vector2> rw = and_(
      flt(), flt(), [](const float& x, const float& y) { return engine::Vector2(x, y); },
      [](const engine::Vector2& v) { return v.x; }, [](const engine::Vector2& v) { return v.y; });
  return rw;
}

// Nests vector2() as the first part, which adds no bytes of its own: (1, 2, 3) is written as three
// floats in 12 bytes, with z at offset 8.
const RW<engine::Vector3>& SerializedRW::vector3() {
  static const RW<engine::Vector3> rw = and_(
      vector2(), flt(),
      [](const engine::Vector2& xy, const float& z) { return engine::Vector3(xy.x, xy.y, z); },
      [](const engine::Vector3& v) { return engine::Vector2(v.x, v.y); },
      [](const engine::Vector3& v) { return v.z; });
  return rw;
}

// The conversion refuses no text, so a read gives nothing only when str() does.
const RW<Url>& SerializedRW::url() {
  static const RW<Url> rw = map(
      str(), [](const std::string& s) { return Option<Url>(Url(s)); }, [](const Url& u) { return u.url(); });
  return rw;
}

const RW<system::Uri>& SerializedRW::uri() {
  static const RW<system::Uri> rw =
      lambda<system::Uri>([](const system::Uri& u) { return str()->serialize(u.toString()); },
                          [](ByteSpan bytes, std::int32_t start) -> Option<DeserializeInfo<system::Uri>> {
                            // A failed text read has to leave here, before get() is called on an
                            // empty option.
                            auto text = str()->deserialize(bytes, start);
                            if (text.isNone()) return Option<DeserializeInfo<system::Uri>>();
                            // A text the URI parser refuses (it throws) reads as nothing.
                            return text.get().flatMapTry([](const std::string& s) { return system::Uri(s); });
                          });
  return rw;
}

const RW<system::Guid>& SerializedRW::guid() {
  static const RW<system::Guid> rw = std::make_shared<const GuidRW>();
  return rw;
}

const RW<engine::TextureFormat>& SerializedRW::textureFormat() {
  static const RW<engine::TextureFormat> rw = map(
      integer(),
      [](const std::int32_t& code) {
        // The cast is made only after the code matches a listed entry, so a read cannot yield an
        // unlisted enum value. Writing has no such check.
        for (const auto& e : engine::enumEntries(engine::TextureFormat{}))
          if (e.value == code) return Option<engine::TextureFormat>(static_cast<engine::TextureFormat>(code));
        return Option<engine::TextureFormat>();
      },
      [](const engine::TextureFormat& f) { return static_cast<std::int32_t>(f); });
  return rw;
}

const RW<engine::Color32>& SerializedRW::color32() {
  // Two byte pairs back to back give 4 bytes: (10, 20, 30, 40) is written as 0A 14 1E 28. The
  // layout relies on bytePairRW() putting b1 before b2.
  static const RW<engine::Color32> rw = and_(
      ValueTypeRWs::bytePairRW(), ValueTypeRWs::bytePairRW(),
      [](const BytePair& rg, const BytePair& ba) { return engine::Color32(rg.b1, rg.b2, ba.b1, ba.b2); },
      [](const engine::Color32& c) {
        return BytePair{c.r, c.g};
      },
      [](const engine::Color32& c) {
        return BytePair{c.b, c.a};
      });
  return rw;
}

}  // namespace com::quillbeam::WrenLib::Data::serialization
