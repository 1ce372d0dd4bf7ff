#pragma once
// android.content.pm.PermissionInfo, with the name it was asked for.

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm {

class PermissionInfo : public Binding {
 public:
  // Android's protection level bits.
  enum class ProtectionLevel : std::int32_t {
    Normal = 0,
    Dangerous = 1,
    Signature = 2,
    FlagSystem = 16,
    FlagDevelopment = 32
  };

  // Reads the field `protectionLevel` once, here.
  PermissionInfo(std::string name, std::shared_ptr<::engine::java::JavaObject> java);

  const std::string name;
  const ProtectionLevel level;

  // Every bit of `l` is set in `level` (so Normal always holds).
  bool isProtectionLevel(ProtectionLevel l) const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content::pm
