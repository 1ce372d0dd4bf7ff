/*
 * Reduces a compiler's full function signature to the bare member name, unless an override is set.
 */
#include "Assets/Vendor/WrenLib/Functional/CallerInfo.hpp"

#include <string_view>

namespace com::quillbeam::WrenLib::Functional {

std::string callerMemberName(const std::source_location& location) {
  std::string_view name = location.function_name();
  // "ret ns::Type::member<T>(args)::<lambda()>" -> "member".
  name = name.substr(0, name.find('('));
  if (!name.empty() && name.back() == '>') {
    int depth = 0;
    // Scanning backwards with a depth count finds the bracket that opens the last argument list,
    // even when nested: "get<A<B>>" becomes "get".
    for (std::size_t i = name.size(); i-- > 0;) {
      if (name[i] == '>') ++depth;
      if (name[i] == '<' && --depth == 0) {
        name = name.substr(0, i);
        break;
      }
    }
  }
  // Matches either a colon or a space, so both qualifiers and the return type drop off.
  const auto cut = name.find_last_of(": ");
  if (cut != std::string_view::npos) name = name.substr(cut + 1);
  return std::string(name);
}

std::string CallerInfo::memberName() const {
  if (memberOverride) return memberOverride;
  return callerMemberName(location);
}

}  // namespace com::quillbeam::WrenLib::Functional
