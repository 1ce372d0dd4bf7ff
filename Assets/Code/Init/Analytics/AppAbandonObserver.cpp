/*
 * Merges two signals into one stream: pauses that outlast the timeout, and application quit. A
 * single State, built on the first request, subscribes to pause changes; onPause then starts a
 * sleeping thread or clears the latest flag. The flag and the subject are shared pointers, so a
 * running thread needs nothing else from the State.
 */
#include "Assets/Code/Init/Analytics/AppAbandonObserver.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/util/Log.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/JThread.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::Code::Init::Analytics {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;
using Flag = std::shared_ptr<std::atomic<bool>>;

namespace {
constexpr const char* kTag = "AppAbandonObserver";

struct State {
  std::shared_ptr<W::Reactive::Subject<Unit>> onAppAbandonedViaPause = W::Reactive::Subject<Unit>::a();
  std::shared_ptr<W::Reactive::IRxObservable<Unit>> onAppAbandoned;
  W::Functional::Option<Flag> lastFlag;
  std::shared_ptr<W::Reactive::ISubscription> pauseSubscription;
};

// A null pointer means not set up yet; setUp fills it and resetForTests empties it again.
std::unique_ptr<State>& state() {
  static std::unique_ptr<State> s;
  return s;
}

// With the timeout of 30000, a pause at 0, a resume at 10000 and a second pause at 15000 give two
// flags: the first thread wakes at 30000, reads false and stays quiet, while the second reads true
// at 45000 and reports. One shared flag would let the second pause revive the first.
void onPause(State& s, bool paused) {
  namespace jl = W::Android::Bindings::java::lang;
  namespace au = W::Android::Bindings::android::util;
  const std::string timeoutText = W::Data::toString(AppAbandonObserver::timeout);
  if (paused) {
    auto flag = std::make_shared<std::atomic<bool>>(true);
    s.lastFlag = W::Functional::Option<Flag>(flag);
    au::Log::i(kTag, fmt::format("App paused, going to register abandon in {0}.", timeoutText));
    // The thread holds the subject itself: the event goes where it was meant even after a reset.
    auto subject = s.onAppAbandonedViaPause;
    jl::JThread thread([flag, subject, timeoutText] {
      au::Log::i(kTag, fmt::format("App paused from {0}.", "JThread"));
      jl::JThread::sleep(AppAbandonObserver::timeout);
      const bool notResumed = flag->load();
      au::Log::i(kTag, fmt::format("App paused wakeup after {0}, was not resumed = {1}.", timeoutText,
                                   notResumed ? "True" : "False"));
      if (notResumed) W::Concurrent::ASync::OnMainThread([subject] { subject->push(Unit{}); });
    });
    thread.start();
  } else if (s.lastFlag.isSome()) {
    au::Log::i(kTag, "App resumed, clearing last flag.");
    // The store must come before the reset: dropping the reference alone would leave the thread's
    // copy of the flag true.
    s.lastFlag.get()->store(false);
    s.lastFlag = {};
  }
}

State& setUp() {
  auto& s = state();
  if (s) return *s;
  s = std::make_unique<State>();
  // The pause threads hand their event over through the main-thread queue: it must know the main thread
  // (this one) and be drained before the first of them runs.
  W::Concurrent::OnMainThread::init();
  const std::string timeoutText = W::Data::toString(AppAbandonObserver::timeout);
  auto log = W::Logger::Log::d();
  W::Logger::ILogExts::info(*log, fmt::format("Creating {0} with {1}.", "onAppAbandoned", timeoutText));
  State* raw = s.get();
  // The handler keeps a plain State pointer, valid because resetForTests unsubscribes before it
  // destroys the State.
  s->pauseSubscription =
      W::Concurrent::ASync::onAppPause()->subscribe(W::Functional::NeverDisposeDisposableTracker::instance(),
                                                    [raw](const bool& paused) { onPause(*raw, paused); });
  // Quit events are joined in directly and wait for no timeout.
  s->onAppAbandoned =
      W::Reactive::ObservableOps::join(s->onAppAbandonedViaPause, W::Concurrent::ASync::onAppQuit());
  W::Logger::ILogExts::info(*log, fmt::format("{0} with {1} created.", "onAppAbandoned", timeoutText));
  return *s;
}
}  // namespace

std::shared_ptr<W::Reactive::IRxObservable<Unit>> AppAbandonObserver::onAppAbandoned() {
  return setUp().onAppAbandoned;
}

void AppAbandonObserver::resetForTests() {
  auto& s = state();
  if (s && s->pauseSubscription) s->pauseSubscription->unsubscribe();
  s.reset();
}

}  // namespace Assets::Code::Init::Analytics
