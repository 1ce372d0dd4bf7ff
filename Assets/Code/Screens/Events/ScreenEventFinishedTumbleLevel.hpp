// ScreenEventFinishedTumbleLevel: the end of a brand level run; exactly one finished event ends a run. A
// record over its data.
#pragma once

#include <string>

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventFinishedTumbleLevel final : public ScreenEvent {
 public:
  explicit ScreenEventFinishedTumbleLevel(Models::LevelCompletedTumbleData levelData)
      : levelData(std::move(levelData)) {}
  std::string text() const override { return toString(*this); }

  Models::LevelCompletedTumbleData levelData;
  WREN_RECORD(ScreenEventFinishedTumbleLevel, levelData)
};

}  // namespace Assets::Code::Screens::Events
