#pragma once
// UTF-8 checking, repair and decoding. Every malformed sequence (a maximal ill-formed subpart, as the
// Unicode standard recommends: a bad lead byte, a sequence cut short, an overlong form, a surrogate, a value
// past U+10FFFF) counts as one U+FFFD, so a repaired text is valid UTF-8 and any text lays out.

#include <string>
#include <string_view>

namespace engine::Utf8 {

bool isValid(std::string_view bytes);

// `bytes` with U+FFFD in place of each malformed sequence; the same bytes when they are valid.
std::string sanitize(std::string_view bytes);

// The code points of `bytes`, U+FFFD for each malformed sequence.
std::u32string decode(std::string_view bytes);

// Appends the UTF-8 form of `codePoint`; a surrogate or a value past U+10FFFF appends U+FFFD.
void append(std::string& out, char32_t codePoint);

}  // namespace engine::Utf8
