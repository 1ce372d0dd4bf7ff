#pragma once
// On Android: finds the requested permissions of the dangerous protection level that are neither
// granted nor refused for good, explains them in one dialog and, when its button is pressed, asks
// Android for them (request code 0). The future completes right after that request, or at once when
// there is nothing to ask or nothing to explain.

#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/IAndroidPermissionAsker.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"

namespace com::quillbeam::WrenGame {

class AndroidPermissionAskerReal final : public IAndroidPermissionAsker {
 public:
  using PackageManager = WrenLib::Android::Bindings::android::content::pm::PackageManager;
  using PermissionInfo = WrenLib::Android::Bindings::android::content::pm::PermissionInfo;

  struct DangerousPermissions {
    // Requested names the device has no permission information for.
    WrenLib::Collection::ImmutableList<std::string> invalidPermissions;
    WrenLib::Collection::ImmutableList<std::shared_ptr<PermissionInfo>> dangerousPermissions;
  };

  // The launcher badge permissions the notification package adds to the manifest: most devices know
  // nothing of them, and they are never reported.
  static const WrenLib::Collection::ImmutableHashSet<std::string>& badgePermissions();

  // The package's requested permissions (flag 4096), sorted into those without information and the
  // dangerous ones. Every failure is the failed result.
  static WrenLib::Functional::Try<DangerousPermissions> getDangerousPermissionsFor(
      const PackageManager& pm, const std::string& bundleIdentifier);

  WrenLib::Concurrent::Future<WrenLib::Functional::Unit> askForDangerousPermissions(
      const std::string& bundleIdentifier, const AndroidPermissionAskerSettings& settings) override;
};

}  // namespace com::quillbeam::WrenGame
