/*
 * Checks how the permission asker turns the manifest's permissions into one explanation dialog and
 * then one system request, run against a scripted fake Android. The fixture fills a settings
 * object, and ask() hands it to the asker's singleton; the tests then read the dialogs and
 * requests that the fake recorded, and the captured log. The message text is tested separately by
 * calling the static Explanations functions with a plain list of names. Settings can be changed up
 * to the moment ask() is called. The asker is chosen by platform and kept in static state, so a
 * test that switches platform resets it first.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAsker.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerReal.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/NoOpAndroidPermissionAsker.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Vendor/WrenLib/Android/AndroidFixture.hpp"

namespace {

namespace G = com::quillbeam::WrenGame;
namespace W = com::quillbeam::WrenLib;
using W::Android::Bindings::android::support::v4::app::ActivityCompat;
using W::Functional::Option;
using Explanations = G::AndroidPermissionAskerExplanations;

// Camera and fine location have their own explanation in the fixture's settings and coarse
// location reaches one through fine; the microphone has none, which the missing-explanation cases
// depend on.
const std::string kCamera = "android.permission.CAMERA";
const std::string kMic = "android.permission.RECORD_AUDIO";
const std::string kFine = "android.permission.ACCESS_FINE_LOCATION";
const std::string kCoarse = "android.permission.ACCESS_COARSE_LOCATION";

G::AndroidPermission perm(const std::string& name) {
  return G::AndroidPermission{name};
}

class AndroidPermissionAskerTest : public wren_test::AndroidFixture {
 protected:
  void SetUp() override {
    AndroidFixture::SetUp();
    settings.explanations.dialogTitle = "Permissions Required";
    settings.explanations.dialogOkButtonText = "OK";
    settings.explanations.explanations = {{perm(kCamera), "Camera: for photos."},
                                          {perm(kFine), "Location: maps."}};
    // Each pair reads {permission, the permission that implies it}: coarse is implied by fine, so
    // a request for coarse is explained with the text for fine.
    settings.impliedPermissions.permissions = {{perm(kCoarse), perm(kFine)}};
    // Has to equal the identifier that ask() passes. With another name no dialog appears, as the
    // "package unknown" case shows.
    android->setPackageName("com.kids.racer");
  }

  W::Concurrent::Future<W::Functional::Unit> ask() {
    return G::AndroidPermissionAsker::instance().askForDangerousPermissions("com.kids.racer", settings);
  }

  G::AndroidPermissionAskerSettings settings;
};

TEST_F(AndroidPermissionAskerTest, TheMessageJoinsEachExplanationOnceBetweenPrefixAndSuffix) {
  struct Case {
    std::string prefix, suffix;
    std::vector<std::string> permissions;
    Option<std::string> expected;
  };
  // The second case shows the trimming: "  Hello \n" becomes "Hello" plus one newline, and the
  // parts are then joined by "\n\n", which gives three newlines before the camera text. An empty
  // prefix or suffix adds no separator. The last case has both but no explanation, so the result
  // is none and not a message made of prefix and suffix alone.
  const std::vector<Case> cases = {
      {"", "", {kCamera, kFine}, Option<std::string>("Camera: for photos.\n\nLocation: maps.")},
      {"  Hello \n", "\tBye ", {kCamera}, Option<std::string>("Hello\n\n\nCamera: for photos.\n\nBye\n")},
      // Coarse is implied by fine: one explanation for both.
      {"", "", {kFine, kCoarse}, Option<std::string>("Location: maps.")},
      {"", "", {kMic, kCamera}, Option<std::string>("Camera: for photos.")},
      {"Prefix", "Suffix", {kMic}, Option<std::string>()},
  };
  for (const auto& c : cases) {
    settings.explanations.dialogContentPrefix = c.prefix;
    settings.explanations.dialogContentSuffix = c.suffix;
    EXPECT_EQ(Explanations::dialogContent(settings, c.permissions), c.expected) << c.permissions.front();
  }
  // A missing explanation is a warning and does not stop the message: the {kMic, kCamera} case
  // still yields the camera text.
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning,
                            "Cannot find explanation for permission 'android.permission.RECORD_AUDIO'!"));
}

TEST_F(AndroidPermissionAskerTest, ImpliedPermissionsAreFollowedOnAndACycleEndsTheSearch) {
  // Replaces the fixture's pair. From "a" the search goes to "b" and then to fine location, which
  // has a text; "x" and "y" only lead to each other, so the search has to notice the repeat and
  // return none.
  settings.impliedPermissions.permissions = {
      {perm("a"), perm("b")}, {perm("b"), perm(kFine)}, {perm("x"), perm("y")}, {perm("y"), perm("x")}};
  EXPECT_EQ(Explanations::findExplanationFor(settings, "a"), Option<std::string>("Location: maps."));
  EXPECT_EQ(Explanations::findExplanationFor(settings, "x"), Option<std::string>());
  EXPECT_EQ(W::Functional::text(settings.impliedPermissions.permissions[0]),
            "ImpliedPermission(_permission: AndroidPermission(permissionName: a), _isImpliedBy: "
            "AndroidPermission(permissionName: b))");
}

TEST_F(AndroidPermissionAskerTest, AsksOnceForTheNotGrantedDangerousOnesAfterTheDialog) {
  android->setRequestedPermissions({"android.permission.INTERNET", kCamera, kFine,
                                    "com.android.vending.BILLING", "android.permission.READ_APP_BADGE",
                                    "com.bogus.permission.X"});
  // The second argument is Android's protection level: 0 is normal, 1 is dangerous. The other
  // three requested names stay undefined, yet only com.bogus.permission.X is reported as illegal.
  android->definePermission("android.permission.INTERNET", 0);
  android->definePermission(kCamera, 1);
  android->definePermission(kFine, 1);
  // Already granted, so fine location drops out and the dialog and the request are about the
  // camera alone.
  android->setGranted(kFine, true);

  auto future = ask();
  EXPECT_EQ(log_.count(engine::LogKind::Error), 1u);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error,
                            "Illegal android permissions defined in manifest: [com.bogus.permission.X]"));
  ASSERT_EQ(android->dialogs().size(), 1u);
  auto dialog = android->dialogs()[0];
  EXPECT_EQ(dialog->title(), "Permissions Required");
  EXPECT_EQ(dialog->message(), "Camera: for photos.");
  EXPECT_EQ(dialog->positiveText(), "OK");
  EXPECT_EQ(dialog->cancelable(), false);
  EXPECT_TRUE(dialog->shown());
  // While the dialog is open the future stays pending and nothing has been requested; the system
  // request follows the button press.
  EXPECT_FALSE(future.isCompleted());
  EXPECT_TRUE(android->permissionRequests().empty());

  dialog->pressPositive();
  // Runs one frame between the press and the checks, so that work handed to the main loop gets its
  // turn.
  engine_->tick(0.02f);
  EXPECT_TRUE(future.isCompleted());
  ASSERT_EQ(android->permissionRequests().size(), 1u);
  EXPECT_EQ(android->permissionRequests()[0].permissions, std::vector<std::string>{kCamera});
  EXPECT_EQ(android->permissionRequests()[0].requestCode, 0);
  // The camera is now remembered as asked before, which is what lets the second ask() tell a final
  // refusal from a first request.
  EXPECT_TRUE(ActivityCompat::permissionsRequestedBefore()->value().Contains(kCamera));

  // Refused for good (asked before, Android gives no rationale): not asked again.
  auto again = ask();
  EXPECT_TRUE(again.isCompleted());
  // The fake still lists the first dialog, so a size of 1 means that no second one was shown.
  EXPECT_EQ(android->dialogs().size(), 1u);
}

TEST_F(AndroidPermissionAskerTest, NothingToAskOrExplainCompletesAtOnceWithoutADialog) {
  struct Case {
    const char* what;
    std::function<void(engine::android::FakeAndroid&)> script;
  };
  // The starting point in the loop is one dangerous, explained permission that is not granted,
  // which would bring up a dialog. Each script takes away one of the conditions for that.
  const std::vector<Case> cases = {
      {"all granted", [](auto& a) { a.setGranted(kCamera, true); }},
      {"no explanation", [](auto& a) { a.setRequestedPermissions({kMic}); }},
      {"package unknown", [](auto& a) { a.setPackageName("com.other"); }},
  };
  for (const auto& c : cases) {
    android = engine::android::FakeAndroid::install();
    android->setPackageName("com.kids.racer");
    android->setRequestedPermissions({kCamera});
    android->definePermission(kCamera, 1);
    android->definePermission(kMic, 1);
    // Reset after the new fake is installed, so that nothing held from the previous case's fake
    // carries over.
    W::Android::AndroidActivity::resetForTests();
    // Runs last, so that it overrides the starting values set above, such as the package name.
    c.script(*android);
    EXPECT_TRUE(ask().isCompleted()) << c.what;
    EXPECT_TRUE(android->dialogs().empty()) << c.what;
    EXPECT_TRUE(android->permissionRequests().empty()) << c.what;
  }
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Can't get dangerous permissions"));
}

TEST_F(AndroidPermissionAskerTest, OffAndroidTheNoOpAskerOnlyLogsTheCall) {
  engine::Platform::set({.android = false, .editor = false});
  // The level is set before the call so that the asker's debug line reaches the captured log.
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::DEBUG);
  auto& asker = G::AndroidPermissionAsker::instance();
  EXPECT_NE(dynamic_cast<G::NoOpAndroidPermissionAsker*>(&asker), nullptr);
  settings.setName("Settings");
  EXPECT_TRUE(ask().isCompleted());
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Log,
                    "NoOpAndroidPermissionAsker#askForDangerousPermissions(bundleIdentifier=com.kids.racer, "
                    "settings=Settings (AndroidPermissionAskerSettings))"));
  EXPECT_TRUE(jvm().callLog().calls().empty());

  // Drops the no-op asker held so far; the next instance() call then chooses again, for the
  // platform set below.
  G::AndroidPermissionAsker::resetForTests();
  engine::Platform::set({.android = true, .editor = false});
  EXPECT_NE(dynamic_cast<G::AndroidPermissionAskerReal*>(&G::AndroidPermissionAsker::instance()), nullptr);
}

TEST_F(AndroidPermissionAskerTest, SettingsLoadFromTheirResourceOrSayWhy) {
  auto& resources = engine::Resources::instance();
  resources.setDataRoot(wren::sourcePath("Assets"));
  auto loaded = G::AndroidPermissionAskerSettings::loadFromResource();
  ASSERT_TRUE(loaded.isRight());
  const auto& s = *loaded.rightValue().get().get();
  EXPECT_FALSE(s.explanations.dialogTitle.empty());
  EXPECT_FALSE(s.explanations.explanations.empty());
  // Empties the resources before the root changes, so that the settings loaded above cannot answer
  // the second load. The reference s is not used after this point.
  resources.clear();

  resources.setDataRoot(wren::sourcePath("tests"));
  auto missing = G::AndroidPermissionAskerSettings::loadFromResource();
  ASSERT_TRUE(missing.isLeft());
  // The right-hand branch returns an empty string, which cannot equal the expected message, so a
  // load that succeeds would fail here too.
  EXPECT_EQ(missing.fold([](const W::Logger::ErrorMsg& e) { return e.s; },
                         [](const auto&) { return std::string(); }),
            "Can't load AndroidPermissionAskerSettings from resource 'Android Permission Asker Settings'!");
}

}  // namespace
