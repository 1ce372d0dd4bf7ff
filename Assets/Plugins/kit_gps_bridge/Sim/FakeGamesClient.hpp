#pragma once
// The companion library's games client for the simulated runtime: the service status, whether the player
// is signed in, scripted sign-in answers (on the "gps" executor unless told otherwise) and the recorded
// calls (in the runtime's call log as usual).
//
//   auto gps = FakeGamesClient::install();
//   gps->script([](auto& s) { s.signInAnswer = "onSignIn"; });
//   ... the binding signs in; jvm.runAllExecutors() delivers the answer ...

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kit_gps_bridge::Sim {

class FakeGamesClient : public std::enable_shared_from_this<FakeGamesClient> {
 public:
  struct State {
    // The first probe that answers true gives the status; all false: an unknown status.
    bool supported = true, missing = false, versionUpdateRequired = false, disabled = false, invalid = false;
    bool signedIn = false;
    // What a signIn call answers: "onSignIn", "onSignInFailed", "onSignInCanceled"; none: no answer.
    // A success also marks the player signed in.
    std::optional<std::string> signInAnswer;
  };

  static std::shared_ptr<FakeGamesClient> install(std::string executor = "gps");

  void script(const std::function<void(State&)>& change);
  State state() const;
  // The callbacks handed to the last client made (nullptr before).
  std::shared_ptr<::engine::java::InterfaceProxy> callbacks() const;
  // Calls the callbacks from the games client's thread.
  void fire(std::string method);

 private:
  explicit FakeGamesClient(std::string executor) : executor_(std::move(executor)) {}
  void define();

  std::string executor_;
  mutable std::mutex mutex_;
  State state_;
  std::shared_ptr<::engine::java::InterfaceProxy> callbacks_;
};

}  // namespace com::quillbeam::WrenGame::kit_gps_bridge::Sim
