/*
 * Defines the Java class KITGamesClient in the simulated runtime and backs its methods with one
 * scripted State. Tests change that state through script(), and the Java-side probes read a copy
 * of it. A signIn call goes through fire(), which posts the answer to the executor, so nothing
 * arrives until that executor runs.
 */
#include "Assets/Plugins/kit_gps_bridge/Sim/FakeGamesClient.hpp"

#include <stdexcept>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge::Sim {

namespace jni = ::engine::java;

// The shared_ptr has to exist before define() runs: weak_from_this() is empty until then, and
// every handler would find no client.
std::shared_ptr<FakeGamesClient> FakeGamesClient::install(std::string executor) {
  std::shared_ptr<FakeGamesClient> s(new FakeGamesClient(std::move(executor)));
  s->define();
  jni::Jvm::instance().keepAlive(s);
  return s;
}

void FakeGamesClient::script(const std::function<void(State&)>& change) {
  std::lock_guard lock(mutex_);
  change(state_);
}

FakeGamesClient::State FakeGamesClient::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::shared_ptr<jni::InterfaceProxy> FakeGamesClient::callbacks() const {
  std::lock_guard lock(mutex_);
  return callbacks_;
}

// Takes no lock of its own, since callbacks() and script() each lock the non-recursive mutex_.
// signedIn turns true before the callback is posted, so a listener handling onSignIn already reads
// the new value.
void FakeGamesClient::fire(std::string method) {
  auto cb = callbacks();
  if (!cb) throw std::logic_error("fake games client: no callbacks were handed over");
  if (method == "onSignIn") script([](State& s) { s.signedIn = true; });
  jni::Jvm::instance().executor(executor_).post([cb, method = std::move(method)] { cb->call(method); });
}

void FakeGamesClient::define() {
  auto cls = jni::Jvm::instance().defineClass("com.quillbeam.kit_gps_bridge.KITGamesClient");
  std::weak_ptr<FakeGamesClient> weak = weak_from_this();
  // The handlers hold weak references, so the Java class doesn't keep the client alive. Making a
  // second Java client replaces the callbacks of the first.
  cls->constructor([weak](jni::FakeObject&, const jni::Args& a) {
    if (auto self = weak.lock()) {
      std::lock_guard lock(self->mutex_);
      self->callbacks_ = jni::as<std::shared_ptr<jni::InterfaceProxy>>(a.at(0));
    }
  });
  // Builds one getter per State field; it reads the state at call time, so a later script() shows
  // at once.
  auto flag = [weak](bool State::*field) {
    return [weak, field](jni::FakeObject&, const jni::Args&) -> jni::Value {
      auto self = weak.lock();
      return self ? self->state().*field : false;
    };
  };
  cls->method("isSupported", flag(&State::supported));
  cls->method("isServiceMissing", flag(&State::missing));
  cls->method("isServiceVersionUpdateRequired", flag(&State::versionUpdateRequired));
  cls->method("isServiceDisabled", flag(&State::disabled));
  cls->method("isServiceInvalid", flag(&State::invalid));
  cls->method("signedIn", flag(&State::signedIn));
  cls->method("signIn", [weak](jni::FakeObject&, const jni::Args&) -> jni::Value {
    if (auto self = weak.lock())
      if (auto answer = self->state().signInAnswer) self->fire(*answer);
    return nullptr;
  });
  cls->method("signOut", [weak](jni::FakeObject&, const jni::Args&) -> jni::Value {
    if (auto self = weak.lock()) self->script([](State& s) { s.signedIn = false; });
    return nullptr;
  });
  for (const char* m : {"submitScore", "unlockAchievement", "showLeaderboard", "showAchievements"})
    cls->method(m, [](jni::FakeObject&, const jni::Args&) -> jni::Value { return nullptr; });
}

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge::Sim
