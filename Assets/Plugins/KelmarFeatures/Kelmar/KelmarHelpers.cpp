/*
 * Supplies the wording of the permission dialog and puts a native alert dialog on the screen. The
 * wording sits in function-local statics, built at the first call and handed out by reference.
 * Showing the dialog is queued on the UI thread, so the caller gets no return value and learns the
 * outcome through one of two callbacks, the press or the failure.
 */
#include "Assets/Plugins/KelmarFeatures/Kelmar/KelmarHelpers.hpp"

#include <exception>
#include <vector>

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/AlertDialog.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using W::Android::Bindings::android::app::AlertDialog;

const std::string& KelmarHelpers::permissionsDialogTitle() {
  static const std::string t = "Permissions Required";
  return t;
}

const std::string& KelmarHelpers::permissionsDialogButton() {
  static const std::string t = "Ok";
  return t;
}

const std::string& KelmarHelpers::permissionsDialogMessage() {
  // The lambda runs once, at the first call; C++ guards this initialisation against concurrent
  // callers, and the returned reference stays valid until the program ends.
  static const std::string message = [] {
    const std::vector<std::string> lines = {
        "This game is Ad Supported and Ad revenue helps us build and sustain good games for you!",
        "You can always enable permissions later by accessing device settings menu.",
        "",
        "List of permissions:",
        "",
        "\u00B7Device Location - to serve you location specific orders/ads",
        "",
        "\u00B7External Storage - to serve you rewarded ads to earn fuel/coins/boosters/life",
        "",
        "\u00B7Record Audio : the app needs microphone access to analyze offline TV viewing habits, to serve "
        "fewer but more relevant advertising",
        "",
        "For more information, please read the Play Store Description."};
    std::string joined;
    // The separator goes in front of each line but the first, so the text has no trailing newline.
    // An empty entry becomes a blank line: "a", "", "b" gives "a\n\nb".
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i == 0 ? "" : "\n") + lines[i];
    return joined;
  }();
  return message;
}

// The same action serves for the press and for a failure, so the caller's flow goes on even when
// no dialog appears.
void KelmarHelpers::createPermissionsAskDialog(Act<> onClick) {
  createAndroidDialog(permissionsDialogTitle(), permissionsDialogMessage(), permissionsDialogButton(),
                      onClick, onClick);
}

void KelmarHelpers::createAndroidDialog(std::string title, std::string message, std::string yes,
                                        Act<> onClick, Act<> onFailure) {
  // The arguments are moved into the closure because it can run after this function has returned.
  W::Android::AndroidActivity::runOnUI([title = std::move(title), message = std::move(message),
                                        yes = std::move(yes), onClick = std::move(onClick),
                                        onFailure = std::move(onFailure)] {
    try {
      AlertDialog::Builder builder(
          W::Functional::Option<std::shared_ptr<W::Android::Bindings::android::app::Activity>>(
              W::Android::AndroidActivity::activity()));
      builder.title(title);
      builder.message(message);
      builder.positiveButton({yes, onClick});
      // Without this the back key could close the dialog with neither callback run, and the
      // permission step waiting on it would never complete.
      builder.cancelable(false);
      builder.create()->show();
    } catch (const std::exception& e) {
      W::Logger::ILogExts::error(*W::Logger::Log::d(), "Can't show the dialog '" + title + "'", e);
      // The catch runs on the UI thread, so the callback is passed on to the main thread, where
      // callers expect it. An exception caught here also does not escape into the UI thread's own
      // loop.
      W::Concurrent::ASync::OnMainThread(onFailure, true);
    }
  });
}

}  // namespace com::quillbeam::WrenGame::kelmar
