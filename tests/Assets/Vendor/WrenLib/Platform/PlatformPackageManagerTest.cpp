/*
 * Checks which package manager the platform gets and how long it is kept. On Android the installed
 * names are read once through Java, and the editor gets a version that does nothing. The chosen
 * object is then shared by later calls.
 */
#include "Assets/Vendor/WrenLib/Platform/PlatformPackageManager.hpp"

#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Platform/AndroidPlatformPackageManager.hpp"
#include "Assets/Vendor/WrenLib/Platform/NoOpPlatformPackageManager.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/android/FakeAndroid.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace P = com::quillbeam::WrenLib::Platform;

class PlatformPackageManagerTest : public wren_test::HeadlessEngineTest {};

TEST_F(PlatformPackageManagerTest, OnTheDeviceItKnowsTheInstalledNamesSorted) {
  // The fake device must be in place before the first packageManager() call, because the names are
  // read when the manager is made.
  auto android = engine::android::FakeAndroid::install();
  engine::Platform::set({.android = true, .editor = false});
  android->setPackageName("com.zeta.game");
  android->addPackage({"com.alpha.maps", "1", {}});
  auto manager = std::dynamic_pointer_cast<P::AndroidPlatformPackageManager>(
      P::PlatformPackageManager::packageManager());
  ASSERT_NE(manager, nullptr);
  // The game's own package is listed beside the added one, and the order is by name, not by
  // insertion.
  EXPECT_EQ(std::vector<std::string>(manager->packageNames.begin(), manager->packageNames.end()),
            (std::vector<std::string>{"com.alpha.maps", "com.zeta.game"}));
  auto calls = engine::java::Jvm::instance().callLog().callsTo("getInstalledPackages");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"1"});
  EXPECT_EQ(P::PlatformPackageManager::packageManager(), manager) << "made once";
}

TEST_F(PlatformPackageManagerTest, TheEditorGetsTheNoOpAndAFailedQueryIsRetried) {
  engine::Platform::set({.android = false, .editor = true});
  EXPECT_NE(
      std::dynamic_pointer_cast<P::NoOpPlatformPackageManager>(P::PlatformPackageManager::packageManager()),
      nullptr);
  // Drops the manager made for the editor; without this the next call would return it again.
  engine::ResetRegistry::resetAll();  // every single object back to its first use
  // With no fake device installed the query throws. Nothing may be stored on failure, so that the
  // same call succeeds after install().
  EXPECT_THROW(P::PlatformPackageManager::packageManager(), engine::java::JavaException);
  engine::android::FakeAndroid::install();
  EXPECT_NE(P::PlatformPackageManager::packageManager(), nullptr);
}

}  // namespace
