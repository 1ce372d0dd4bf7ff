#pragma once

// What the models share about the preferences store: the store they write to (the player's store
// in the game, one of their own in tests) and the clean-up of values that a hand-edited or damaged
// file can hold.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace Assets::Code::Models {

using Storage = std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage>;
template <class A>
using PrefValPtr = std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<A>>;

namespace StoredValues {

inline const Storage& player() {
  return com::quillbeam::WrenLib::Data::PrefVal<>::player();
}

// A count that can never be negative: a stored negative number becomes 0, with a warning naming
// the key (the count was unreadable, and 0 is its default).
void clampNegative(com::quillbeam::WrenLib::Data::PrefVal<std::int32_t>& value, const std::string& key);

}  // namespace StoredValues

}  // namespace Assets::Code::Models
