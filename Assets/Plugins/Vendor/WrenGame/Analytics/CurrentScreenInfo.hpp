// CurrentScreenInfo: the active screen's name and its own analytics data, for the loader.
#pragma once

#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenGame::Analytics {

struct CurrentScreenInfo {
  std::string name;
  WrenLib::Functional::Option<std::string> additionalData;

  friend bool operator==(const CurrentScreenInfo&, const CurrentScreenInfo&) = default;
  // "CurrentScreenInfo[name: Main, additionalData: Some(x)]".
  friend std::string toString(const CurrentScreenInfo& i) {
    return "CurrentScreenInfo[name: " + i.name +
           ", additionalData: " + WrenLib::Functional::text(i.additionalData) + "]";
  }
  friend std::ostream& operator<<(std::ostream& o, const CurrentScreenInfo& i) { return o << toString(i); }
};

}  // namespace com::quillbeam::WrenGame::Analytics
