#pragma once
// The simulated Android device as the program's bindings reach it through engine::java: the running
// activity (package name, version, requested permissions), the package manager (installed packages,
// permission infos, system features), runtime permissions (grants, rationale answers, requests),
// telephony, the native alert dialog, build constants, android.util.Log, java.lang.Thread (each start is
// a new "java-thread-<n>" executor), stack-trace elements, java.util lists, and the companion library's
// country-code bridge and install-referrer store.
//
//   auto android = engine::android::FakeAndroid::install();     // defines the classes
//   android->setRequestedPermissions({"android.permission.CAMERA"});
//   android->definePermission("android.permission.CAMERA", 1);  // dangerous
//   ... the program runs ...
//   android->dialogs().back()->pressPositive();
//   EXPECT_EQ(android->permissionRequests().size(), 1u);
//
// Every setter and reader is safe from any thread. `runOnUiThread` work goes to the "ui" executor.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/android/FakeAlertDialog.hpp"
#include "engine/platform/java/PlayerClass.hpp"

namespace engine::java {
class Jvm;
class FakeClass;
class FakeObject;
}  // namespace engine::java

namespace engine::android {

struct FakePackage {
  std::string packageName;
  std::string versionName;
  std::vector<std::string> requestedPermissions;  // in manifest order
};

struct PermissionRequest {
  std::vector<std::string> permissions;
  std::int32_t requestCode = 0;
  std::string thread;  // the executor it came from, "" for the calling thread
};

struct FakeTelephony {
  std::optional<std::string> simCountryIso;      // nullopt: Java null
  std::optional<std::string> networkCountryIso;  // nullopt: Java null
  std::int32_t phoneType = 1;                    // GSM
  bool simThrows = false;                        // getSimCountryIso throws SecurityException
  bool networkThrows = false;
};

class FakeAndroid : public std::enable_shared_from_this<FakeAndroid> {
 public:
  // The key under which the companion library's receiver keeps the install referrer.
  static constexpr const char* kReferrerKey = "install_referrer";

  // Defines every class above in `jvm` over a new device state and returns that state.
  static std::shared_ptr<FakeAndroid> install(java::Jvm& jvm);
  static std::shared_ptr<FakeAndroid> install();

  // The activity's own package: also the first installed package.
  void setPackageName(std::string name);
  void setVersionName(std::string version);
  void setRequestedPermissions(std::vector<std::string> names);
  // Another installed package, after those added before.
  void addPackage(FakePackage package);

  // Permission information the device has (Android's protection level bits: 0 normal, 1 dangerous, ...).
  void definePermission(std::string name, std::int32_t protectionLevel);
  void setGranted(std::string name, bool granted);
  void setRationale(std::string name, bool showRationale);
  std::vector<PermissionRequest> permissionRequests() const;

  // hasSystemFeature answers false for features not set.
  void setSystemFeature(std::string feature, bool present);
  void setTelephony(FakeTelephony telephony);
  void setBuild(std::string manufacturer, std::string device, std::int32_t sdkInt);

  // Dialogs in the order their builders were made.
  std::vector<std::shared_ptr<FakeAlertDialog>> dialogs() const;
  // android.util.Log.i calls: (tag, message).
  std::vector<std::pair<std::string, std::string>> infoLogs() const;
  // java.lang.Thread.sleep calls, in milliseconds (nothing actually sleeps).
  std::vector<std::int64_t> sleeps() const;

  // Companion library: what the next countryCodeFromLastKnownLocation answers.
  void setCountryCode(std::optional<std::string> code);  // nullopt: Java null
  void setCountryCodeThrows(std::string message);        // java.lang.SecurityException with it
  void setInstallReferrer(std::optional<std::string> referrer);

 private:
  struct Package {
    std::string packageName;
    std::string versionName;
    std::vector<std::string> requestedPermissions;
  };
  std::vector<Package> packagesLocked() const;
  // Defines the simulated classes on `jvm`, one Java class (or a close group) per function.
  void define(java::Jvm& jvm);
  std::shared_ptr<java::FakeClass> definePackageManager(
      java::Jvm& jvm, const std::weak_ptr<const java::FakeClass>& listClass);
  std::shared_ptr<java::FakeClass> defineSharedPreferences(java::Jvm& jvm);
  std::shared_ptr<java::FakeClass> defineTelephonyManager(java::Jvm& jvm);
  std::shared_ptr<java::FakeClass> defineContexts(java::Jvm& jvm);  // returns the activity's class
  void defineAlertDialog(java::Jvm& jvm);
  void definePermissionCompat(java::Jvm& jvm);
  void defineBuildAndLog(java::Jvm& jvm);
  void defineThread(java::Jvm& jvm);
  void defineCompanionLibrary(java::Jvm& jvm);

  mutable std::mutex mutex_;
  Package own_{"com.example.game", "1.0", {}};
  std::vector<Package> others_;
  std::map<std::string, std::int32_t> permissionLevels_;
  std::set<std::string> granted_;
  std::set<std::string> rationale_;
  std::vector<PermissionRequest> requests_;
  std::set<std::string> features_;
  FakeTelephony telephony_;
  std::string manufacturer_ = "Simulated";
  std::string device_ = "desktop";
  std::int32_t sdkInt_ = 28;
  std::vector<std::shared_ptr<FakeAlertDialog>> dialogs_;
  std::vector<std::pair<std::string, std::string>> infoLogs_;
  std::vector<std::int64_t> sleeps_;
  std::optional<std::string> countryCode_;
  std::optional<std::string> countryCodeError_;
  std::optional<std::string> referrer_;

  std::shared_ptr<java::FakeObject> activity_;
  std::shared_ptr<java::FakeObject> appContext_;
  std::shared_ptr<java::FakeObject> packageManager_;
  std::shared_ptr<java::FakeObject> telephonyObject_;
  std::shared_ptr<java::FakeObject> referrerPrefs_;
  std::vector<std::shared_ptr<java::FakeObject>> windows_;  // dialogs showing
};

}  // namespace engine::android
