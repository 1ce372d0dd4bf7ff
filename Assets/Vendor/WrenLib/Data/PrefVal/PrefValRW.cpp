#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValRW.hpp"

#include "Assets/Vendor/WrenLib/Data/PrefVal/UnreadableValues.hpp"

#include <charconv>
#include <stdexcept>

namespace com::quillbeam::WrenLib::Data {

namespace {

// A reader-writer from a read and a write function over the backend.
template <class A, class Read, class Write>
class SimpleRW final : public IPrefValueRW<A> {
 public:
  SimpleRW(Read read, Write write) : read_(read), write_(write) {}
  A read(IPrefValueBackend& backend, std::string_view key, const A& defaultVal) const override {
    return read_(backend, key, defaultVal);
  }
  void write(IPrefValueBackend& backend, std::string_view key, const A& value) const override {
    write_(backend, key, value);
  }

 private:
  Read read_;
  Write write_;
};

template <class A, class Read, class Write>
PrefValRW::RW<A> make(Read read, Write write) {
  return std::make_shared<const SimpleRW<A, Read, Write>>(read, write);
}

// Whether `key` holds an entry of that kind: a get of the kind answers one of two different defaults only
// when it has no such entry.
bool holds(const IPrefValueBackend& b, std::string_view key, UnreadableValues::EntryKind kind) {
  switch (kind) {
    case UnreadableValues::EntryKind::Text:
      return b.getString(key, "") != "" || b.getString(key, "x") != "x";
    case UnreadableValues::EntryKind::Int:
      return b.getInt(key, 0) != 0 || b.getInt(key, 1) != 1;
    case UnreadableValues::EntryKind::Float:
      // A stored NaN differs from both defaults too.
      return !(b.getFloat(key, 0.0f) == 0.0f && b.getFloat(key, 1.0f) == 1.0f);
  }
  return false;
}

// An entry of another kind than `wanted` is kept aside before the reader answers the default for it.
void keepOther(IPrefValueBackend& b, std::string_view key, UnreadableValues::EntryKind wanted,
               const std::string& typeName) {
  UnreadableValues::keepOtherKind(b, key, wanted, typeName, *Logger::Log::d());
}

}  // namespace

void UnreadableValues::keep(IPrefValueBackend& backend, std::string_view key, std::string_view typeName,
                            std::string_view shown, const Act<IPrefValueBackend&, const std::string&>& keep,
                            Logger::ILog& log) {
  const std::string backupKey = PrefValRW::unreadableBackupKey(key);
  if (keep) keep(backend, backupKey);
  if (Logger::ILogExts::isWarn(log)) {
    Logger::ILogExts::warn(log,
                           PrefValRW::deserializeFailureMsg(typeName, key, shown, ", returning default"));
    if (keep)
      Logger::ILogExts::warn(
          log, fmt::format("Kept the unreadable value of PrefVal '{0}' under '{1}'.", key, backupKey));
  }
}

void UnreadableValues::keepOtherKind(IPrefValueBackend& backend, std::string_view key, EntryKind wanted,
                                     std::string_view typeName, Logger::ILog& log) {
  if (!backend.hasKey(key) || holds(backend, key, wanted)) return;
  for (const EntryKind other : {UnreadableValues::EntryKind::Text, UnreadableValues::EntryKind::Int,
                                UnreadableValues::EntryKind::Float}) {
    if (other == wanted || !holds(backend, key, other)) continue;
    std::string shown;
    Act<IPrefValueBackend&, const std::string&> keep;
    switch (other) {
      case UnreadableValues::EntryKind::Text: {
        const std::string v = backend.getString(key, "");
        shown = "the text " + v;
        keep = [v](IPrefValueBackend& b, const std::string& backupKey) { b.setString(backupKey, v); };
        break;
      }
      case UnreadableValues::EntryKind::Int: {
        const std::int32_t v = backend.getInt(key, 0);
        shown = "the int " + std::to_string(v);
        keep = [v](IPrefValueBackend& b, const std::string& backupKey) { b.setInt(backupKey, v); };
        break;
      }
      case UnreadableValues::EntryKind::Float: {
        const float v = backend.getFloat(key, 0.0f);
        shown = fmt::format("the float {}", v);
        keep = [v](IPrefValueBackend& b, const std::string& backupKey) { b.setFloat(backupKey, v); };
        break;
      }
    }
    UnreadableValues::keep(backend, key, typeName, shown, keep, log);
    return;
  }
}

const PrefValRW::RW<std::string>& PrefValRW::str() {
  static const auto rw = make<std::string>(
      [](IPrefValueBackend& b, std::string_view key, const std::string& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Text, Functional::typeName<std::string>());
        return b.getString(key, d);
      },
      [](IPrefValueBackend& b, std::string_view key, const std::string& v) { b.setString(key, v); });
  return rw;
}

const PrefValRW::RW<std::int32_t>& PrefValRW::integer() {
  static const auto rw = make<std::int32_t>(
      [](IPrefValueBackend& b, std::string_view key, const std::int32_t& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Int, Functional::typeName<std::int32_t>());
        return b.getInt(key, d);
      },
      [](IPrefValueBackend& b, std::string_view key, const std::int32_t& v) { b.setInt(key, v); });
  return rw;
}

const PrefValRW::RW<std::uint32_t>& PrefValRW::uinteger() {
  static const auto rw = make<std::uint32_t>(
      [](IPrefValueBackend& b, std::string_view key, const std::uint32_t& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Int, Functional::typeName<std::uint32_t>());
        return IPrefValueBackendExts::getUInt(b, key, d);
      },
      [](IPrefValueBackend& b, std::string_view key, const std::uint32_t& v) {
        IPrefValueBackendExts::setUInt(b, key, v);
      });
  return rw;
}

const PrefValRW::RW<float>& PrefValRW::flt() {
  static const auto rw = make<float>(
      [](IPrefValueBackend& b, std::string_view key, const float& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Float, Functional::typeName<float>());
        return b.getFloat(key, d);
      },
      [](IPrefValueBackend& b, std::string_view key, const float& v) { b.setFloat(key, v); });
  return rw;
}

const PrefValRW::RW<bool>& PrefValRW::boolean() {
  static const auto rw = make<bool>(
      [](IPrefValueBackend& b, std::string_view key, const bool& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Int, Functional::typeName<bool>());
        return IPrefValueBackendExts::getBool(b, key, d);
      },
      [](IPrefValueBackend& b, std::string_view key, const bool& v) {
        IPrefValueBackendExts::setBool(b, key, v);
      });
  return rw;
}

const PrefValRW::RW<Duration>& PrefValRW::duration() {
  static const auto rw = make<Duration>(
      [](IPrefValueBackend& b, std::string_view key, const Duration& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Int, Functional::typeName<Duration>());
        return Duration(b.getInt(key, d.millis()));
      },
      [](IPrefValueBackend& b, std::string_view key, const Duration& v) { b.setInt(key, v.millis()); });
  return rw;
}

const PrefValRW::RW<system::Uri>& PrefValRW::uri() {
  static const auto rw = custom<system::Uri>(serialization::SerializedRW::uri());
  return rw;
}

std::string PrefValRW::serializeDate(const system::DateTime& date) {
  return std::to_string(date.toBinary());
}

Functional::Option<system::DateTime> PrefValRW::deserializeDate(std::string_view text) {
  std::int64_t binary = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, binary);
  if (text.empty() || ec != std::errc() || ptr != end) return {};
  try {
    return Functional::Option<system::DateTime>(system::DateTime::fromBinary(binary));
  } catch (const std::out_of_range&) {
    return {};
  }
}

const PrefValRW::RW<system::DateTime>& PrefValRW::dateTime() {
  static const auto rw = make<system::DateTime>(
      [](IPrefValueBackend& b, std::string_view key, const system::DateTime& d) {
        keepOther(b, key, UnreadableValues::EntryKind::Text, "DateTime");
        const std::string s = b.getString(key, serializeDate(d));
        auto date = deserializeDate(s);
        if (date.isSome()) return date.get();
        // A damaged entry must not stop the game from starting, nor vanish under the default.
        UnreadableValues::keep(
            b, key, "DateTime", s,
            [&s](IPrefValueBackend& backend, const std::string& backupKey) {
              backend.setString(backupKey, s);
            },
            *Logger::Log::d());
        return d;
      },
      [](IPrefValueBackend& b, std::string_view key, const system::DateTime& v) {
        b.setString(key, serializeDate(v));
      });
  return rw;
}

}  // namespace com::quillbeam::WrenLib::Data
