// The preferences file: any text either decodes (bad entries set aside) or gives the reader's own error;
// what decodes encodes to a text that decodes to the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/prefs/FilePrefsStorage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PrefsMap entries;
  try {
    std::string bad;
    entries = engine::FilePrefsStorage::decode(text, bad);
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::string bad;
  const engine::PrefsMap again =
      engine::FilePrefsStorage::decode(engine::FilePrefsStorage::encode(entries), bad);
  if (!bad.empty() || again.size() != entries.size()) std::abort();
  for (const auto& [key, value] : entries) {
    auto it = again.find(key);
    if (it == again.end() || it->second.index() != value.index()) std::abort();
    // NaN never equals itself; its kind is enough.
    if (const float* f = std::get_if<float>(&value)) {
      const float g = std::get<float>(it->second);
      if (!(*f == g || (*f != *f && g != g))) std::abort();
    } else if (!(it->second == value)) {
      std::abort();
    }
  }
  return 0;
}
