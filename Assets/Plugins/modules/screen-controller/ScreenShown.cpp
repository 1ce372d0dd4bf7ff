#include "Assets/Plugins/modules/screen-controller/ScreenShown.hpp"

namespace Assets::modules::screen_controller::ScreenShown {

namespace {
std::function<void(const std::string&)>& listener() {
  static std::function<void(const std::string&)> l;
  return l;
}
}  // namespace

void setListener(std::function<void(const std::string& screenName)> l) {
  listener() = std::move(l);
}

void notify(const std::string& screenName) {
  if (listener()) listener()(screenName);
}

}  // namespace Assets::modules::screen_controller::ScreenShown
