#include "Assets/Plugins/Vendor/WrenGame/Analytics/FirebaseEvent.hpp"

#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenGame::firebase::analytics {

namespace {
// The length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte,
// so malformed text still advances).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

struct Char {
  std::size_t offset;
  std::size_t bytes;
  std::size_t units;  // UTF-16 units: 2 for a four-byte sequence, else 1
};

std::vector<Char> chars(std::string_view s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
    if (i + n > s.size()) n = s.size() - i;
    out.push_back({i, n, n == 4 ? 2u : 1u});
    i += n;
  }
  return out;
}
}  // namespace

std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const auto& c : chars(utf8)) units += c.units;
  return units;
}

const WrenLib::Collection::ImmutableHashSet<std::string>& FirebaseEvent::reservedEventNames() {
  static const auto* names = new WrenLib::Collection::ImmutableHashSet<std::string>(
      WrenLib::Collection::ImmutableHashSet<std::string>::CreateRange(std::vector<std::string>{
          "app_clear_data", "app_uninstall", "app_update", "error", "first_open", "in_app_purchase",
          "notification_dismiss", "notification_foreground", "notification_open", "notification_receive",
          "screen_view", "os_update", "session_start", "user_engagement"}));
  return *names;
}

const std::shared_ptr<const FirebaseParams>& FirebaseEvent::emptyParamsDoNotMutate() {
  static const auto* empty =
      new std::shared_ptr<const FirebaseParams>(std::make_shared<const FirebaseParams>());
  return *empty;
}

FirebaseParamValue FirebaseEvent::param(const std::string& value, Trim trim) {
  if (trim == Trim::None) return FirebaseParamValue(value);
  const auto cs = chars(value);
  std::size_t total = 0;
  for (const auto& c : cs) total += c.units;
  if (total <= kMaxParamLength) return FirebaseParamValue(value);
  std::size_t units = 0;
  if (trim == Trim::KeepLeftSide) {
    std::size_t end = 0;
    for (const auto& c : cs) {
      if (units + c.units > kMaxParamLength) break;
      units += c.units;
      end = c.offset + c.bytes;
    }
    return FirebaseParamValue(value.substr(0, end));
  }
  std::size_t start = value.size();
  for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
    if (units + it->units > kMaxParamLength) break;
    units += it->units;
    start = it->offset;
  }
  return FirebaseParamValue(value.substr(start));
}

std::string toString(const FirebaseEvent& e) {
  return fmt::format("{0}[{1}, {2}]", "FirebaseEvent", e.name, WrenLib::Functional::text(*e.parameters));
}

std::string toString(FirebaseEvent::Trim trim) {
  switch (trim) {
    case FirebaseEvent::Trim::KeepLeftSide:
      return "KeepLeftSide";
    case FirebaseEvent::Trim::KeepRightSide:
      return "KeepRightSide";
    case FirebaseEvent::Trim::None:
      return "None";
  }
  return std::to_string(static_cast<int>(trim));
}

}  // namespace com::quillbeam::WrenGame::firebase::analytics
