#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"

#include <exception>
#include <string_view>

#include "Assets/Vendor/WrenLib/Android/Bindings/java/util/List.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

namespace jni = ::engine::java;
using Functional::Option;
using Functional::Try;

bool PackageManager::hasSystemFeature(const std::string& feature) const {
  if (!::engine::Platform::isAndroid()) return true;
  return jni::as<bool>(java->call("hasSystemFeature", {feature}));
}

Try<std::shared_ptr<PackageInfo>> PackageManager::getPackageInfo(const std::string& bundleIdentifier,
                                                                 GetPackageInfoFlags flags) const {
  try {
    auto o = jni::as<std::shared_ptr<jni::JavaObject>>(
        java->call("getPackageInfo", {bundleIdentifier, static_cast<std::int32_t>(flags)}));
    return Try<std::shared_ptr<PackageInfo>>(std::make_shared<PackageInfo>(std::move(o)));
  } catch (...) {
    return Try<std::shared_ptr<PackageInfo>>(std::current_exception());
  }
}

Option<std::shared_ptr<PermissionInfo>> PackageManager::getPermissionInfo(const std::string& permission,
                                                                          bool getMetaData) const {
  static constexpr std::string_view kNameNotFound =
      "android.content.pm.PackageManager$NameNotFoundException:";
  try {
    auto o = jni::as<std::shared_ptr<jni::JavaObject>>(
        java->call("getPermissionInfo",
                   {permission, getMetaData ? static_cast<std::int32_t>(GetPackageInfoFlags::GET_META_DATA)
                                            : std::int32_t{0}}));
    return Option<std::shared_ptr<PermissionInfo>>(
        std::make_shared<PermissionInfo>(permission, std::move(o)));
  } catch (const jni::JavaException& e) {
    if (std::string_view(e.what()).starts_with(kNameNotFound)) return {};
    throw;
  }
}

Collection::ImmutableList<std::shared_ptr<PackageInfo>> PackageManager::getInstalledPackages(
    GetPackageInfoFlags flags) const {
  Bindings::java::util::List list(jni::as<std::shared_ptr<jni::JavaObject>>(
      java->call("getInstalledPackages", {static_cast<std::int32_t>(flags)})));
  std::vector<std::shared_ptr<PackageInfo>> out;
  for (const auto& item : list) out.push_back(std::make_shared<PackageInfo>(item));
  return Collection::ImmutableList<std::shared_ptr<PackageInfo>>(std::move(out));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
