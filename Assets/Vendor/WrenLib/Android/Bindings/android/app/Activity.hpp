#pragma once
// android.app.Activity.

#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/Context.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::app {

class Activity : public content::Context {
 public:
  using Context::Context;

  // Java runOnUiThread with a new Runnable around the action: it runs on the Android UI thread.
  void runOnUIThread(Act<> action) const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::app
