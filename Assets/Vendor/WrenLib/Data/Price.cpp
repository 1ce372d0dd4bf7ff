#include "Assets/Vendor/WrenLib/Data/Price.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

const std::shared_ptr<const Price::Numeric>& Price::numeric() {
  // Leaked on purpose: usable from other statics at exit.
  static const auto* instance = new std::shared_ptr<const Numeric>(std::make_shared<const Numeric>());
  return *instance;
}

// Fifteen significant digits: cents × 0.01 is seldom exact in binary, and the shortest
// round-trip text of 57 × 0.01 would read 0.5700000000000001.
std::string toString(Price p) {
  return fmt::format("{0}({1:.15g})", "Price", p.cents * 0.01);
}
std::ostream& operator<<(std::ostream& os, Price p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data
