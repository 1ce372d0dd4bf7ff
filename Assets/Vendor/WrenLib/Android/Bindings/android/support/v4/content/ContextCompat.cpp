/*
 * Asks Java whether a permission is held, through a class handle looked up once and kept for later
 * calls.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/content/ContextCompat.hpp"

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::content {

namespace jni = ::engine::java;

const std::shared_ptr<jni::JavaClass>& ContextCompat::klass() {
  static const auto cls = jni::JavaClass::forName("android.support.v4.content.ContextCompat");
  return cls;
}

bool ContextCompat::checkSelfPermission(
    const std::string& permission,
    const Functional::Option<std::shared_ptr<android::content::Context>>& context) {
  std::shared_ptr<jni::JavaObject> ctx =
      context.isSome() ? context.get()->java : AndroidActivity::activity()->java;
  // Java answers 0 for granted and -1 for denied, so the int is compared with 0; converting it
  // straight to bool would turn the answer round.
  return jni::as<std::int32_t>(klass()->callStatic("checkSelfPermission", {ctx, permission})) == 0;
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::content
