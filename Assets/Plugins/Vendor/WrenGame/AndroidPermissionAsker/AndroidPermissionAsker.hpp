#pragma once
// The process's permission asker, chosen on first use: the real one on Android, else the no-op one.
// `permissionsAsked` is the result screens' once-per-process mark; only its callers read and set it.

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/IAndroidPermissionAsker.hpp"

namespace com::quillbeam::WrenGame {

class AndroidPermissionAsker {
 public:
  static IAndroidPermissionAsker& instance();
  static bool& permissionsAsked();
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenGame
