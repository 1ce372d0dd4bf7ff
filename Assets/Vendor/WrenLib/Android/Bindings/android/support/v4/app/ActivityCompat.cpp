/*
 * Forwards permission calls to the Java ActivityCompat class and keeps a persisted set of the
 * permission names passed to requestPermissions. Requesting grows the set, and the first-time
 * variant of the rationale check reads it before it turns to Java. The set's value object sits in
 * one function-local static slot, filled on first use and emptied by the reset hook.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"

#include <mutex>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::app {

namespace jni = ::engine::java;

namespace {
std::shared_ptr<Data::PrefVal<ActivityCompat::Permissions>>& stored() {
  // Runs once, when the slot is first touched, so the reset hook is registered before a value can
  // be stored in it.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&ActivityCompat::resetForTests);
  static std::shared_ptr<Data::PrefVal<ActivityCompat::Permissions>> value;
  return value;
}

std::shared_ptr<jni::JavaObject> activityObject(const ActivityCompat::ActivityOpt& activity) {
  return activity.isSome() ? activity.get()->java : AndroidActivity::activity()->java;
}
}  // namespace

// Hides the base class's klass(), so calls made here go to ActivityCompat while the inherited
// checkSelfPermission keeps using ContextCompat.
const std::shared_ptr<jni::JavaClass>& ActivityCompat::klass() {
  static const auto cls = jni::JavaClass::forName("android.support.v4.app.ActivityCompat");
  return cls;
}

const std::shared_ptr<Data::PrefVal<ActivityCompat::Permissions>>&
ActivityCompat::permissionsRequestedBefore() {
  auto& value = stored();
  if (!value) {
    value = Data::PrefVal<>::player()->hashSet<std::string>(
        "WrenLib_Android_ActivityCompat_PermissionsRequestedBefore", Data::serialization::SerializedRW::str(),
        {}, Data::OnDeserializeFailure::ReturnDefault);
  }
  return value;
}

bool ActivityCompat::shouldShowRequestPermissionRationale(const std::string& permission,
                                                          const ActivityOpt& activity) {
  return jni::as<bool>(
      klass()->callStatic("shouldShowRequestPermissionRationale", {activityObject(activity), permission}));
}

bool ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(const std::string& permission,
                                                                            const ActivityOpt& activity) {
  if (!permissionsRequestedBefore()->value().Contains(permission)) return true;
  return shouldShowRequestPermissionRationale(permission, activity);
}

void ActivityCompat::requestPermissions(const std::vector<std::string>& permissions,
                                        const ActivityOpt& activity, std::int32_t requestCode) {
  klass()->callStatic("requestPermissions", {activityObject(activity), permissions, requestCode});
  // Recording comes after the Java call: if that call throws, the names are not marked as
  // requested.
  const auto& pref = permissionsRequestedBefore();
  auto before = pref->value();
  auto builder = before.ToBuilder();
  bool grown = false;
  // Add stands left of || so that it runs for each name; with grown first, short-circuiting would
  // skip the names after the first new one. Stored {A}, requested {A, B, C}: grown goes false,
  // true, true, and {A, B, C} is written.
  for (const auto& p : permissions) grown = builder.Add(p) || grown;
  if (grown) pref->setValue(builder.ToImmutable());
}

void ActivityCompat::resetForTests() {
  stored().reset();
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::support::v4::app
