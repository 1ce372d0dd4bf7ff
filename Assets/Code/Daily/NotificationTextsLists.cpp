/*
 * Draws a title and a text at random from two lists and falls back to the caller's default pair if
 * either draw fails.
 */
#include "Assets/Code/Daily/NotificationTextsLists.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Random.hpp"

namespace Assets::Code::Daily {

namespace {
const std::string& pick(const std::vector<std::string>& list, const char* name) {
  // An empty list has no valid index to draw, so the check must come before the draw; the throw is
  // caught in randomLocalNotificationText.
  if (list.empty()) throw std::runtime_error(fmt::format("{0}#{1} is empty!", "WorldBinding", name));
  return list[static_cast<std::size_t>(
      engine::Random::global().range(0, static_cast<std::int32_t>(list.size())))];
}
}  // namespace

com::quillbeam::WrenGame::Notifications::NotificationTexts
NotificationTextsLists::randomLocalNotificationText(const std::string& defaultTitle,
                                                    const std::string& defaultText) const {
  try {
    // If only texts is empty, the title already drawn is dropped too, so a default is never paired
    // with a list entry.
    const std::string& title = pick(titles, "titles");
    return {title, pick(texts, "texts")};
  } catch (const std::exception& e) {
    com::quillbeam::WrenLib::Logger::ILogExts::error(*com::quillbeam::WrenLib::Logger::Log::d(), e.what());
    return {defaultTitle, defaultText};
  }
}

}  // namespace Assets::Code::Daily
