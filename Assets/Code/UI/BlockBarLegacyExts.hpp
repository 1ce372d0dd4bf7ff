#pragma once
// Typed visitors of a block bar's elements: every element that is a T, with or without its index, or the
// element at one index when it is a T.

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"

namespace Assets::Code::BlockBarLegacyExts {

template <class T, class F>
void withEachElement(const modules::legacy_block_bar::BlockBarLegacy& bar, F&& f) {
  for (const auto& h : bar.blockList)
    if (T* t = dynamic_cast<T*>(h.get())) f(*t);
}

template <class T, class F>
void withEachIndAndElement(const modules::legacy_block_bar::BlockBarLegacy& bar, F&& f) {
  for (std::size_t i = 0; i < bar.blockList.size(); ++i)
    if (T* t = dynamic_cast<T*>(bar.blockList[i].get())) f(static_cast<std::int32_t>(i), *t);
}

// An index outside the list is an error (std::out_of_range).
template <class T, class F>
void withIndElement(const modules::legacy_block_bar::BlockBarLegacy& bar, std::int32_t index, F&& f) {
  if (index < 0 || static_cast<std::size_t>(index) >= bar.blockList.size())
    throw std::out_of_range(fmt::format("Block index {0} outside 0..{1}", index, bar.blockList.size()));
  if (T* t = dynamic_cast<T*>(bar.blockList[static_cast<std::size_t>(index)].get())) f(*t);
}

}  // namespace Assets::Code::BlockBarLegacyExts
