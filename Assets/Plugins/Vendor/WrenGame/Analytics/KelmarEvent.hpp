// KelmarEvent: an event of the publisher's own loggers, a name and a parameter map fixed at
// construction. KelmarTDEvent and KelmarFBEvent mark which logger it is for; they are the only TD and
// Facebook events, and every game event of those kinds builds them from its own fields.
//
// Text "KelmarEvent(eventName: n, kelmarParams: [[k, v], ...])"; equality compares the names and the
// maps by identity (the same map object); the hash combines both in the record way.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class KelmarEvent : public virtual Analytics::IKelmarEvent {
 public:
  // A null map is replaced by a new empty one: a record always has its map.
  KelmarEvent(std::string eventName, std::shared_ptr<Analytics::ParamMap> kelmarParams);

  std::string eventName() const override { return eventName_; }
  std::shared_ptr<Analytics::ParamMap> kelmarParams() const override { return kelmarParams_; }

  friend bool operator==(const KelmarEvent& a, const KelmarEvent& b) {
    return a.eventName_ == b.eventName_ && a.kelmarParams_ == b.kelmarParams_;
  }
  friend std::string toString(const KelmarEvent& e);
  friend std::int32_t hashCode(const KelmarEvent& e);
  friend std::ostream& operator<<(std::ostream& o, const KelmarEvent& e) { return o << toString(e); }

 private:
  std::string eventName_;
  std::shared_ptr<Analytics::ParamMap> kelmarParams_;
};

class KelmarTDEvent final : public KelmarEvent, public virtual Analytics::IKelmarTDEvent {
 public:
  using KelmarEvent::KelmarEvent;
};

class KelmarFBEvent final : public KelmarEvent, public virtual Analytics::IKelmarFBEvent {
 public:
  using KelmarEvent::KelmarEvent;
};

}  // namespace com::quillbeam::WrenGame::kelmar
