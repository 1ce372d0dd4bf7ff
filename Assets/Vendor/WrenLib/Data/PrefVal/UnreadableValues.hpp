#pragma once

// How an unreadable stored value is set aside before the default replaces it: copied under
// `PrefValRW::unreadableBackupKey(key)`, with a warning naming the type, the key and what was stored. An
// entry of another kind than the value's (coins stored as a text or a float) is one more unreadable value.

#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Data/PrefVal/IPrefValueBackend.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace com::quillbeam::WrenLib::Data::UnreadableValues {

// `keep` copies the value to the backup key it is given (an empty `keep`: nothing to keep); `log` hears of
// both, naming the type, the key and `shown`.
void keep(IPrefValueBackend& backend, std::string_view key, std::string_view typeName, std::string_view shown,
          const Act<IPrefValueBackend&, const std::string&>& keep, Logger::ILog& log);

// The kinds of entry the store holds.
enum class EntryKind { Text, Int, Float };

// When `key` holds an entry of another kind than `wanted`, that entry is kept by `keep`, with its own kind.
void keepOtherKind(IPrefValueBackend& backend, std::string_view key, EntryKind wanted,
                   std::string_view typeName, Logger::ILog& log);

}  // namespace com::quillbeam::WrenLib::Data::UnreadableValues
