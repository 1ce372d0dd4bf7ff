// ScreenEventFinishedRcLevel: the end of a race level run; exactly one finished event ends a run. A record
// over its data.
#pragma once

#include <string>

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventFinishedRcLevel final : public ScreenEvent {
 public:
  explicit ScreenEventFinishedRcLevel(Models::LevelCompletedRcData levelData)
      : levelData(std::move(levelData)) {}
  std::string text() const override { return toString(*this); }

  Models::LevelCompletedRcData levelData;
  WREN_RECORD(ScreenEventFinishedRcLevel, levelData)
};

}  // namespace Assets::Code::Screens::Events
