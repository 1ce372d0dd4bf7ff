#pragma once

// Standard Base64 text of bytes: the "+" and "/" alphabet, "=" padding, no line breaks. Custom
// persisted values are stored in this form.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Data::Base64 {

std::string encode(std::span<const std::uint8_t> bytes);

// The bytes of `text`; nothing when it is not padded standard Base64 (wrong length, a character
// outside the alphabet, "=" anywhere but the last one or two places).
Functional::Option<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace com::quillbeam::WrenLib::Data::Base64
