#pragma once
// android.support.v4.app.ActivityCompat: runtime permission requests, and the stored set of every
// permission the program has ever asked for. Android answers "no rationale" both for a permission never
// asked and for one refused for good; the stored set tells the first case apart.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/content/ContextCompat.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::app {

class ActivityCompat : public content::ContextCompat {
 public:
  using Permissions = ::com::quillbeam::WrenLib::Collection::ImmutableHashSet<std::string>;
  using ActivityOpt = ::com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<android::app::Activity>>;

  // "WrenLib_Android_ActivityCompat_PermissionsRequestedBefore": empty by default and when unreadable.
  // Made on first use.
  static const std::shared_ptr<::com::quillbeam::WrenLib::Data::PrefVal<Permissions>>&
  permissionsRequestedBefore();

  // Java static shouldShowRequestPermissionRationale(Activity, String).
  static bool shouldShowRequestPermissionRationale(const std::string& permission,
                                                   const ActivityOpt& activity = {});
  // True for a permission never requested before; otherwise Android's answer.
  static bool shouldShowRequestPermissionRationaleIncludingFirstTime(const std::string& permission,
                                                                     const ActivityOpt& activity = {});
  // Java static requestPermissions(Activity, String[], int); then adds the names not yet stored, and
  // stores the grown set once. Android's answer is not observed here.
  static void requestPermissions(const std::vector<std::string>& permissions, const ActivityOpt& activity,
                                 std::int32_t requestCode);

  // Drops the stored set's value object, so the next use reads the store again.
  static void resetForTests();

 private:
  static const std::shared_ptr<::engine::java::JavaClass>& klass();
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::app
