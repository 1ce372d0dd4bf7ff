#pragma once
// The names of the packages installed on the Android device, read once, when made.

#include <string>

#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"
#include "Assets/Vendor/WrenLib/Platform/IPlatformPackageManager.hpp"

namespace com::quillbeam::WrenLib::Platform {

class AndroidPlatformPackageManager final : public IPlatformPackageManager {
 public:
  // Asks the running activity's package manager (GET_ACTIVITIES); its failures propagate.
  AndroidPlatformPackageManager();

  const Collection::ImmutableSortedSet<std::string> packageNames;
};

}  // namespace com::quillbeam::WrenLib::Platform
