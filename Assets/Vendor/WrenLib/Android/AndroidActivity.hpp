#pragma once
// AndroidActivity: the running Android activity, its application context, package manager and package
// name, found once, on first use, through the engine's player class. In the editor there is none: every
// member then fails with IllegalStateException. A failed look-up propagates and is tried again at the
// next use.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/Context.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace engine::java {
class JavaClass;
}
namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {
class PackageManager;
}

namespace com::quillbeam::WrenLib::Android {

class AndroidActivity {
 public:
  // The companion library's bridge class.
  static const std::shared_ptr<::engine::java::JavaClass>& bridge();
  static const std::shared_ptr<Bindings::android::app::Activity>& activity();
  static const std::shared_ptr<Bindings::android::content::Context>& appContext();
  static const std::shared_ptr<Bindings::android::content::pm::PackageManager>& packageManager();
  static const std::string& packageName();

  // Runs the action on the Android UI thread (not the main thread). Safe from any thread.
  static void runOnUI(Act<> act);
  // The installed package's version name, read anew each time; "" (and an error line) when that fails.
  static std::string versionName();
  // The install referrer the companion library's receiver stored; read anew each time.
  static Functional::Option<std::string> installReferrer();

  // Forgets the activity, so the next use looks it up again.
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenLib::Android
