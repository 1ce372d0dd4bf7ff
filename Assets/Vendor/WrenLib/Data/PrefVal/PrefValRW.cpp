#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValRW.hpp"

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

}  // namespace

const PrefValRW::RW<std::string>& PrefValRW::str() {
  static const auto rw = make<std::string>(
      [](IPrefValueBackend& b, std::string_view key, const std::string& d) { return b.getString(key, d); },
      [](IPrefValueBackend& b, std::string_view key, const std::string& v) { b.setString(key, v); });
  return rw;
}

const PrefValRW::RW<std::int32_t>& PrefValRW::integer() {
  static const auto rw = make<std::int32_t>(
      [](IPrefValueBackend& b, std::string_view key, const std::int32_t& d) { return b.getInt(key, d); },
      [](IPrefValueBackend& b, std::string_view key, const std::int32_t& v) { b.setInt(key, v); });
  return rw;
}

const PrefValRW::RW<std::uint32_t>& PrefValRW::uinteger() {
  static const auto rw =
      make<std::uint32_t>([](IPrefValueBackend& b, std::string_view key,
                             const std::uint32_t& d) { return IPrefValueBackendExts::getUInt(b, key, d); },
                          [](IPrefValueBackend& b, std::string_view key, const std::uint32_t& v) {
                            IPrefValueBackendExts::setUInt(b, key, v);
                          });
  return rw;
}

const PrefValRW::RW<float>& PrefValRW::flt() {
  static const auto rw = make<float>(
      [](IPrefValueBackend& b, std::string_view key, const float& d) { return b.getFloat(key, d); },
      [](IPrefValueBackend& b, std::string_view key, const float& v) { b.setFloat(key, v); });
  return rw;
}

const PrefValRW::RW<bool>& PrefValRW::boolean() {
  static const auto rw = make<bool>([](IPrefValueBackend& b, std::string_view key,
                                       const bool& d) { return IPrefValueBackendExts::getBool(b, key, d); },
                                    [](IPrefValueBackend& b, std::string_view key, const bool& v) {
                                      IPrefValueBackendExts::setBool(b, key, v);
                                    });
  return rw;
}

const PrefValRW::RW<Duration>& PrefValRW::duration() {
  static const auto rw = make<Duration>(
      [](IPrefValueBackend& b, std::string_view key, const Duration& d) {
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
        const std::string s = b.getString(key, serializeDate(d));
        auto date = deserializeDate(s);
        if (date.isSome()) return date.get();
        // A damaged entry must not stop the game from starting, nor vanish under the default.
        const std::string backupKey = unreadableBackupKey(key);
        b.setString(backupKey, s);
        const auto log = Logger::Log::d();
        if (Logger::ILogExts::isWarn(*log)) {
          Logger::ILogExts::warn(*log, deserializeFailureMsg("DateTime", key, s, ", returning default"));
          Logger::ILogExts::warn(
              *log, fmt::format("Kept the unreadable value of PrefVal '{0}' under '{1}'.", key, backupKey));
        }
        return d;
      },
      [](IPrefValueBackend& b, std::string_view key, const system::DateTime& v) {
        b.setString(key, serializeDate(v));
      });
  return rw;
}

}  // namespace com::quillbeam::WrenLib::Data
