/*
 * Names the two load priorities that SingleItemLoader turns into request numbers.
 */
#pragma once

#include <cstdint>

namespace com::quillbeam::WrenLib::ResourceReference {

enum class LoadPriority : std::uint8_t { Low = 0, High = 1 };

}  // namespace com::quillbeam::WrenLib::ResourceReference
