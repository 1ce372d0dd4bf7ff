#pragma once
// Where DateTime::utcNow reads the time.

#include <functional>

#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace com::quillbeam::WrenLib::system {

// From now on DateTime::utcNow (and so DateTime::now) reads `source`; empty: the system clock again. A
// replayed run reads its simulated wall clock here, so that every reader of the time agrees with it. The
// source answers a UTC reading and may be called from any thread.
void setUtcNowSource(std::function<DateTime()> source);

}  // namespace com::quillbeam::WrenLib::system
