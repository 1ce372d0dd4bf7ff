// The streams name where a subscription was made with the library's CallerInfo.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/CallerInfo.hpp"

namespace com::quillbeam::WrenLib::Reactive {

using Functional::CallerInfo;

}  // namespace com::quillbeam::WrenLib::Reactive
