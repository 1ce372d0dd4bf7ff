#pragma once
// android.support.v4.content.ContextCompat: runtime permission checks.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/Context.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace engine::java {
class JavaClass;
}

namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::content {

class ContextCompat {
 public:
  // Java static checkSelfPermission(Context, String) on the given context or the running activity;
  // true when Java answers 0 (granted).
  static bool checkSelfPermission(const std::string& permission,
                                  const ::com::quillbeam::WrenLib::Functional::Option<
                                      std::shared_ptr<android::content::Context>>& context = {});

 protected:
  static const std::shared_ptr<::engine::java::JavaClass>& klass();
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::content
