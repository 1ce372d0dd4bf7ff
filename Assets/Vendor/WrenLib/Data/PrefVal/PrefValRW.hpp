#pragma once

// The reader-writers of persisted values: how each value type maps onto the store's three entry
// kinds (text, int32, float32).
//
//   string             text as it is
//   int32              int as it is
//   uint32             int32 with the same 32 bits (4294967295 is stored as -1)
//   float32            float as it is
//   bool               int 1 or 0; any non-zero int reads as true
//   Duration           int: the whole milliseconds
//   DateTime           text: the decimal 64-bit binary form (ticks and kind)
//   Uri                as a custom value: the binary form of its canonical text
//   any other type     text: "_" + standard Base64 of the value's binary form (`custom`)
//
// A custom reader asks for its key with "d" as the default and takes "d" as nothing stored. A text
// it cannot read goes to the failure policy; under ReturnDefault the text is first copied to
// `unreadableBackupKey(key)`, so that the default written over it at creation loses nothing.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackendExts.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueRW.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/OnDeserializeFailure.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/SerializationException.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/UnreadableValues.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/System/Uri.hpp"
#include "engine/text/Base64.hpp"

namespace com::quillbeam::WrenLib::Data {

class PrefValRW final {
 public:
  template <class A>
  class CustomRW;

  template <class A>
  using RW = std::shared_ptr<const IPrefValueRW<A>>;

  static const RW<std::string>& str();
  static const RW<std::int32_t>& integer();
  static const RW<std::uint32_t>& uinteger();
  static const RW<float>& flt();
  static const RW<bool>& boolean();
  static const RW<Duration>& duration();
  // A stored text that is not a date-time's binary form reads as the default, with a warning on the
  // default logger; the text is kept under `unreadableBackupKey(key)` first.
  static const RW<system::DateTime>& dateTime();

  // "-8587031424854775808" for a local date-time: the decimal text of its binary form.
  static std::string serializeDate(const system::DateTime& date);
  // Nothing for a text that is not an optional "-" and digits, or whose ticks are out of range.
  static Functional::Option<system::DateTime> deserializeDate(std::string_view text);

  // A reader-writer of values stored as text through two functions. Without a logger it takes the
  // default logger as it is at the call, and keeps that one.
  template <class A>
  static RW<A> custom(Fn<A, std::string> serialize, Fn<std::string, Functional::Option<A>> deserialize,
                      OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
                      std::shared_ptr<Logger::ILog> log = Logger::Log::d());

  // Values in the binary format of `aRW`, stored as Base64 text. Text that is not Base64, or bytes
  // the reader refuses (or throws on), count as unreadable; bytes after the value are ignored.
  template <class A>
  static RW<A> custom(serialization::RW<A> aRW,
                      OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
                      std::shared_ptr<Logger::ILog> log = Logger::Log::d());

  // Optional values in the binary format of `baRW`, stored as custom values.
  template <class A>
  static RW<Functional::Option<A>> opt(
      serialization::RW<A> baRW,
      OnDeserializeFailure onDeserializeFailure = OnDeserializeFailure::ReturnDefault,
      std::shared_ptr<Logger::ILog> log = Logger::Log::d()) {
    return custom<Functional::Option<A>>(serialization::SerializedRW::opt(baRW), onDeserializeFailure, log);
  }

  static const RW<system::Uri>& uri();

  // Where an unreadable stored text of `key` is kept before the default replaces it.
  static std::string unreadableBackupKey(std::string_view key) { return std::string(key) + ".unreadable"; }

  // "Can't deserialize {0} from '{1}' for PrefVal '{2}'{3}."
  static std::string deserializeFailureMsg(std::string_view typeName, std::string_view key,
                                           std::string_view serialized, std::string_view ending) {
    return fmt::format("Can't deserialize {0} from '{1}' for PrefVal '{2}'{3}.", typeName, serialized, key,
                       ending);
  }
};

template <class A>
class PrefValRW::CustomRW final : public IPrefValueRW<A> {
 public:
  CustomRW(Fn<A, std::string> serialize, Fn<std::string, Functional::Option<A>> deserialize,
           OnDeserializeFailure onDeserializeFailure, std::shared_ptr<Logger::ILog> log)
      : serialize(std::move(serialize)),
        deserialize(std::move(deserialize)),
        onDeserializeFailure(onDeserializeFailure),
        log(log) {}

  const Fn<A, std::string> serialize;
  const Fn<std::string, Functional::Option<A>> deserialize;
  const OnDeserializeFailure onDeserializeFailure;
  const std::shared_ptr<Logger::ILog> log;

  A read(IPrefValueBackend& backend, std::string_view key, const A& defaultVal) const override {
    // An entry of another kind (a number where the text form belongs) is kept aside as the other readers do.
    UnreadableValues::keepOtherKind(backend, key, UnreadableValues::EntryKind::Text,
                                    Functional::typeName<A>(), *log);
    const std::string s = backend.getString(key, "d");
    if (!s.empty()) {
      if (s == "d") return defaultVal;
      // The writer always puts "_" first; whatever is there is skipped.
      auto value = deserialize(s.substr(1));
      if (value.isSome()) return std::move(value).get();
    }
    return deserializationFailed(backend, key, defaultVal, s);
  }

  void write(IPrefValueBackend& backend, std::string_view key, const A& value) const override {
    backend.setString(key, "_" + serialize(value));
  }

 private:
  A deserializationFailed(IPrefValueBackend& backend, std::string_view key, const A& defaultVal,
                          const std::string& serialized) const {
    const std::string typeName = Functional::typeName<A>();
    if (onDeserializeFailure == OnDeserializeFailure::ThrowException)
      throw SerializationException(deserializeFailureMsg(typeName, key, serialized, ""));
    // The caller writes the default over the stored text next; keep what was there.
    const bool keep = !serialized.empty();
    const std::string backupKey = unreadableBackupKey(key);
    if (keep) backend.setString(backupKey, serialized);
    if (Logger::ILogExts::isWarn(*log)) {
      Logger::ILogExts::warn(*log, deserializeFailureMsg(typeName, key, serialized, ", returning default"));
      if (keep)
        Logger::ILogExts::warn(
            *log, fmt::format("Kept the unreadable value of PrefVal '{0}' under '{1}'.", key, backupKey));
    }
    return defaultVal;
  }
};

template <class A>
PrefValRW::RW<A> PrefValRW::custom(Fn<A, std::string> serialize,
                                   Fn<std::string, Functional::Option<A>> deserialize,
                                   OnDeserializeFailure onDeserializeFailure,
                                   std::shared_ptr<Logger::ILog> log) {
  return std::make_shared<const CustomRW<A>>(std::move(serialize), std::move(deserialize),
                                             onDeserializeFailure, std::move(log));
}

template <class A>
PrefValRW::RW<A> PrefValRW::custom(serialization::RW<A> aRW, OnDeserializeFailure onDeserializeFailure,
                                   std::shared_ptr<Logger::ILog> log) {
  auto toText = [aRW](const A& a) { return engine::Base64::encode(aRW->serialize(a).toArray()); };
  auto fromText = [aRW](const std::string& text) -> Functional::Option<A> {
    auto bytes = engine::Base64::decode(text);
    if (!bytes) return {};
    try {
      auto info = aRW->deserialize(*bytes, 0);
      if (info.isNone()) return {};
      return Functional::Option<A>(std::move(info).get().value);
    } catch (const std::exception&) {
      // A converting reader that throws on odd data is one more unreadable value, not a failed start.
      return {};
    }
  };
  return custom<A>(std::move(toText), std::move(fromText), onDeserializeFailure, log);
}

}  // namespace com::quillbeam::WrenLib::Data
