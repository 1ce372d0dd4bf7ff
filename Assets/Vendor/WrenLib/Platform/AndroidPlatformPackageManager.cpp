/*
 * Takes one snapshot of the device's installed package names while the object is being
 * constructed; packages installed or removed later do not show in it.
 */
#include "Assets/Vendor/WrenLib/Platform/AndroidPlatformPackageManager.hpp"

#include <vector>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"

namespace com::quillbeam::WrenLib::Platform {

namespace {
Collection::ImmutableSortedSet<std::string> installedPackageNames() {
  using Android::Bindings::android::content::pm::PackageManager;
  std::vector<std::string> names;
  // The names are gathered in a plain vector first, because the set is immutable and has to be
  // built in one go.
  for (const auto& p : Android::AndroidActivity::packageManager()->getInstalledPackages(
           PackageManager::GetPackageInfoFlags::GET_ACTIVITIES))
    names.push_back(p->packageName);
  return Collection::ImmutableSortedSet<std::string>(std::move(names));
}
}  // namespace

AndroidPlatformPackageManager::AndroidPlatformPackageManager() : packageNames(installedPackageNames()) {}

}  // namespace com::quillbeam::WrenLib::Platform
