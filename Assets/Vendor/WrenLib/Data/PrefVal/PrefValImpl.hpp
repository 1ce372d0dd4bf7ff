#pragma once

// The one implementation of PrefVal<A>: a reactive cell, plus a write-back subscription made first,
// so the store holds each new value before any other subscriber runs. The value owns that
// subscription and ends it when it goes, so dropping a value is not reported as a leak; the write-back
// closure holds the backend, the writer and the key, never the value itself.

#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueRW.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A>
class PrefValImpl final : public PrefVal<A> {
 public:
  // Reads the stored value (a read failure leaves from here, with nothing written), then writes it
  // back.
  PrefValImpl(std::string key, std::shared_ptr<const IPrefValueRW<A>> rw, const A& defaultVal,
              std::shared_ptr<IPrefValueBackend> backend)
      : key(std::move(key)),
        backend(std::move(backend)),
        writer(rw),
        rxRef(Reactive::RxRef<A>::a(rw->read(*this->backend, this->key, defaultVal))) {
    persistSubscription = rxRef->subscribe(Functional::NoOpDisposableTracker::instance(),
                                           [backend = this->backend, writer = writer, key = this->key](
                                               const A& v) { writer->write(*backend, key, v); });
  }

  PrefValImpl(const PrefValImpl&) = delete;
  PrefValImpl& operator=(const PrefValImpl&) = delete;
  ~PrefValImpl() override {
    if (persistSubscription) persistSubscription->unsubscribe();
  }

  const std::string key;
  const std::shared_ptr<IPrefValueBackend> backend;
  const std::shared_ptr<const IPrefValueWriter<A>> writer;

  A value() const override { return rxRef->value(); }
  void setValue(A value) override { rxRef->setValue(std::move(value)); }
  bool save() override { return backend->save(); }

 protected:
  void subscribeImpl(Functional::IDisposableTracker& tracker, Act<const A&> onEvent,
                     std::shared_ptr<Reactive::ISubscription>& subscription,
                     const Reactive::CallerInfo& caller) override {
    rxRef->subscribe(tracker, std::move(onEvent), subscription, caller);
  }
  std::shared_ptr<Reactive::ISubscription> subscribeWithoutEmitImpl(
      Functional::IDisposableTracker& tracker, Act<const A&> onEvent,
      const Reactive::CallerInfo& caller) override {
    return rxRef->subscribeWithoutEmit(tracker, std::move(onEvent), caller);
  }

 private:
  const std::shared_ptr<Reactive::RxRef<A>> rxRef;
  std::shared_ptr<Reactive::ISubscription> persistSubscription;
};

}  // namespace com::quillbeam::WrenLib::Data
