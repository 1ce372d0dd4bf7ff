// ISubscription: the handle of one subscription. `unsubscribe` ends it once (true the first time,
// false afterwards); Dispose is the same without a result, so trackers can end it.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace com::quillbeam::WrenLib::Reactive {

class ISubscription : public IDisposable {
 public:
  virtual bool isSubscribed() const = 0;
  virtual bool unsubscribe() = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
