// ScreenEventFinishedEpisode: the end of an episode level run; exactly one finished event ends a run. A
// record over its data.
#pragma once

#include <string>

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventFinishedEpisode final : public ScreenEvent {
 public:
  explicit ScreenEventFinishedEpisode(Models::LevelCompletedVoxData levelData)
      : levelData(std::move(levelData)) {}
  std::string text() const override { return toString(*this); }

  Models::LevelCompletedVoxData levelData;
  WREN_RECORD(ScreenEventFinishedEpisode, levelData)
};

}  // namespace Assets::Code::Screens::Events
