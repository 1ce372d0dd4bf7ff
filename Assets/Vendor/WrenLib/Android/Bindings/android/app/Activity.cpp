#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"

#include "Assets/Vendor/WrenLib/Android/java/lang/Runnable.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::app {

void Activity::runOnUIThread(Act<> action) const {
  java->call("runOnUiThread", {Android::java::lang::Runnable::a(std::move(action))});
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::app
