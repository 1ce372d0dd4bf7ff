#pragma once
// The publisher SDK's Java classes for the simulated runtime: scripted answers, the proxies the program
// handed over, and fire helpers that call those proxies from an SDK thread (an executor, "sdk" unless
// told otherwise). Every static call is in the runtime's call log as usual; the analytics calls are also
// kept with their maps spelled out. Also defines java.util.HashMap when the runtime has none.
//
//   auto sdk = FakeKelmarSdk::install();
//   sdk->script([](auto& a) { a.age = 9; a.apiInitAnswer = {{true, "ok"}}; });
//   ... the program calls KELMARSDK::Api::apiInit(observer) ...
//   jvm.runAllExecutors();                 // the SDK answers on "sdk"
//   sdk->fireVideo("onVideoCompleted");     // a callback later on
//
// Setters, readers and fire helpers are safe from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/Value.hpp"

namespace KelmarStageWrapper::Sim {

class FakeKelmarSdk : public std::enable_shared_from_this<FakeKelmarSdk> {
 public:
  struct Answers {
    std::int32_t age = 14;
    bool allPermissionsGranted = true;
    bool videoReady = false;
    bool interstitialReady = false;
    bool exitAdReady = false;
    bool cpReady = false;
    bool offerAvailable = false;
    bool campaignsAvailable = false;
    std::optional<std::string> campaignsResponse;  // nullopt: Java null
    std::set<std::string> grantedPermissions;      // for KELMARSDK$Util.hasPermissionGranted
    // Answers the SDK gives by itself on the SDK thread; nullopt: it never answers (fire by hand).
    std::optional<std::pair<bool, std::string>> apiInitAnswer;
    std::optional<bool> ageAnswer;
    std::optional<bool> permissionAnswer;
    // What the SDK reports, in order, after each show call of its kind (for example "onVideoStarted",
    // "onVideoCompleted", "onVideoClosed"); empty: the show is never answered.
    std::vector<std::string> videoShowCallbacks;
    std::vector<std::string> interstitialShowCallbacks;
  };

  static constexpr const char* kHashMap = "java.util.HashMap";

  // Defines the classes over a new state kept by the runtime until its reset.
  static std::shared_ptr<FakeKelmarSdk> install(std::string executor = "sdk");

  void script(const std::function<void(Answers&)>& change);
  Answers answers() const;

  // The next calls of `member` ("method" or "Class$Nested.method", the class without its package)
  // throw this Java exception.
  void throwOn(std::string member, std::string javaExceptionClass, std::string message);
  // HashMap.put refuses this key (as a text Java cannot take would be refused).
  void rejectMapKey(std::string key);

  // The analytics calls, e.g. "TDLogEvent(Race_End, {a=1, b=2}, Race_End)" or "FlurryLogEvent(x, null)".
  std::vector<std::string> analyticsEvents() const;

  // The proxies last handed to the SDK (nullptr until then).
  std::shared_ptr<::engine::java::InterfaceProxy> proxy(const std::string& role) const;
  // Roles: "apiInit", "offerwall", "ageCheck", "askPermission", "video", "interstitial", and the
  // reward-campaign methods by name ("checkIsUserWinner", "isUserWinner", ...).

  // Calls the proxy of `role` from the SDK thread; std::logic_error when there is none yet.
  void fire(const std::string& role, std::string method, ::engine::java::Args args = {},
            std::optional<std::string> executor = std::nullopt);
  void fireApiInit(bool success, std::string message) {
    fire("apiInit", "onApiInit", {success, std::move(message)});
  }
  void fireAgeCheck(bool success) { fire("ageCheck", "onAgeCheck", {success}); }
  void fireAskPermission(bool success) { fire("askPermission", "onAskPermission", {success}); }
  void fireVideo(std::string method) { fire("video", std::move(method)); }
  void fireInterstitial(std::string method) { fire("interstitial", std::move(method)); }
  void fireFyberCoins(std::int32_t coins) { fire("offerwall", "onFyberCoinsReceived", {coins}); }
  void fireFyberError(std::string message) { fire("offerwall", "onFyberError", {std::move(message)}); }

  // The pairs of a java.util.HashMap made here, in the order they were put.
  static std::vector<std::pair<std::string, std::string>> entriesOf(const ::engine::java::Value& map);

 private:
  explicit FakeKelmarSdk(std::string executor) : executor_(std::move(executor)) {}
  void define();
  void maybeThrow(const std::string& cls, const std::string& method);
  void keep(const std::string& role, const ::engine::java::Value& proxy);
  void recordEvent(std::string text);

  std::string executor_;
  mutable std::mutex mutex_;
  Answers answers_;
  std::map<std::string, std::pair<std::string, std::string>> throws_;
  std::set<std::string> rejectedKeys_;
  std::vector<std::string> events_;
  std::map<std::string, std::shared_ptr<::engine::java::InterfaceProxy>> proxies_;
};

}  // namespace KelmarStageWrapper::Sim
