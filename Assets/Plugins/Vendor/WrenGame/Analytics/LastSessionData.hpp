// LastSessionData: when the last run booted and when it was last active (local date-times). Start-up
// keeps it stored; the binary form is the two date-times in the library's date-time format, boot first.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace com::quillbeam::WrenGame::Analytics {

struct LastSessionData {
  using DateTime = WrenLib::system::DateTime;

  DateTime lastBootup;
  DateTime lastActivity;

  // Both fields set to the current local date-time.
  static LastSessionData now();
  LastSessionData withLastBootup(DateTime t) const { return {t, lastActivity}; }
  LastSessionData withLastActivity(DateTime t) const { return {lastBootup, t}; }

  static const WrenLib::Data::serialization::RW<LastSessionData>& serializedRW();

  friend bool operator==(const LastSessionData& a, const LastSessionData& b) {
    return a.lastBootup == b.lastBootup && a.lastActivity == b.lastActivity;
  }
  // hash(lastBootup) * 397 ^ hash(lastActivity), wrapping.
  friend std::int32_t hashCode(const LastSessionData& d);
  // "LastSessionData[lastBootup: ..., lastActivity: ...]".
  friend std::string toString(const LastSessionData& d);
  friend std::ostream& operator<<(std::ostream& o, const LastSessionData& d) { return o << toString(d); }
};

}  // namespace com::quillbeam::WrenGame::Analytics
