/*
 * Wraps an endless step sequence in one shared observable. Subscribing through the observable's
 * start function launches the sequence on the scheduler, and the subscription it returns is what
 * stops it.
 */
#include "Assets/Vendor/WrenLib/Concurrent/FrameStream.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

namespace {
class EveryFrameSequence final : public engine::StepSequence {
 public:
  explicit EveryFrameSequence(Act<const Functional::Unit&> sink) : sink_(std::move(sink)) {}
  // The sink runs before the step yields its wait, so the first step already pushes. The result is
  // always true, so the sequence never ends by itself and has to be disposed.
  bool moveNext() override {
    sink_(Functional::Unit{});
    return true;
  }
  engine::WaitValue current() const override { return engine::NextFrame{}; }

 private:
  Act<const Functional::Unit&> sink_;
};
}  // namespace

std::shared_ptr<engine::StepSequence> FrameStream::everyFrameCR(Act<const Functional::Unit&> sink) {
  return std::make_shared<EveryFrameSequence>(std::move(sink));
}

const std::shared_ptr<Reactive::IRxObservable<Functional::Unit>>& FrameStream::everyFrameInstance() {
  // Built on the first call and then shared by all callers; building it starts no routine.
  static const std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> stream =
      Reactive::Observable<Functional::Unit>::a([](Act<const Functional::Unit&> sink) {
        auto routine = ASync::StartCoroutine(everyFrameCR(std::move(sink)));
        // The subscription captures the routine handle, so the handle stays available until it is
        // needed for Dispose.
        return std::shared_ptr<Reactive::ISubscription>(
            std::make_shared<Reactive::Subscription>([routine] { routine->Dispose(); }));
      });
  return stream;
}

const std::shared_ptr<Reactive::IRxObservable<Functional::Unit>>& FrameStream::everyFrame() {
  return everyFrameInstance();
}

}  // namespace com::quillbeam::WrenLib::Concurrent
