#pragma once

// What a persisted value does when its stored text cannot be read.

#include <cstdint>

namespace com::quillbeam::WrenLib::Data {

enum class OnDeserializeFailure : std::int32_t {
  // Warn, keep the unreadable text under a backup key, and use the default.
  ReturnDefault = 0,
  // Throw a SerializationException out of the value's creation; nothing is written.
  ThrowException = 1,
};

}  // namespace com::quillbeam::WrenLib::Data
