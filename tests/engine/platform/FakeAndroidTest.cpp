#include "engine/platform/android/FakeAndroid.hpp"

#include <gtest/gtest.h>

#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "engine/platform/java/PlayerClass.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace engine::java;

class FakeAndroidTest : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override { android = engine::android::FakeAndroid::install(); }

  std::shared_ptr<JavaObject> activity() {
    return as<std::shared_ptr<JavaObject>>(
        JavaClass::forName(kPlayerClass)->getStatic(kCurrentActivityField));
  }
  std::shared_ptr<JavaObject> packageManager() {
    return as<std::shared_ptr<JavaObject>>(activity()->call("getPackageManager"));
  }
  std::shared_ptr<engine::android::FakeAndroid> android;
};

TEST_F(FakeAndroidTest, PackageInfoCarriesRequestedPermissionsOnlyWhenAskedFor) {
  android->setRequestedPermissions({"a", "b"});
  auto pm = packageManager();
  // The two calls differ in the last argument alone, and that decides whether the permissions are
  // filled in or left null.
  auto with =
      as<std::shared_ptr<JavaObject>>(pm->call("getPackageInfo", {std::string("com.example.game"), 4096}));
  auto without =
      as<std::shared_ptr<JavaObject>>(pm->call("getPackageInfo", {std::string("com.example.game"), 0}));
  EXPECT_EQ(as<std::vector<std::string>>(with->get("requestedPermissions")),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(isNull(without->get("requestedPermissions")));
  try {
    // Listing "a" as a requested permission does not define it, so asking for its details fails as
    // for an unknown name.
    pm->call("getPermissionInfo", {std::string("a"), 0});
    ADD_FAILURE();
  } catch (const JavaException& e) {
    EXPECT_EQ(std::string(e.what()), "android.content.pm.PackageManager$NameNotFoundException: a");
  }
}

TEST_F(FakeAndroidTest, ADialogCanBePressedOnlyWhileShowing) {
  // Notes which button was reported and on which executor the click arrived.
  struct Click : InterfaceProxy {
    Click() : InterfaceProxy("android.content.DialogInterface$OnClickListener") {
      bind("onClick", [this](const Args& a) -> Value {
        // Argument 0 is skipped; the button's number is argument 1.
        which = as<std::int32_t>(a.at(1));
        thread = Executor::current().value_or("");
        return nullptr;
      });
    }
    int which = 0;
    std::string thread;
  };
  auto click = std::make_shared<Click>();
  auto builder = JavaClass::forName("android.app.AlertDialog$Builder")->construct({activity()});
  builder->call("setPositiveButton", {std::string("OK"), click});
  auto dialog = as<std::shared_ptr<JavaObject>>(builder->call("create"));
  // The test's side of the same dialog, used to press its button. It is already listed after
  // create, before show.
  auto record = android->dialogs().at(0);
  // Created but not yet shown, so a press is refused.
  EXPECT_THROW(record->pressPositive(), std::logic_error);
  dialog->call("show");
  dialog.reset();  // a showing dialog stays alive without native handles
  record->pressPositive();
  EXPECT_EQ(click->which, -1);
  EXPECT_EQ(click->thread, "ui");
  EXPECT_THROW(
      JavaClass::forName("android.app.AlertDialog$Builder")->construct({std::string("not an activity")}),
      std::invalid_argument);
}

}  // namespace
