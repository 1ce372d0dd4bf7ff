/*
 * Mirrors Java's integer phone type codes, so a returned int can be cast directly.
 */
#pragma once
// Android's phone types.

#include <cstdint>

namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony {

enum class PhoneType : std::int32_t { NONE = 0, GSM = 1, CDMA = 2, SIP = 3 };

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::telephony
