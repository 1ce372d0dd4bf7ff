/*
 * Builds the "SceneName(...)" text in asString(), which the stream operator here and the header's
 * toString() both use.
 */
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data::scenes {

std::string SceneName::asString() const {
  return fmt::format("{0}({1})", "SceneName", name);
}
std::ostream& operator<<(std::ostream& os, const SceneName& s) {
  return os << s.asString();
}

}  // namespace com::quillbeam::WrenLib::Data::scenes
