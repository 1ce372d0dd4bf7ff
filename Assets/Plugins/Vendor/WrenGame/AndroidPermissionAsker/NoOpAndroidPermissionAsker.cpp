/*
 * Meets the asker interface without asking for anything: it writes the call's two arguments to the
 * debug log and returns a future that is already complete.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/NoOpAndroidPermissionAsker.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenGame {

using WrenLib::Concurrent::Future;
using WrenLib::Functional::Unit;

Future<Unit> NoOpAndroidPermissionAsker::askForDangerousPermissions(
    const std::string& bundleIdentifier, const AndroidPermissionAskerSettings& settings) {
  auto log = WrenLib::Logger::Log::d();
  // The level is tested before the text is built, so the formatting and `settings.toString()` cost
  // nothing when debug lines are off.
  if (WrenLib::Logger::ILogExts::isDebug(*log)) {
    WrenLib::Logger::ILogExts::debug(
        *log, fmt::format("{0}#{1}(", "NoOpAndroidPermissionAsker", "askForDangerousPermissions") +
                  fmt::format("{0}={1}, ", "bundleIdentifier", bundleIdentifier) +
                  fmt::format("{0}={1}", "settings", settings.toString()) + ")");
  }
  return Future<Unit>::successful(Unit{});
}

}  // namespace com::quillbeam::WrenGame
