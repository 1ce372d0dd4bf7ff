#pragma once

// Facts of the application that are constant in a build.

#include <cstdint>

namespace com::quillbeam::WrenLib::Utilities {

enum class AppTargetPlatform : std::int32_t { Windows = 0, OSX = 1, Linux = 2, Android = 3, iOS = 4 };

namespace AppUtils {

/// The platform this build targets. The desktop player stands in for the phone build, so it
/// answers Android as that build does.
constexpr AppTargetPlatform targetPlatform = AppTargetPlatform::Android;

}  // namespace AppUtils

}  // namespace com::quillbeam::WrenLib::Utilities
