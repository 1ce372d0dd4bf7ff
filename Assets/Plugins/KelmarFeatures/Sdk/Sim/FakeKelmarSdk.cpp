/*
 * Registers fake Java classes with the simulated runtime and backs them with one shared,
 * mutex-guarded state. A static call first checks for a scripted exception, then runs a small body
 * that returns a scripted answer, records an analytics event or keeps the proxy it was given.
 * Scripted callbacks are posted to an executor rather than run inside the call, so the executor
 * must run before the program sees them. Bodies use the locking accessors and never hold the mutex
 * while calling one another, since it is not recursive.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"

#include <stdexcept>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace KelmarStageWrapper::Sim {

namespace jni = ::engine::java;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Separates a null map, "null", from an empty one, "{}"; entriesOf() alone returns no pairs for
// both.
std::string mapText(const jni::Value& v) {
  if (jni::isNull(v)) return "null";
  std::string out = "{";
  bool first = true;
  for (const auto& [k, val] : FakeKelmarSdk::entriesOf(v)) {
    out += (first ? "" : ", ") + k + "=" + val;
    first = false;
  }
  return out + "}";
}

// Drops the package but keeps nesting: "lib.kelmar.ksdk.KELMARSDK$Api" becomes "KELMARSDK$Api". A
// name without a dot is returned whole.
std::string shortName(const std::string& cls) {
  const auto dot = cls.rfind('.');
  return dot == std::string::npos ? cls : cls.substr(dot + 1);
}

}  // namespace

// The constructor is private, so make_shared cannot be used. The shared_ptr must exist before
// define(), which takes weak_from_this().
std::shared_ptr<FakeKelmarSdk> FakeKelmarSdk::install(std::string executor) {
  std::shared_ptr<FakeKelmarSdk> sdk(new FakeKelmarSdk(std::move(executor)));
  sdk->define();
  jni::Jvm::instance().keepAlive(sdk);
  return sdk;
}

// The change runs with the lock held, so it must work on the Answers it receives and not call back
// into this object.
void FakeKelmarSdk::script(const std::function<void(Answers&)>& change) {
  std::lock_guard lock(mutex_);
  change(answers_);
}

// Returns a copy, so a call body works on one consistent snapshot while a test changes the script.
FakeKelmarSdk::Answers FakeKelmarSdk::answers() const {
  std::lock_guard lock(mutex_);
  return answers_;
}

// A second call for the same member replaces the first. Entries are not used up: the member keeps
// throwing.
void FakeKelmarSdk::throwOn(std::string member, std::string javaExceptionClass, std::string message) {
  std::lock_guard lock(mutex_);
  throws_.insert_or_assign(std::move(member), std::pair{std::move(javaExceptionClass), std::move(message)});
}

void FakeKelmarSdk::rejectMapKey(std::string key) {
  std::lock_guard lock(mutex_);
  rejectedKeys_.insert(std::move(key));
}

std::vector<std::string> FakeKelmarSdk::analyticsEvents() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::shared_ptr<jni::InterfaceProxy> FakeKelmarSdk::proxy(const std::string& role) const {
  std::lock_guard lock(mutex_);
  auto it = proxies_.find(role);
  return it == proxies_.end() ? nullptr : it->second;
}

// The proxy is looked up now, not when the task runs, and the task shares ownership of it. A later
// handover for the same role therefore does not redirect a callback already posted.
void FakeKelmarSdk::fire(const std::string& role, std::string method, jni::Args args,
                         std::optional<std::string> executor) {
  auto target = proxy(role);
  if (!target) throw std::logic_error("fake publisher SDK: no " + role + " proxy was handed over");
  jni::Jvm::instance()
      .executor(executor.value_or(executor_))
      .post([target, method = std::move(method), args = std::move(args)] { target->call(method, args); });
}

Entries FakeKelmarSdk::entriesOf(const jni::Value& map) {
  auto handle = jni::as<std::shared_ptr<jni::JavaObject>>(map);
  if (!handle) return {};
  auto entries = handle->target()->native<Entries>();
  return entries ? *entries : Entries{};
}

// Tries the bare method name, then the qualified one, and the later match wins. With both "init"
// and "KSDKAdMob$AdMobMediation.init" scripted, the mediation class throws the second and other
// init methods the first. The exception is thrown after the lock is released.
void FakeKelmarSdk::maybeThrow(const std::string& cls, const std::string& method) {
  std::optional<std::pair<std::string, std::string>> hit;
  {
    std::lock_guard lock(mutex_);
    for (const auto& key : {method, shortName(cls) + "." + method})
      if (auto it = throws_.find(key); it != throws_.end()) hit = it->second;
  }
  if (hit) throw jni::JavaException(hit->first, hit->second);
}

// The value is unpacked before locking. A new proxy replaces the previous one for its role.
void FakeKelmarSdk::keep(const std::string& role, const jni::Value& value) {
  auto p = jni::as<std::shared_ptr<jni::InterfaceProxy>>(value);
  std::lock_guard lock(mutex_);
  proxies_.insert_or_assign(role, std::move(p));
}

void FakeKelmarSdk::recordEvent(std::string text) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(text));
}

void FakeKelmarSdk::define() {
  auto& jvm = jni::Jvm::instance();
  // The class closures hold a weak pointer, so they do not extend the fake's life; a call made
  // after it is gone gets an IllegalStateException.
  std::weak_ptr<FakeKelmarSdk> weak = weak_from_this();
  // Every static goes through here: a scripted exception first, then the body with the live state.
  using Body = std::function<jni::Value(FakeKelmarSdk&, const jni::Args&)>;
  // Because the exception check comes first, a call scripted to throw keeps no proxy and records
  // no event.
  auto def = [weak](jni::FakeClass& cls, const std::string& method, Body body) {
    cls.staticMethod(method, [weak, clsName = cls.name(), method, body](const jni::Args& a) -> jni::Value {
      auto self = weak.lock();
      if (!self) throw jni::JavaException("java.lang.IllegalStateException", "the fake SDK is gone");
      self->maybeThrow(clsName, method);
      return body(*self, a);
    });
  };
  auto none = [](FakeKelmarSdk&, const jni::Args&) -> jni::Value { return nullptr; };
  auto answer = [](bool Answers::*field) {
    return [field](FakeKelmarSdk& s, const jni::Args&) -> jni::Value { return s.answers().*field; };
  };
  // The index is the proxy's position in the Java argument list, which differs between methods.
  auto keeping = [](std::string role, std::size_t index) {
    return [role, index](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
      s.keep(role, a.at(index));
      return nullptr;
    };
  };

  // An existing HashMap is left alone. Its methods are defined without def, so throwOn() does not
  // reach them; rejectMapKey() does that for put.
  if (!jvm.findClass(kHashMap)) {
    auto map = jvm.defineClass(kHashMap);
    map->constructor(
        [](jni::FakeObject& self, const jni::Args&) { self.setNative(std::make_shared<Entries>()); });
    map->method("put", [weak](jni::FakeObject& self, const jni::Args& a) -> jni::Value {
      const auto key = jni::as<std::string>(a.at(0));
      if (auto s = weak.lock()) {
        std::lock_guard lock(s->mutex_);
        if (s->rejectedKeys_.count(key))
          throw jni::JavaException("java.lang.IllegalArgumentException", "cannot convert key " + key);
      }
      auto entries = self.native<Entries>();
      // Follows Java's put: a repeated key keeps its place, takes the new value and returns the
      // old one. Putting a=1, b=2, then a=3 leaves {a=3, b=2} and returns "1".
      for (auto& e : *entries)
        if (e.first == key) {
          jni::Value old = e.second;
          e.second = jni::as<std::string>(a.at(1));
          return old;
        }
      entries->emplace_back(key, jni::as<std::string>(a.at(1)));
      return nullptr;
    });
    map->method("size", [](jni::FakeObject& self, const jni::Args&) -> jni::Value {
      return static_cast<std::int32_t>(self.native<Entries>()->size());
    });
  }

  auto root = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK");
  def(*root, "initializeKSDK", none);

  auto analytics = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$Analytics");
  def(*analytics, "FlurryLogEvent", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    s.recordEvent("FlurryLogEvent(" + jni::as<std::string>(a.at(0)) + ", " + mapText(a.at(1)) + ")");
    return nullptr;
  });
  def(*analytics, "TDLogEvent", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    s.recordEvent("TDLogEvent(" + jni::as<std::string>(a.at(0)) + ", " + mapText(a.at(1)) + ", " +
                  jni::as<std::string>(a.at(2)) + ")");
    return nullptr;
  });

  auto api = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$Api");
  def(*api, "apiInit", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    // Keep the proxy before firing: fire() looks it up by role and throws std::logic_error if none
    // is there.
    s.keep("apiInit", a.at(0));
    if (auto ans = s.answers().apiInitAnswer) s.fireApiInit(ans->first, ans->second);
    return nullptr;
  });

  auto cp = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$CrossPromotion");
  def(*cp, "isCPReady", answer(&Answers::cpReady));
  def(*cp, "showCP", none);

  auto exitAds = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$ExitAds");
  def(*exitAds, "init", none);
  def(*exitAds, "isExitAdReady", answer(&Answers::exitAdReady));
  def(*exitAds, "showExitAd", none);

  auto fb = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$FBSDK");
  def(*fb, "setFBEnable", none);
  def(*fb, "logEvent", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    s.recordEvent("logEvent(" + jni::as<std::string>(a.at(0)) + ", " + mapText(a.at(1)) + ")");
    return nullptr;
  });

  auto offerwall = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$Offerwall");
  def(*offerwall, "isOfferAvailable", answer(&Answers::offerAvailable));
  def(*offerwall, "showOfferwall", keeping("offerwall", 0));

  auto rm = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$RewardMerchandise");
  def(*rm, "init", none);
  def(*rm, "checkIsUserWinner", keeping("checkIsUserWinner", 0));
  def(*rm, "submitWinnerDetails", keeping("submitWinnerDetails", 0));
  def(*rm, "isCampaignsAvailable", answer(&Answers::campaignsAvailable));
  def(*rm, "getCampaignsResponse", [](FakeKelmarSdk& s, const jni::Args&) -> jni::Value {
    if (auto r = s.answers().campaignsResponse) return *r;
    return nullptr;
  });
  def(*rm, "isUserWinner", keeping("isUserWinner", 1));
  def(*rm, "checkIfUserIsLevelBaseWinner", keeping("checkIfUserIsLevelBaseWinner", 3));
  def(*rm, "getLeaderboardRewards", keeping("getLeaderboardRewards", 1));
  def(*rm, "getLevelBaseRewards", keeping("getLevelBaseRewards", 1));
  def(*rm, "submitWinnerRewardsDetails", keeping("submitWinnerRewardsDetails", 5));

  auto util = jvm.defineClass("lib.kelmar.ksdk.KELMARSDK$Util");
  def(*util, "hasPermissionGranted", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    return s.answers().grantedPermissions.count(jni::as<std::string>(a.at(0))) > 0;
  });

  // Has no methods, but must exist so that KSDKAdmob::javaClass() can find it.
  jvm.defineClass("com.kelmar.admobksdk.KSDKAdMob");
  auto med = jvm.defineClass("com.kelmar.admobksdk.KSDKAdMob$AdMobMediation");
  def(*med, "init", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    // Indexes 1 and 2 follow the argument order of KSDKAdmob::AdMobMediation::init; index 0 is not
    // used.
    s.keep("video", a.at(1));
    s.keep("interstitial", a.at(2));
    return nullptr;
  });
  def(*med, "checkAgeEligibility", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    s.keep("ageCheck", a.at(1));
    if (auto ans = s.answers().ageAnswer) s.fireAgeCheck(*ans);
    return nullptr;
  });
  def(*med, "isVideoAdAvailable", answer(&Answers::videoReady));
  def(*med, "isInterstitialAdAvailable", answer(&Answers::interstitialReady));
  for (const char* m : {"loadAdMobInterstitial", "loadAdMobRewardedVideo", "logSpotIndex"})
    def(*med, m, none);
  // Each listed callback is posted separately, in list order. A non-empty list needs init to have
  // handed over the video proxy, or fireVideo() throws. The loop walks a copy, so no lock is held
  // while firing.
  def(*med, "showAdMobRewardedVideo", [](FakeKelmarSdk& s, const jni::Args&) -> jni::Value {
    for (const auto& m : s.answers().videoShowCallbacks) s.fireVideo(m);
    return nullptr;
  });
  def(*med, "showAdMobInterstitial", [](FakeKelmarSdk& s, const jni::Args&) -> jni::Value {
    for (const auto& m : s.answers().interstitialShowCallbacks) s.fireInterstitial(m);
    return nullptr;
  });

  auto admobUtil = jvm.defineClass("com.kelmar.admobksdk.KSDKAdMob$Util");
  def(*admobUtil, "setPermissionDialog", none);
  def(*admobUtil, "askPermission", [](FakeKelmarSdk& s, const jni::Args& a) -> jni::Value {
    s.keep("askPermission", a.at(1));
    if (auto ans = s.answers().permissionAnswer) s.fireAskPermission(*ans);
    return nullptr;
  });
  def(*admobUtil, "hasAllPermissionGranted", answer(&Answers::allPermissionsGranted));
  def(*admobUtil, "getCurrentAge",
      [](FakeKelmarSdk& s, const jni::Args&) -> jni::Value { return s.answers().age; });

  auto utils = jvm.defineClass("com.kelmar.admobksdk.utils.KSDKUtils");
  // Hands its first argument back as the result.
  def(*utils, "showLog", [](FakeKelmarSdk&, const jni::Args& a) -> jni::Value { return a.at(0); });
}

}  // namespace KelmarStageWrapper::Sim
