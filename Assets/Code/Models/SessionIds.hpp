#pragma once
// Where GamePrefs::newSessionId draws its ids from.

#include <cstdint>

namespace Assets::Code::Models {

// From now on the session ids are drawn from `seed`, the same every time (a replayed run, whose analytics
// must come out the same); until then from the system's random device.
void drawSessionIdsFrom(std::uint32_t seed);

}  // namespace Assets::Code::Models
