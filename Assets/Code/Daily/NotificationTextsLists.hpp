// NotificationTextsLists: the titles and texts a local notification picks from, one of each at random, with
// built-in texts when a list is empty.
#pragma once

#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationTexts.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Daily {

struct NotificationTextsLists {
  std::vector<std::string> titles;
  std::vector<std::string> texts;

  void fields(engine::FieldVisitor& v) {
    v.field("titles", titles);
    v.field("texts", texts);
  }

  // A random title and, independently, a random text (the engine's random source); the defaults, with the
  // error logged, when either list is empty.
  com::quillbeam::WrenGame::Notifications::NotificationTexts randomLocalNotificationText(
      const std::string& defaultTitle, const std::string& defaultText) const;
};

}  // namespace Assets::Code::Daily
