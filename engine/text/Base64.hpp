#pragma once
// Standard Base64 text of bytes: the "+" and "/" alphabet, "=" padding, no line breaks. Stored values
// that are not text (the preferences store's odd keys, the library's custom persisted values) use it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

std::string encode(std::span<const std::uint8_t> bytes);
std::string encode(std::string_view bytes);

// The bytes of `text`; nothing when it is not padded standard Base64 (wrong length, a character
// outside the alphabet, "=" anywhere but the last one or two places).
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace engine::Base64
