#pragma once
// android.content.pm.PackageInfo.

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

class PackageInfo : public Binding {
 public:
  // Reads `packageName` once, here.
  explicit PackageInfo(std::shared_ptr<::engine::java::JavaObject> java);

  const std::string packageName;
  // The field `requestedPermissions`, read at each call; empty when Java holds null.
  std::vector<std::string> requestedPermissions() const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
