#pragma once
// android.content.pm.PackageManager.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageInfo.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PermissionInfo.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

class PackageManager : public Binding {
 public:
  // Android's flag values.
  enum class GetPackageInfoFlags : std::int32_t {
    GET_ACTIVITIES = 1,
    GET_RECEIVERS = 2,
    GET_SERVICES = 4,
    GET_PROVIDERS = 8,
    GET_INSTRUMENTATION = 16,
    GET_INTENT_FILTERS = 32,
    GET_SIGNATURES = 64,
    GET_META_DATA = 128,
    GET_GIDS = 256,
    MATCH_DISABLED_COMPONENTS = 512,
    GET_SHARED_LIBRARY_FILES = 1024,
    GET_URI_PERMISSION_PATTERNS = 2048,
    GET_PERMISSIONS = 4096,
    MATCH_UNINSTALLED_PACKAGES = 8192,
    GET_CONFIGURATIONS = 16384,
    MATCH_DISABLED_UNTIL_USED_COMPONENTS = 32768
  };

  using Binding::Binding;

  // True at once off Android; otherwise Java hasSystemFeature.
  bool hasSystemFeature(const std::string& feature) const;
  // Java getPackageInfo(String, int); any error is the failed result.
  ::com::quillbeam::WrenLib::Functional::Try<std::shared_ptr<PackageInfo>> getPackageInfo(
      const std::string& bundleIdentifier, GetPackageInfoFlags flags) const;
  // Java getPermissionInfo(String, int) with 128 or 0; Android's name-not-found is None, other errors
  // propagate.
  ::com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<PermissionInfo>> getPermissionInfo(
      const std::string& permission, bool getMetaData) const;
  // Java getInstalledPackages(int), in the Java list's order; errors propagate.
  ::com::quillbeam::WrenLib::Collection::ImmutableList<std::shared_ptr<PackageInfo>> getInstalledPackages(
      GetPackageInfoFlags flags) const;
};

inline PackageManager::GetPackageInfoFlags operator|(PackageManager::GetPackageInfoFlags a,
                                                     PackageManager::GetPackageInfoFlags b) {
  return static_cast<PackageManager::GetPackageInfoFlags>(static_cast<std::int32_t>(a) |
                                                          static_cast<std::int32_t>(b));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
