/*
 * Prints the text inside "Url(...)" exactly as stored, with no escaping.
 */
#include "Assets/Vendor/WrenLib/Data/Url.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

std::string toString(const Url& u) {
  return fmt::format("{0}({1})", "Url", u.url());
}
std::ostream& operator<<(std::ostream& os, const Url& u) {
  return os << toString(u);
}

}  // namespace com::quillbeam::WrenLib::Data
