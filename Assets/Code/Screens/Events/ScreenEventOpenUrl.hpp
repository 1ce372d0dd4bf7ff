// ScreenEventOpenUrl: open a link for the calling screen (behind the parental gate where links are not
// shown freely). A record: text, equality and hash over both fields.
#pragma once

#include <string>

#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventOpenUrl final : public ScreenEventSimpleButtonClicked {
 public:
  ScreenEventOpenUrl(std::string url, std::string callSource)
      : url(std::move(url)), callSource(std::move(callSource)) {}
  std::string text() const override { return toString(*this); }

  std::string url;
  std::string callSource;
  WREN_RECORD(ScreenEventOpenUrl, url, callSource)
};

}  // namespace Assets::Code::Screens::Events
