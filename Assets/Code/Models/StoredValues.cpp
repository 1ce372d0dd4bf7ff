/*
 * Repairs a negative stored count in place; zero and above return early, without a write or a
 * warning.
 */
#include "Assets/Code/Models/StoredValues.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace Assets::Code::Models::StoredValues {

namespace L = com::quillbeam::WrenLib::Logger;

void clampNegative(com::quillbeam::WrenLib::Data::PrefVal<std::int32_t>& value, const std::string& key) {
  const std::int32_t v = value.value();
  if (v >= 0) return;
  // Logged before the overwrite, with the number already read: -3 is reported, then becomes 0.
  L::ILogExts::warn(*L::Log::d(), fmt::format("Stored value of '{0}' is {1}, below 0; using 0.", key, v));
  value.setValue(0);
}

}  // namespace Assets::Code::Models::StoredValues
