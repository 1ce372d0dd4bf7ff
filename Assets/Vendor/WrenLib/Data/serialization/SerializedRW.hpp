#pragma once

// The reader-writers of the library's binary format: the primitives, made once on first use and
// shared, and the combinators that build reader-writers of composite values.
//
// The format has no header, version, field names or type tags beyond the one-byte tags of optional
// and either values; the parts of a composite value follow each other with nothing between them.
//
//   opt          "n", or "s" then the value
//   either       "l" then the left value, or "r" then the right value
//   and_, tpl    the parts in order, back to back
//   map          the bytes of the underlying value
//   collections  int32 count, then each element in iteration order
//   vector2/3    float32 x, y (, z)
//   url, uri     the text as `str` (a URI in its canonical text; a text that is not an absolute URI
//                reads as nothing)
//   textureFormat  int32 code; a code outside the enumeration reads as nothing
//   color32      r, g, b, a bytes
//
// `and` and `or` are operator words in C++, hence `and_`.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ICollectionBuilder.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Data/Url.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/AndRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/CollectionRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/EitherRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/JointRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/Lambda.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/MappedRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/OptRW.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/PrimitiveRWs.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/System/Guid.hpp"
#include "Assets/Vendor/WrenLib/System/Uri.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/TextureFormat.hpp"

namespace com::quillbeam::WrenLib::Data::serialization {

class SerializedRW final {
 public:
  SerializedRW() = delete;

  // Primitives, made once on first use.
  static const RW<std::string>& str();
  static const RW<std::int32_t>& integer();
  static const RW<byte>& byte_();
  static const RW<std::vector<byte>>& byteArray();
  static const RW<std::uint32_t>& uInteger();
  static const RW<std::uint64_t>& uLong();
  static const RW<std::uint16_t>& uShort();
  static const RW<bool>& boolean();
  static const RW<float>& flt();
  static const RW<std::int64_t>& lng();
  static const RW<system::DateTime>& dateTime();
  static const RW<system::DateTime>& dateTimeMillisTimestamp();
  static const RW<engine::Vector2>& vector2();
  static const RW<engine::Vector3>& vector3();
  static const RW<Url>& url();
  static const RW<system::Uri>& uri();
  static const RW<system::Guid>& guid();
  static const RW<engine::TextureFormat>& textureFormat();
  static const RW<engine::Color32>& color32();

  // A separate serializer and deserializer joined.
  template <class A>
  static RW<A> a(SerializerPtr<A> serializer, DeserializerPtr<A> deserializer) {
    return std::make_shared<const JointRW<A>>(std::move(serializer), std::move(deserializer));
  }

  // Hand-written functions: `serialize` A -> rope, `deserialize` (bytes, start) -> the read or nothing.
  template <class A>
  static RW<A> lambda(Serialize<A> serialize, Deserialize<DeserializeInfo<A>> deserialize) {
    return std::make_shared<const Lambda<A>>(std::move(serialize), std::move(deserialize));
  }

  // B stored as A: `deserializeConversion` A -> Option<B> (may refuse), `serializeConversion` B -> A.
  template <class A, class DeserializeConversion, class SerializeConversion>
  static auto map(const RW<A>& aRW, DeserializeConversion&& deserializeConversion,
                  SerializeConversion&& serializeConversion) {
    using B = typename std::decay_t<std::invoke_result_t<DeserializeConversion, const A&>>::value_type;
    return RW<B>(std::make_shared<const MappedRW<A, B>>(
        aRW, std::function<A(const B&)>(std::forward<SerializeConversion>(serializeConversion)),
        std::function<Functional::Option<B>(const A&)>(
            std::forward<DeserializeConversion>(deserializeConversion))));
  }

  // A record of two parts.
  template <class A1, class A2, class Mapper, class GetA1, class GetA2>
  static auto and_(const RW<A1>& a1RW, const RW<A2>& a2RW, Mapper&& mapper, GetA1&& getA1, GetA2&& getA2) {
    using B = std::decay_t<std::invoke_result_t<Mapper, const A1&, const A2&>>;
    return RW<B>(std::make_shared<
                 const AndRW2<A1, A2, B, std::decay_t<Mapper>, std::decay_t<GetA1>, std::decay_t<GetA2>>>(
        a1RW, a2RW, std::forward<Mapper>(mapper), std::forward<GetA1>(getA1), std::forward<GetA2>(getA2)));
  }

  // A record of four parts.
  template <class A1, class A2, class A3, class A4, class Mapper, class GetA1, class GetA2, class GetA3,
            class GetA4>
  static auto and_(const RW<A1>& a1RW, const RW<A2>& a2RW, const RW<A3>& a3RW, const RW<A4>& a4RW,
                   Mapper&& mapper, GetA1&& getA1, GetA2&& getA2, GetA3&& getA3, GetA4&& getA4) {
    using B = std::decay_t<std::invoke_result_t<Mapper, const A1&, const A2&, const A3&, const A4&>>;
    return RW<B>(
        std::make_shared<const AndRW4<A1, A2, A3, A4, B, std::decay_t<Mapper>, std::decay_t<GetA1>,
                                      std::decay_t<GetA2>, std::decay_t<GetA3>, std::decay_t<GetA4>>>(
            a1RW, a2RW, a3RW, a4RW, std::forward<Mapper>(mapper), std::forward<GetA1>(getA1),
            std::forward<GetA2>(getA2), std::forward<GetA3>(getA3), std::forward<GetA4>(getA4)));
  }

  template <class A, class B>
  static RW<Tpl<A, B>> tpl(const RW<A>& aRW, const RW<B>& bRW) {
    return and_(
        aRW, bRW,
        [](const A& a, const B& b) {
          return Tpl<A, B>{a, b};
        },
        [](const Tpl<A, B>& t) { return t._1; }, [](const Tpl<A, B>& t) { return t._2; });
  }

  template <class A>
  static RW<Functional::Option<A>> opt(const RW<A>& rw) {
    return std::make_shared<const OptRW<A>>(rw);
  }

  template <class A, class B>
  static RW<Functional::Either<A, B>> either(const RW<A>& aRW, const RW<B>& bRW) {
    return std::make_shared<const EitherRW<A, B>>(aRW, bRW);
  }

  // The serializer of any collection C of the serializer's elements that has an iteration order.
  template <class C>
  static SerializerPtr<C> collectionSerializer(SerializerPtr<typename C::value_type> serializer) {
    return std::make_shared<const ICollectionSerializer<typename C::value_type, C>>(std::move(serializer));
  }

  // The deserializer of C, built through a known-size builder factory.
  template <class C>
  static DeserializerPtr<C> collectionDeserializer(
      DeserializerPtr<typename C::value_type> deserializer,
      typename CollectionDeserializer<typename C::value_type, C>::Factory factory) {
    return std::make_shared<const CollectionDeserializer<typename C::value_type, C>>(std::move(deserializer),
                                                                                     std::move(factory));
  }

  template <class A>
  static RW<Collection::ImmutableArray<A>> immutableArray(const RW<A>& rw) {
    return collection<Collection::ImmutableArray<A>>(
        rw, Collection::CollectionBuilderKnownSizeFactory<A>::immutableArray());
  }
  template <class A>
  static RW<Collection::ImmutableHashSet<A>> immutableHashSet(const RW<A>& rw) {
    return collection<Collection::ImmutableHashSet<A>>(
        rw, Collection::CollectionBuilderKnownSizeFactory<A>::immutableHashSet());
  }
  template <class A>
  static RW<Collection::ImmutableList<A>> immutableList(const RW<A>& rw) {
    return collection<Collection::ImmutableList<A>>(
        rw, Collection::CollectionBuilderKnownSizeFactory<A>::immutableList());
  }
  template <class A>
  static RW<std::vector<A>> array(const RW<A>& rw) {
    return collection<std::vector<A>>(rw, Collection::CollectionBuilderKnownSizeFactory<A>::array());
  }

 private:
  template <class C>
  static RW<C> collection(const RW<typename C::value_type>& rw,
                          typename CollectionDeserializer<typename C::value_type, C>::Factory factory) {
    return a<C>(collectionSerializer<C>(rw), collectionDeserializer<C>(rw, std::move(factory)));
  }
};

}  // namespace com::quillbeam::WrenLib::Data::serialization
