/*
 * Composes the reader-writers from SerializedRW's parts, each built at its first request and kept
 * in a function-local static, so the returned references stay valid between calls.
 */
#include "Assets/Vendor/WrenLib/Logger/LogLevelRW.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace S = Data::serialization;

const S::RW<Log::Level>& Level_::rw() {
  // Byte 30 reads as INFO; 35 reads as a level without a name, which toString prints as "35".
  static const S::RW<Log::Level> rw = S::SerializedRW::map(
      S::SerializedRW::byte_(),
      [](const S::byte& b) { return Functional::Option<Log::Level>(static_cast<Log::Level>(b)); },
      [](const Log::Level& l) { return static_cast<S::byte>(l); });
  return rw;
}

const S::RW<Functional::Option<Log::Level>>& Level_::optRw() {
  static const auto rw = S::SerializedRW::opt(Level_::rw());
  return rw;
}

const S::RW<LogEntry::Tags>& stringTupleArraySerializedRw() {
  static const auto rw =
      S::SerializedRW::array(S::SerializedRW::tpl(S::SerializedRW::str(), S::SerializedRW::str()));
  return rw;
}

}  // namespace com::quillbeam::WrenLib::Logger
