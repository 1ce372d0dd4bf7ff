#pragma once

// UTF-8 checking and repair: every malformed sequence (a maximal ill-formed subpart, as the Unicode
// standard recommends) becomes U+FFFD, so a read text is always valid UTF-8 and writing it back
// gives the same bytes.

#include <string>
#include <string_view>

namespace com::quillbeam::WrenLib::Data::serialization::detail {

bool isValidUtf8(std::string_view bytes);
std::string sanitizeUtf8(std::string_view bytes);

}  // namespace com::quillbeam::WrenLib::Data::serialization::detail
