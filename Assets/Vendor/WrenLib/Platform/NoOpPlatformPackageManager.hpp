#pragma once
// The editor's stand-in: knows no packages.

#include "Assets/Vendor/WrenLib/Platform/IPlatformPackageManager.hpp"

namespace com::quillbeam::WrenLib::Platform {

class NoOpPlatformPackageManager final : public IPlatformPackageManager {};

}  // namespace com::quillbeam::WrenLib::Platform
