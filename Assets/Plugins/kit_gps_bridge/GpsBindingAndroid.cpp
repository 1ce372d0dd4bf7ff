/*
 * Picks the binding for the platform and runs the Android one. `make` constructs the object and
 * then calls `start`, which hooks the client's callbacks and the app's resume before the first
 * sign-in. Sign-in results and disconnects come in from Java, hop to the main thread and change
 * `_signedIn` and the two stored flags there. Score and achievement submissions are dropped while
 * signed out, but opening a services screen first tries to sign in.
 */
#include "Assets/Plugins/kit_gps_bridge/GpsBindingAndroid.hpp"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "Assets/Plugins/kit_gps_bridge/GpsBindingNoOp.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Platform.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge {

namespace W = ::com::quillbeam::WrenLib;
using Result = GooglePlayServicesSignInResult;

namespace {
void debugLine(const std::string& text) {
  if (auto log = W::Logger::Log::d(); W::Logger::ILogExts::isDebug(log))
    W::Logger::ILogExts::debug(*log, text);
}
W::Functional::NeverDisposeDisposableTracker& forever() {
  return W::Functional::NeverDisposeDisposableTracker::instance();
}
}  // namespace

std::shared_ptr<IGpsBinding> GpsBinding::create(bool signInAutomatically, bool firstTimeSignInInteractively) {
  if (!engine::Platform::isAndroid()) return GpsBindingNoOp::instance();
  try {
    return GpsBindingAndroid::make(signInAutomatically, firstTimeSignInInteractively);
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(), "Play Games are not available", e);
    return GpsBindingNoOp::instance();
  }
}

std::shared_ptr<GpsBindingAndroid> GpsBindingAndroid::make(bool signInAutomatically,
                                                           bool firstTimeSignInInteractively) {
  std::shared_ptr<GpsBindingAndroid> b(
      new GpsBindingAndroid(signInAutomatically, firstTimeSignInInteractively));
  // Kept out of the constructor because `weak_from_this` is empty until a shared_ptr owns the
  // object; the handlers would then never find the binding.
  b->start();
  return b;
}

// The silent flag's default is the inverse of the argument: `firstTimeSignInInteractively` true
// gives false, so the first sign-in shows its screens.
GpsBindingAndroid::GpsBindingAndroid(bool signInAutomatically, bool firstTimeSignInInteractively)
    : client_(std::make_shared<Client>()),
      silentSignInEnabled_(
          W::Data::PrefVal<>::player()->boolean(kSilentSignInKey, !firstTimeSignInInteractively)),
      _signInAutomatically(W::Data::PrefVal<>::player()->boolean(kAutoSignInKey, signInAutomatically)),
      _signedIn(W::Reactive::RxRef<bool>::a(false)) {}

void GpsBindingAndroid::start() {
  // The handlers hold the binding weakly, since subscriptions made with `forever()` would
  // otherwise keep it alive for the whole run.
  std::weak_ptr<GpsBindingAndroid> weak = weak_from_this();
  if (auto& cb = client_->callbacks()) {
    cb->OnSignIn.add([weak](Result r) {
      W::Concurrent::ASync::OnMainThread(
          [weak, r] {
            if (auto self = weak.lock()) self->applySignInResult(r);
          },
          true);
    });
    cb->OnDisconnected.add([weak] {
      W::Concurrent::ASync::OnMainThread(
          [weak] {
            auto self = weak.lock();
            if (!self) return;
            debugLine(fmt::format("{0} disconnected", "GpsBindingAndroid"));
            self->_signedIn->setValue(false);
          },
          true);
    });
  }
  W::Concurrent::ASync::onAppPause()->subscribe(forever(), [weak](const bool& paused) {
    if (paused) return;
    if (auto self = weak.lock()) self->startSignOutWatch();
  });
  // With unsupported services the handlers stay hooked up, but no sign-in is started.
  if (!client_->supported()) return;
  client_->signOut();
  _signedIn->setValue(false);
  if (_signInAutomatically->value()) signInPrivate(silentSignInEnabled_->value());
  _signedIn->subscribe(forever(), [](const bool& v) {
    if (!v) debugLine(fmt::format("{0} sign out", "GpsBindingAndroid"));
  });
}

// `_signedIn` changes last, so its subscribers find both stored flags already updated.
void GpsBindingAndroid::applySignInResult(Result r) {
  debugLine(fmt::format("{0} signed in with result {1}", "GpsBindingAndroid", toString(r)));
  silentSignInEnabled_->setValue(r == Result::Success);
  _signInAutomatically->setValue(r != Result::Cancel);
  _signedIn->setValue(r == Result::Success);
}

void GpsBindingAndroid::signInPrivate(bool silently) {
  if (client_->supported()) client_->signIn(silently);
}

void GpsBindingAndroid::signIn() {
  signInPrivate(silentSignInEnabled_->value());
}

void GpsBindingAndroid::signOut() {
  _signInAutomatically->setValue(false);
  client_->signOut();
  _signedIn->setValue(false);
}

std::shared_ptr<W::Reactive::IRxVal<bool>> GpsBindingAndroid::signedIn() const {
  return _signedIn;
}

// Rounds down, not towards zero: 12.9 is sent as 12 and -0.5 as -1. A score given while signed out
// is not queued.
void GpsBindingAndroid::submitScore(const LeaderboardId& id, float score) {
  if (!client_->signedIn()) return;
  client_->submitScore(id.asString(), static_cast<std::int64_t>(std::floor(static_cast<double>(score))));
}

void GpsBindingAndroid::submitAchievement(const AchievementId& id) {
  if (client_->signedIn()) client_->unlockAchievement(id.asString());
}

void GpsBindingAndroid::showLeaderboard(const LeaderboardId& id) {
  // Copies the client and the id's text, as the action may run long after this call has returned.
  userAction([client = client_, text = id.asString()] { client->showLeaderboard(text); });
}

void GpsBindingAndroid::showAchievements() {
  userAction([client = client_] { client->showAchievements(); });
}

// Runs the action at once when signed in; otherwise starts a sign-in and leaves the action to a
// handler on its result.
void GpsBindingAndroid::userAction(Act<> action) {
  if (client_->signedIn()) {
    action();
    return;
  }
  // Silent whatever the stored flag says, unlike `signIn`.
  signInPrivate(true);
  auto& cb = client_->callbacks();
  if (!cb) return;
  // One-shot: the next result runs the action on success and removes the handler whatever it is.
  auto id = std::make_shared<std::uint64_t>(0);
  // The exchange lets one result through, even if a second arrives before the handler is removed.
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The handler is stored in the callbacks' own list, so a strong pointer here would make a cycle.
  std::weak_ptr<ConnectionCallbacks> weakCb = cb;
  *id = cb->OnSignIn.add([id, done, weakCb, action](Result r) {
    if (done->exchange(true)) return;
    if (auto c = weakCb.lock()) c->OnSignIn.remove(*id);
    // The games client is called from the main thread, not from the Java thread that answered.
    if (r == Result::Success) W::Concurrent::ASync::OnMainThread(action, true);
  });
}

void GpsBindingAndroid::startSignOutWatch() {
  // The flag is shared with the frame callback, which can therefore clear it even after the
  // binding is gone.
  if (*watching_) return;
  *watching_ = true;
  // Seconds left to watch. With frames of 0.25 s the fourth frame brings it to 0 and still asks
  // the client; the fifth ends the watch.
  auto remaining = std::make_shared<float>(1.0f);
  std::weak_ptr<GpsBindingAndroid> weak = weak_from_this();
  W::Concurrent::ASync::EveryFrame([weak, remaining, watching = watching_] {
    auto self = weak.lock();
    if (!self || *remaining <= 0.0f) {
      *watching = false;
      return false;
    }
    if (auto* e = engine::Engine::current()) *remaining -= e->time().unscaledDeltaTime();
    // Still signed in: look again next frame.
    if (self->client_->signedIn()) return true;
    self->_signedIn->setValue(false);
    self->_signInAutomatically->setValue(false);
    *watching = false;
    return false;
  });
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge
