/*
 * Builds the Duration parser on first use by mapping the int parser's result through the
 * millisecond constructor, so 1500 becomes 1500ms; later calls share the same instance.
 */
#include "Assets/Vendor/WrenLib/Configuration/ValueTypeParsers.hpp"

#include "Assets/Vendor/WrenLib/Configuration/ConfigExts.hpp"

namespace com::quillbeam::WrenLib::Configuration::ValueTypeParsers {

const Config::Parser<Data::Duration>& durationConfigParser() {
  static const Config::Parser<Data::Duration> p =
      ConfigExts::map(Config::intParser(), [](const std::int32_t& millis) { return Data::Duration(millis); });
  return p;
}

}  // namespace com::quillbeam::WrenLib::Configuration::ValueTypeParsers
