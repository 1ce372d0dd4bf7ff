#pragma once
// Lookups by name in the small lists of named records that animation data keeps (bones, slots, states,
// parameters): a linear walk, which beats a map for a handful of entries and keeps the records in order.
#include <string_view>

namespace engine {

// The index of the first element whose `name` equals `name`, or -1.
template <class Seq>
int indexByName(const Seq& items, std::string_view name) {
  int i = 0;
  for (const auto& item : items) {
    if (item.name == name) return i;
    ++i;
  }
  return -1;
}

// The first element whose `name` equals `name`, or nullptr.
template <class Seq>
auto findByName(const Seq& items, std::string_view name) -> decltype(&*items.begin()) {
  const int i = indexByName(items, name);
  return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
}

}  // namespace engine
