// FirebaseEvent: a Firebase-style event record (a name and a map of text, 64-bit integer or double
// values). No service of this game receives Firebase-style events; the record and the parameter helpers
// exist for the records that build such maps (the local-notification events turn theirs into
// Flurry-style maps).
//
// `param` of a text may trim it to the service's limit of 36 UTF-16 units (counted as the service
// counts them; a character outside the basic plane counts 2 and is never cut in half).
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/ParamMap.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Functional/OneOf.hpp"

namespace com::quillbeam::WrenGame::firebase::analytics {

using FirebaseParamValue = WrenLib::Functional::OneOf<std::string, std::int64_t, double>;
using FirebaseParams = Analytics::ParamMapOf<FirebaseParamValue>;

struct FirebaseEvent {
  enum class Trim : std::uint8_t { KeepLeftSide = 0, KeepRightSide = 1, None = 2 };

  // The longest text value the service keeps, in UTF-16 units.
  static constexpr std::size_t kMaxParamLength = 36;

  std::string name;
  std::shared_ptr<FirebaseParams> parameters = createEmptyParams();

  // The 14 event names the service reserves for itself.
  static const WrenLib::Collection::ImmutableHashSet<std::string>& reservedEventNames();
  static const std::shared_ptr<const FirebaseParams>& emptyParamsDoNotMutate();
  static std::shared_ptr<FirebaseParams> createEmptyParams() { return std::make_shared<FirebaseParams>(); }

  static FirebaseParamValue param(const std::string& value, Trim trim);
  static FirebaseParamValue param(std::int64_t value) { return FirebaseParamValue(value); }

  // "FirebaseEvent[name, [[k, v], ...]]".
  friend std::string toString(const FirebaseEvent& e);
  friend std::ostream& operator<<(std::ostream& o, const FirebaseEvent& e) { return o << toString(e); }
};

std::string toString(FirebaseEvent::Trim trim);

// The number of UTF-16 units of a UTF-8 text.
std::size_t utf16Length(std::string_view utf8);

namespace FirebaseEventExts {
inline FirebaseParamValue firebaseParam(const std::string& value, FirebaseEvent::Trim trim) {
  return FirebaseEvent::param(value, trim);
}
inline FirebaseParamValue firebaseParam(std::int64_t value) {
  return FirebaseEvent::param(value);
}
}  // namespace FirebaseEventExts

}  // namespace com::quillbeam::WrenGame::firebase::analytics
