#pragma once

// Makes persisted values over one backend. Each call makes a new, independent value: two values made
// for one key each keep their own current value, and the store holds whichever wrote last.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValImpl.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValRW.hpp"

namespace com::quillbeam::WrenLib::Data {

class PrefValStorage {
 public:
  template <class A>
  using Ptr = std::shared_ptr<PrefVal<A>>;

  explicit PrefValStorage(std::shared_ptr<IPrefValueBackend> backend) : backend(std::move(backend)) {}

  const std::shared_ptr<IPrefValueBackend> backend;

  bool hasKey(std::string_view name) const { return backend->hasKey(name); }

  // Reads `key` through `rw` (the default when nothing is stored) and writes the value back.
  template <class A>
  Ptr<A> create(std::string key, const A& defaultVal, std::shared_ptr<const IPrefValueRW<A>> rw) {
    return std::make_shared<PrefValImpl<A>>(std::move(key), std::move(rw), defaultVal, backend);
  }

  Ptr<std::string> str(std::string key, const std::string& defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::str());
  }
  Ptr<std::int32_t> integer(std::string key, std::int32_t defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::integer());
  }
  Ptr<std::uint32_t> uinteger(std::string key, std::uint32_t defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::uinteger());
  }
  Ptr<float> flt(std::string key, float defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::flt());
  }
  Ptr<bool> boolean(std::string key, bool defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::boolean());
  }
  Ptr<Duration> duration(std::string key, Duration defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::duration());
  }
  Ptr<system::DateTime> dateTime(std::string key, system::DateTime defaultVal) {
    return create(std::move(key), defaultVal, PrefValRW::dateTime());
  }

  // A value of any type in the binary format of `aRW`, stored as "_" + Base64.
  template <class A>
  Ptr<A> custom(std::string key, const A& defaultVal, serialization::RW<A> aRW,
                OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
                std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    return create(std::move(key), defaultVal,
                  PrefValRW::custom<A>(std::move(aRW), onDeserializeFailure, log));
  }

  template <class A>
  Ptr<Functional::Option<A>> opt(
      std::string key, const Functional::Option<A>& defaultVal, serialization::RW<A> aRW,
      OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
      std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    return create(std::move(key), defaultVal, PrefValRW::opt<A>(std::move(aRW), onDeserializeFailure, log));
  }

  // A collection C of elements A: written with the element count and the elements, read back through
  // builders of `factory`.
  template <class A, class C>
  Ptr<C> collection(std::string key, serialization::RW<A> rw,
                    typename serialization::CollectionDeserializer<A, C>::Factory factory,
                    const C& defaultVal,
                    OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
                    std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    static_assert(std::is_same_v<typename C::value_type, A>);
    auto cRW = serialization::SerializedRW::a<C>(
        serialization::SerializedRW::collectionSerializer<C>(rw),
        serialization::SerializedRW::collectionDeserializer<C>(rw, std::move(factory)));
    return custom<C>(std::move(key), defaultVal, std::move(cRW), onDeserializeFailure, log);
  }
  template <class C>
  Ptr<C> collection(std::string key, serialization::RW<C> rw, const C& defaultVal,
                    OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
                    std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    return custom<C>(std::move(key), defaultVal, std::move(rw), onDeserializeFailure, log);
  }

  // An immutable hash set; no default means the empty set.
  template <class A>
  Ptr<Collection::ImmutableHashSet<A>> hashSet(
      std::string key, serialization::RW<A> rw,
      const Functional::Option<Collection::ImmutableHashSet<A>>& defaultVal = {},
      OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
      std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    using Set = Collection::ImmutableHashSet<A>;
    return collection<A, Set>(std::move(key), std::move(rw),
                              Collection::CollectionBuilderKnownSizeFactory<A>::immutableHashSet(),
                              defaultVal.isSome() ? defaultVal.get() : Set(), onDeserializeFailure, log);
  }
};

}  // namespace com::quillbeam::WrenLib::Data
