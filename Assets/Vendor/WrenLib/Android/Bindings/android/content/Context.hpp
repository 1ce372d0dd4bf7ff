#pragma once
// android.content.Context. Each member is a new Java call; those that return a binding make a new one.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {
class PackageManager;
}
namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony {
class TelephonyManager;
}

namespace com::quillbeam::WrenLib::Android::Bindings::android::content {

class Context : public Binding {
 public:
  using Binding::Binding;

  std::shared_ptr<Context> applicationContext() const;
  std::shared_ptr<pm::PackageManager> packageManager() const;
  std::string packageName() const;
  // The raw service object (a null pointer when Java has none).
  std::shared_ptr<::engine::java::JavaObject> getSystemService(const std::string& name) const;
  std::shared_ptr<telephony::TelephonyManager> telephonyManager() const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content
