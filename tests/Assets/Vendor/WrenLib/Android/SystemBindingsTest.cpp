/*
 * Exercises the C++ wrappers around Android and Java classes against a simulated device. The tests
 * first script the device (packages, permissions, telephony, features), then call a wrapper and
 * compare its value, the Java call log or the thread a call ran on. Nothing queued runs by itself:
 * Java threads and the UI thread advance when their executors are drained, and callbacks to the
 * main thread advance with an engine tick. Several tests also switch the global platform setting,
 * which decides whether Java is asked at all.
 */
#include <gtest/gtest.h>

#include "AndroidFixture.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/AlertDialog.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/os/Build.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/TelephonyManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/util/Log.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/JThread.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElementExts.hpp"
#include "Assets/Vendor/WrenLib/Android/Droid.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace {

namespace jni = engine::java;
namespace A = com::quillbeam::WrenLib::Android;
namespace B = A::Bindings;
using B::android::content::pm::PackageManager;
using B::android::content::pm::PermissionInfo;
using B::android::support::v4::app::ActivityCompat;
using B::android::telephony::PhoneType;
using B::android::telephony::TelephonyManager;
using com::quillbeam::WrenLib::Functional::Option;
using Level = PermissionInfo::ProtectionLevel;

class SystemBindingsTest : public wren_test::AndroidFixture {};

TEST_F(SystemBindingsTest, TheActivityIsFoundOnceThroughThePlayerClass) {
  android->setPackageName("com.kids.racer");
  android->setVersionName("3.1");
  EXPECT_EQ(A::AndroidActivity::packageName(), "com.kids.racer");
  EXPECT_EQ(A::AndroidActivity::versionName(), "3.1");
  EXPECT_EQ(A::AndroidActivity::bridge()->name(), "com.wren.wrenlib.Bridge");
  // Three getters have run by now, yet the activity was fetched once: they share a single look-up,
  // and the later call to packageName reuses it too.
  EXPECT_EQ(jvm().callLog().count("currentActivity"), 1u);
  A::AndroidActivity::packageName();
  EXPECT_EQ(jvm().callLog().count("currentActivity"), 1u);

  // The package name is kept from the look-up: a lookup that fails gives "" and one error line.
  android->setPackageName("com.renamed");
  // The version is looked up under the name already kept, "com.kids.racer", which the device no
  // longer knows after the rename.
  EXPECT_EQ(A::AndroidActivity::versionName(), "");
  EXPECT_EQ(log_.count(engine::LogKind::Error), 1u);

  // Work for the UI thread is only queued here. It runs when the "ui" executor is drained, and
  // Executor::current() has to give that name while it runs.
  bool ran = false;
  A::AndroidActivity::runOnUI([&] { ran = jni::Executor::current() == std::optional<std::string>("ui"); });
  EXPECT_FALSE(ran);
  jvm().executor("ui").runAll();
  EXPECT_TRUE(ran);
}

TEST_F(SystemBindingsTest, NoActivityInTheEditorAndAMissingClassFailsUntilItIsThere) {
  engine::Platform::set({.android = false, .editor = true});
  // The two failures differ in type: in the editor it is a C++ logic_error, while on Android a
  // missing class surfaces as a JavaException.
  EXPECT_THROW(A::AndroidActivity::activity(), std::logic_error);
  engine::Platform::set({.android = true, .editor = false});
  jvm().removeClass("com.wren.wrenlib.Bridge");
  EXPECT_THROW(A::AndroidActivity::activity(), jni::JavaException);
  // A failed look-up is not remembered: once the install has put the device in place again, the
  // same call succeeds.
  android = engine::android::FakeAndroid::install();
  EXPECT_NO_THROW(A::AndroidActivity::activity());
}

TEST_F(SystemBindingsTest, PackageManagerTurnsOnlyTheErrorsItNamesIntoValues) {
  android->setRequestedPermissions({"android.permission.CAMERA"});
  android->definePermission("android.permission.CAMERA", 1);
  const auto& pm = A::AndroidActivity::packageManager();

  auto info = pm->getPackageInfo("com.example.game", PackageManager::GetPackageInfoFlags::GET_PERMISSIONS);
  ASSERT_TRUE(info.isSuccess());
  EXPECT_EQ(info.unsafeGet()->packageName, "com.example.game");
  EXPECT_EQ(info.unsafeGet()->requestedPermissions(), std::vector<std::string>{"android.permission.CAMERA"});
  // The requested permissions are filled in only when GET_PERMISSIONS is asked for. With another
  // flag the Java array is null, and the wrapper turns that into an empty vector so that callers
  // need no null check.
  auto noPerms = pm->getPackageInfo("com.example.game", PackageManager::GetPackageInfoFlags::GET_ACTIVITIES);
  EXPECT_TRUE(noPerms.unsafeGet()->requestedPermissions().empty()) << "Java null reads as empty";
  EXPECT_TRUE(
      pm->getPackageInfo("com.absent", PackageManager::GetPackageInfoFlags::GET_PERMISSIONS).isError());

  auto camera = pm->getPermissionInfo("android.permission.CAMERA", false);
  ASSERT_TRUE(camera.isSome());
  EXPECT_EQ(camera.get()->name, "android.permission.CAMERA");
  EXPECT_TRUE(camera.get()->isProtectionLevel(Level::Dangerous));
  // An unknown permission is an expected outcome and comes back as none. The bool argument becomes
  // the Java flags: the log entry checked next shows true passed as 128.
  EXPECT_TRUE(pm->getPermissionInfo("android.permission.UNKNOWN", true).isNone());
  EXPECT_EQ(jvm().callLog().texts().back(),
            R"(android.content.pm.PackageManager.getPermissionInfo("android.permission.UNKNOWN", 128))");

  // Any other Java error propagates.
  auto cls = jvm().defineClass("test.BrokenPackageManager");
  // This class has just the one method the test needs, and it throws an error other than "name not
  // found". The wrapper must let it through, since returning none would make a denied call look
  // like an unknown permission.
  cls->method("getPermissionInfo", [](jni::FakeObject&, const jni::Args&) -> jni::Value {
    throw jni::JavaException("java.lang.SecurityException", "denied");
  });
  PackageManager broken(jni::JavaClass::forName("test.BrokenPackageManager")->construct());
  EXPECT_THROW(broken.getPermissionInfo("android.permission.CAMERA", false), jni::JavaException);

  // The device already holds one package, so the added one comes second.
  android->addPackage({"com.other.app", "1", {}});
  auto installed = pm->getInstalledPackages(PackageManager::GetPackageInfoFlags::GET_ACTIVITIES);
  ASSERT_EQ(installed.size(), 2u);
  EXPECT_EQ(installed[1]->packageName, "com.other.app");
}

TEST_F(SystemBindingsTest, ProtectionLevelsMatchByEveryBit) {
  struct Case {
    std::int32_t level;
    Level asked;
    bool expected;
  };
  // A level matches when all bits of the asked level are set in it. 17 is 16 + 1, so it counts as
  // Dangerous (1); 2 & 1 is 0, so 2 does not. Normal has no bits and therefore matches 2 as well,
  // while 0 lacks the bit that Signature asks for.
  for (const auto& c : std::vector<Case>{{1, Level::Dangerous, true},
                                         {2, Level::Dangerous, false},
                                         {2, Level::Normal, true},
                                         {17, Level::Dangerous, true},
                                         {16, Level::FlagSystem, true},
                                         {0, Level::Signature, false}}) {
    // The same name is defined anew in each round, so the look-up has to return the current level
    // and not one from an earlier round.
    android->definePermission("p", c.level);
    auto info = A::AndroidActivity::packageManager()->getPermissionInfo("p", false);
    EXPECT_EQ(info.get()->isProtectionLevel(c.asked), c.expected) << c.level;
  }
}

TEST_F(SystemBindingsTest, SystemFeaturesAreAskedOnlyOnAndroid) {
  android->setSystemFeature("android.hardware.touchscreen", true);
  EXPECT_TRUE(A::Droid::hasSystemFeature("android.hardware.touchscreen"));
  EXPECT_FALSE(A::Droid::hasSystemFeature("android.hardware.camera"));
  // The manager is fetched while the platform is still Android, so that the calls after the switch
  // test the feature check alone. Off Android each feature counts as present, even the camera that
  // was reported missing just above.
  const auto pm = A::AndroidActivity::packageManager();
  engine::Platform::set({.android = false, .editor = false});
  EXPECT_TRUE(pm->hasSystemFeature("android.hardware.camera"));
  EXPECT_TRUE(A::Droid::hasSystemFeature("anything"));
}

TEST_F(SystemBindingsTest, CountryCodesAreTwoLettersInLowerCase) {
  using O = Option<std::string>;
  // Null, empty and any length other than two give none, so callers have a single "unknown" case
  // to handle. Only a two-letter code is lowered and kept.
  EXPECT_EQ(TelephonyManager::jStringToCountryCode(std::nullopt), O());
  EXPECT_EQ(TelephonyManager::jStringToCountryCode(""), O());
  EXPECT_EQ(TelephonyManager::jStringToCountryCode("USA"), O());
  EXPECT_EQ(TelephonyManager::jStringToCountryCode("US"), O("us"));

  struct Case {
    engine::android::FakeTelephony telephony;
    O expected;
  };
  // Each row gives the SIM country, the network country, the phone type, and whether the SIM read
  // and the network read fail. The SIM wins when it has a usable code; otherwise the network's
  // code is used, unless the phone type is 2. In the last row the SIM has nothing and the network
  // read fails, so the result is none and no exception escapes.
  const std::vector<Case> cases = {
      {{"GB", "FR", 1, false, false}, O("gb")},
      {{std::nullopt, "FR", 1, false, false}, O("fr")},
      {{std::nullopt, "FR", 2, false, false}, O()},  // CDMA: the network's country is not trusted
      {{"", "FR", 2, false, false}, O()},
      {{"GB", "FR", 1, true, false}, O("fr")},  // a failing SIM read counts as no SIM country
      {{std::nullopt, "FR", 1, false, true}, O()},
  };
  for (const auto& c : cases) {
    android->setTelephony(c.telephony);
    auto tm = A::AndroidActivity::appContext()->telephonyManager();
    EXPECT_EQ(tm->phoneCountryIso(), c.expected) << c.telephony.simCountryIso.value_or("null");
  }
  android->setTelephony({std::nullopt, std::nullopt, 3, false, false});
  EXPECT_EQ(A::AndroidActivity::activity()->telephonyManager()->phoneType(), PhoneType::SIP);
}

TEST_F(SystemBindingsTest, RationaleCountsAPermissionNeverRequestedAsAskable) {
  const std::string camera = "android.permission.CAMERA";
  // Android's own check gives false for a permission that was never requested, just as it does
  // after a final refusal. The IncludingFirstTime variant tells these apart by remembering which
  // names were requested.
  EXPECT_TRUE(ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(camera));
  EXPECT_FALSE(ActivityCompat::shouldShowRequestPermissionRationale(camera));
  // The name is repeated within one request and again in a second one. The device receives both
  // requests as written, duplicates included, while the remembered set holds the name once.
  ActivityCompat::requestPermissions({camera, camera}, {}, 0);
  ActivityCompat::requestPermissions({camera}, {}, 0);
  EXPECT_FALSE(ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(camera));
  android->setRationale(camera, true);
  EXPECT_TRUE(ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(camera));
  EXPECT_EQ(android->permissionRequests().size(), 2u);
  EXPECT_EQ(android->permissionRequests()[0].permissions, (std::vector<std::string>{camera, camera}));

  // The set survives in the store, each name once.
  ActivityCompat::resetForTests();
  EXPECT_EQ(ActivityCompat::permissionsRequestedBefore()->value().Count(), 1);
  EXPECT_TRUE(ActivityCompat::permissionsRequestedBefore()->value().Contains(camera));

  // An unreadable stored set reads as empty: every permission counts as never asked.
  engine::PlayerPrefs::shared().setString("WrenLib_Android_ActivityCompat_PermissionsRequestedBefore",
                                          "_!!garbage");
  ActivityCompat::resetForTests();
  EXPECT_TRUE(ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(camera));

  EXPECT_FALSE(B::android::support::v4::content::ContextCompat::checkSelfPermission(camera));
  android->setGranted(camera, true);
  EXPECT_TRUE(B::android::support::v4::content::ContextCompat::checkSelfPermission(camera));
}

TEST_F(SystemBindingsTest, TheDialogButtonCancelsOnTheJavaThreadThenCallsBackOnMain) {
  using B::android::app::AlertDialog;
  int pressed = 0;
  AlertDialog::Builder builder;
  builder.title("Hello");
  builder.message("Body");
  // The callback captures pressed by reference and runs later, on a tick, so the counter has to
  // outlive the dialog's press.
  builder.positiveButton({"OK", [&] { ++pressed; }});
  builder.cancelable(false);
  builder.create()->show();
  auto dialog = android->dialogs().at(0);
  EXPECT_EQ(dialog->title(), "Hello");
  EXPECT_EQ(dialog->message(), "Body");
  EXPECT_EQ(dialog->positiveText(), "OK");
  EXPECT_EQ(dialog->cancelable(), false);
  EXPECT_TRUE(dialog->shown());

  // The press cancels the dialog at once on the "ui" thread, but the callback is only queued for
  // the main thread. That is why the counter is still 0 until the tick below.
  dialog->pressPositive();
  EXPECT_TRUE(dialog->canceled());
  auto cancels = jvm().callLog().callsTo("android.app.AlertDialog.cancel");
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0].thread, "ui");
  EXPECT_EQ(pressed, 0);
  engine_->tick(0.02f);
  EXPECT_EQ(pressed, 1);
}

TEST_F(SystemBindingsTest, StackTraceElementsTakeJavaSafeClassNames) {
  namespace L = B::java::lang;
  using com::quillbeam::WrenLib::Logger::BacktraceElem;
  // Characters that do not fit a Java name become "$" one for one, so "::" gives two of them; dots
  // stay, as they separate the parts of a class name.
  EXPECT_EQ(L::StackTraceElementExts::methodAsAndroid("Foo.Bar(Int32 x)"), "Foo.Bar$Int32$x$");
  EXPECT_EQ(L::StackTraceElementExts::methodAsAndroid("a::b<c>"), "a$$b$c$");
  BacktraceElem withFile{"Car.drive()",
                         Option<BacktraceElem::FileInfo>(BacktraceElem::FileInfo{"Car.cpp", 12})};
  BacktraceElem bare{"main", {}};
  // The whole converted method text takes the place of the class name and "_" that of the method
  // name. Java's toString then adds the file and line, or "Unknown Source" when there is no file.
  EXPECT_EQ(L::StackTraceElementExts::asAndroid(withFile)->toString(), "Car.drive$$._(Car.cpp:12)");
  EXPECT_EQ(L::StackTraceElementExts::asAndroid(bare)->toString(), "main._(Unknown Source)");
}

TEST_F(SystemBindingsTest, ThreadsBuildConstantsAndTheLogGoThroughJava) {
  namespace L = B::java::lang;
  bool ran = false;
  L::JThread thread([&] {
    ran = true;
    L::JThread::sleep(com::quillbeam::WrenLib::Data::Duration(250));
  });
  // Starting only queues the body on a new executor; ran stays false until the executors are
  // drained.
  thread.start();
  EXPECT_FALSE(ran);
  jvm().runAllExecutors();
  EXPECT_TRUE(ran);
  // The duration of 250 reaches Java unchanged as milliseconds, and the call log places the sleep
  // on the new thread, not on the caller's.
  EXPECT_EQ(android->sleeps(), std::vector<std::int64_t>{250});
  EXPECT_EQ(jvm().callLog().callsTo("java.lang.Thread.sleep").at(0).thread, "java-thread-1");

  EXPECT_EQ(B::android::util::Log::i("tag", "msg"), 8);
  EXPECT_EQ(android->infoLogs().at(0), (std::pair<std::string, std::string>{"tag", "msg"}));
  // Read once per process: the simulated device's defaults.
  EXPECT_EQ(B::android::os::Build::MANUFACTURER(), "Simulated");
  EXPECT_EQ(B::android::os::Build::Version::SDK(), "28");
  // Marshmallow is API level 23, so a device that reports 28 lies above it.
  EXPECT_TRUE(B::android::os::Build::Version::marshmallowOrHigher());
}

}  // namespace
