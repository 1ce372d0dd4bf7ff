/*
 * Carries out the permission request in stages. `getDangerousPermissionsFor` sorts the package's
 * requested names, unknown names are logged unless they are expected, the dangerous ones are
 * narrowed to those worth asking for, and `dialogContent` builds the message. A stage that leaves
 * nothing to do ends the call with a completed future. Only when the dialog is shown does the
 * future stay open, and then the button's handler completes it through a shared promise.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerReal.hpp"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/AlertDialog.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/content/ContextCompat.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogHelpers.hpp"

namespace com::quillbeam::WrenGame {

namespace W = WrenLib;
namespace B = W::Android::Bindings;
using W::Concurrent::Future;
using W::Functional::Try;
using W::Functional::Unit;

namespace {
std::string bracketed(const std::vector<std::string>& names) {
  return "[" + fmt::format("{}", fmt::join(names, ", ")) + "]";
}
bool endsWith(const std::string& s, const std::string& suffix) {
  // The size is compared first because the subtraction is unsigned and would wrap round for a name
  // shorter than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

const W::Collection::ImmutableHashSet<std::string>& AndroidPermissionAskerReal::badgePermissions() {
  static const W::Collection::ImmutableHashSet<std::string> names{
      "com.sec.android.provider.badge.permission.READ",
      "com.sec.android.provider.badge.permission.WRITE",
      "com.htc.launcher.permission.READ_SETTINGS",
      "com.htc.launcher.permission.UPDATE_SHORTCUT",
      "com.sonyericsson.home.permission.BROADCAST_BADGE",
      "com.sonymobile.home.permission.PROVIDER_INSERT_BADGE",
      "com.anddoes.launcher.permission.UPDATE_COUNT",
      "com.majeur.launcher.permission.UPDATE_BADGE",
      "com.huawei.android.launcher.permission.CHANGE_BADGE",
      "com.huawei.android.launcher.permission.READ_SETTINGS",
      "com.huawei.android.launcher.permission.WRITE_SETTINGS",
      "android.permission.READ_APP_BADGE",
      "com.oppo.launcher.permission.READ_SETTINGS",
      "com.oppo.launcher.permission.WRITE_SETTINGS",
      "me.everything.badger.permission.BADGE_COUNT_READ",
      "me.everything.badger.permission.BADGE_COUNT_WRITE"};
  return names;
}

Try<AndroidPermissionAskerReal::DangerousPermissions> AndroidPermissionAskerReal::getDangerousPermissionsFor(
    const PackageManager& pm, const std::string& bundleIdentifier) {
  auto info = pm.getPackageInfo(bundleIdentifier, PackageManager::GetPackageInfoFlags::GET_PERMISSIONS);
  // The package lookup reports its failure as a value, so the exception is passed on here;
  // whatever is thrown further down is caught and returned in the same form.
  if (info.isError()) return Try<DangerousPermissions>(info.unsafeException());
  try {
    const auto requested = info.unsafeGet()->requestedPermissions();
    auto log = W::Logger::Log::d();
    if (W::Logger::ILogExts::isDebug(*log))
      W::Logger::ILogExts::debug(
          *log, fmt::format("Requested permissions for '{0}': {1}", bundleIdentifier, bracketed(requested)));
    std::vector<std::string> invalid;
    std::vector<std::shared_ptr<PermissionInfo>> dangerous;
    for (const auto& name : requested) {
      auto permission = pm.getPermissionInfo(name, false);
      // A known permission of another protection level goes into neither list, so the two lists
      // together may be shorter than the requested names.
      if (permission.isNone())
        invalid.push_back(name);
      else if (permission.get()->isProtectionLevel(PermissionInfo::ProtectionLevel::Dangerous))
        dangerous.push_back(permission.get());
    }
    return Try<DangerousPermissions>(DangerousPermissions{
        W::Collection::ImmutableList<std::string>(std::move(invalid)),
        W::Collection::ImmutableList<std::shared_ptr<PermissionInfo>>(std::move(dangerous))});
  } catch (...) {
    return Try<DangerousPermissions>(std::current_exception());
  }
}

Future<Unit> AndroidPermissionAskerReal::askForDangerousPermissions(
    const std::string& bundleIdentifier, const AndroidPermissionAskerSettings& settings) {
  using B::android::support::v4::app::ActivityCompat;
  using B::android::support::v4::content::ContextCompat;
  auto log = W::Logger::Log::d();

  auto found =
      getOrLog(getDangerousPermissionsFor(*W::Android::AndroidActivity::packageManager(), bundleIdentifier),
               "Can't get dangerous permissions");
  // A failed lookup ends as a successful future: a caller waiting on it carries on, and the
  // failure does not reach it.
  if (found.isNone()) return Future<Unit>::successful(Unit{});
  const auto& permissions = found.get();

  std::vector<std::string> illegal;
  // This list only feeds the log line. A name such as "com.example.BILLING" is left out by its
  // suffix, and the badge names by the set; no invalid name is ever asked for, and none stops the
  // steps below.
  for (const auto& name : permissions.invalidPermissions)
    if (!endsWith(name, ".BILLING") && !badgePermissions().Contains(name)) illegal.push_back(name);
  if (!illegal.empty())
    W::Logger::ILogExts::error(
        *log, fmt::format("Illegal android permissions defined in manifest: {0}", bracketed(illegal)));

  std::vector<std::string> permissionsToAsk;
  // Both tests must pass: the permission is not held, and the rationale check says it may still be
  // asked for. The held test comes first, so the rationale check is not made for permissions
  // already granted.
  for (const auto& info : permissions.dangerousPermissions)
    if (!ContextCompat::checkSelfPermission(info->name) &&
        ActivityCompat::shouldShowRequestPermissionRationaleIncludingFirstTime(info->name))
      permissionsToAsk.push_back(info->name);
  if (W::Logger::ILogExts::isDebug(*log))
    W::Logger::ILogExts::debug(*log,
                               fmt::format("Android permissions to ask: {0}", bracketed(permissionsToAsk)));
  if (permissionsToAsk.empty()) return Future<Unit>::successful(Unit{});

  // The message leaves out names without an explanation, but `permissionsToAsk` keeps them. With
  // two names of which one is explained, the dialog shows one text and the button requests both.
  auto message = AndroidPermissionAskerExplanations::dialogContent(settings, permissionsToAsk);
  if (message.isNone()) return Future<Unit>::successful(Unit{});

  // Made before the dialog because the button's handler needs the promise to capture.
  std::shared_ptr<W::Concurrent::Promise<Unit>> promise;
  auto future = Future<Unit>::async(promise);
  try {
    using B::android::app::AlertDialog;
    AlertDialog::Builder builder(W::Functional::Option<std::shared_ptr<B::android::app::Activity>>(
        W::Android::AndroidActivity::activity()));
    builder.title(settings.explanations.dialogTitle);
    builder.message(message.get());
    // The handler takes its own copies of the promise and the names, since it can run after this
    // function has returned and its locals are gone.
    builder.positiveButton({settings.explanations.dialogOkButtonText, [promise, permissionsToAsk] {
                              ActivityCompat::requestPermissions(permissionsToAsk, {}, 0);
                              promise->tryComplete(Unit{});
                            }});
    // The button is the only thing that completes the promise, so a dialog closed in some other
    // way would leave the future open for good.
    builder.cancelable(false);
    builder.create()->show();
  } catch (const std::exception& e) {
    // Without a dialog nobody could ever press its button: start-up must not wait for it.
    W::Logger::ILogExts::error(*log, "Can't show the permission explanation dialog", e);
    // Returns a fresh, completed future; the one made above is dropped, as no button is left to
    // complete it.
    return Future<Unit>::successful(Unit{});
  }
  return future;
}

}  // namespace com::quillbeam::WrenGame
