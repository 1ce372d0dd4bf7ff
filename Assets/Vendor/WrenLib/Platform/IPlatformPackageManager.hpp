#pragma once
// The device's package list, behind the platform's choice of implementation.

namespace com::quillbeam::WrenLib::Platform {

class IPlatformPackageManager {
 public:
  virtual ~IPlatformPackageManager() = default;
};

}  // namespace com::quillbeam::WrenLib::Platform
