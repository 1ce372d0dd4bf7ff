// The binary reader-writers of a level (one byte, its number; any byte reads back as a level, unchecked)
// and of an optional level, and of a tag or extras array.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct Level_ {
  static const Data::serialization::RW<Log::Level>& rw();
  static const Data::serialization::RW<Functional::Option<Log::Level>>& optRw();
};

// LogEntry's tags and extras: a collection of pairs of two strings.
const Data::serialization::RW<LogEntry::Tags>& stringTupleArraySerializedRw();

}  // namespace com::quillbeam::WrenLib::Logger
