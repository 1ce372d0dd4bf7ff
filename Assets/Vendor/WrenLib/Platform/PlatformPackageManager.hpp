#pragma once
// The process's package manager, chosen on first use: the no-op one in the editor, else the Android one.

#include <memory>

#include "Assets/Vendor/WrenLib/Platform/IPlatformPackageManager.hpp"

namespace com::quillbeam::WrenLib::Platform {

class PlatformPackageManager {
 public:
  // A failure to make the Android one propagates, and the next call tries again.
  static const std::shared_ptr<IPlatformPackageManager>& packageManager();
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenLib::Platform
