// KelmarHelpers: the publisher's permission explanation dialog, a native alert dialog built and shown on
// the Android UI thread; its one button runs the action on the main thread.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenGame::kelmar {

struct KelmarHelpers {
  static const std::string& permissionsDialogTitle();    // "Permissions Required"
  static const std::string& permissionsDialogButton();   // "Ok"
  static const std::string& permissionsDialogMessage();  // the lines joined by "\n"

  static void createPermissionsAskDialog(Act<> onClick);
  // `onFailure` runs on the main thread when the dialog cannot be built or shown (the error is logged).
  static void createAndroidDialog(std::string title, std::string message, std::string yes, Act<> onClick,
                                  Act<> onFailure);
};

}  // namespace com::quillbeam::WrenGame::kelmar
