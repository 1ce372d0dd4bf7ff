#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenLib::Collection::slist4_detail {

void logFallbackCreated() {
  const auto log = Logger::Log::d();
  if (Logger::ILogExts::isVerbose(log))
    Logger::ILogExts::verbose(log, fmt::format("Creating fallback list for {0}", "SList4"));
}

}  // namespace com::quillbeam::WrenLib::Collection::slist4_detail
