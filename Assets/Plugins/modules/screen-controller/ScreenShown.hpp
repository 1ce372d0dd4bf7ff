#pragma once
// One process-wide listener told of every screen any screen controller shows, by its analytics name; a
// developer run logs them so that a run can be checked without reading pixels.

#include <functional>
#include <string>

namespace Assets::modules::screen_controller::ScreenShown {

void setListener(std::function<void(const std::string& screenName)> listener);
void notify(const std::string& screenName);

}  // namespace Assets::modules::screen_controller::ScreenShown
