// The configuration reader: any text either gives a tree (that prints) or the reader's own error.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"
#include "Assets/Vendor/WrenLib/Configuration/JsonConfigTree.hpp"

namespace wcfg = com::quillbeam::WrenLib::Configuration;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const wcfg::Config config(wcfg::JsonConfigTree::parse(text, "fuzz.json"), wcfg::ConfigPath::root());
    (void)config.ToString();
  } catch (const std::invalid_argument&) {
    // the documented error
  }
  return 0;
}
