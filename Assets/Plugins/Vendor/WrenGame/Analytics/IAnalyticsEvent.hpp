// The interfaces of analytics events. A record is reported through WrenAnalytics::report and routed by
// the interfaces it implements (see KelmarWrenAnalytics):
//   IAnalyticsEvent          every reportable record;
//   INamedAnalyticsEvent     a record with a fixed event name;
//   IFirebaseEvent           a Firebase-style event: no service of this game receives it;
//   IFlurryEvent             sent to the Flurry logger with its parameters (a new map at every read);
//   IKelmarEvent             an event of the publisher's own loggers, with its parameters;
//   IKelmarTDEvent / IKelmarFBEvent   the publisher's TD and Facebook events;
//   IKelmarTDEvents, IKelmarFBEvents, IFlurryEvents   a record that expands into a list of such events.
// The list interfaces are not events themselves; a record that offers one is also an IAnalyticsEvent.
// Interface bases are virtual, so that a record may implement several of them.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/ParamMap.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"

namespace com::quillbeam::WrenGame::Analytics {

class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;
};

class INamedAnalyticsEvent : public virtual IAnalyticsEvent {
 public:
  virtual std::string eventName() const = 0;
};

class IFirebaseEvent : public virtual INamedAnalyticsEvent {};

class IFlurryEvent : public virtual INamedAnalyticsEvent {
 public:
  // Builds a new map at every call.
  virtual std::shared_ptr<ParamMap> flurryParams() const = 0;
};

class IKelmarEvent : public virtual INamedAnalyticsEvent {
 public:
  virtual std::shared_ptr<ParamMap> kelmarParams() const = 0;
};

class IKelmarTDEvent : public virtual IKelmarEvent {};
class IKelmarFBEvent : public virtual IKelmarEvent {};

class IKelmarTDEvents {
 public:
  virtual ~IKelmarTDEvents() = default;
  virtual WrenLib::Collection::ImmutableList<std::shared_ptr<const IKelmarTDEvent>> kelmarTdEvents()
      const = 0;
};

class IKelmarFBEvents {
 public:
  virtual ~IKelmarFBEvents() = default;
  virtual WrenLib::Collection::ImmutableList<std::shared_ptr<const IKelmarFBEvent>> kelmarFbEvents()
      const = 0;
};

class IFlurryEvents {
 public:
  virtual ~IFlurryEvents() = default;
  virtual WrenLib::Collection::ImmutableList<std::shared_ptr<const IFlurryEvent>> flurryEvents() const = 0;
};

}  // namespace com::quillbeam::WrenGame::Analytics
