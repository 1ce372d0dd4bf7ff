#pragma once

// VOXsStateModel: the holder of the daily rewards and the free boxes, made once at start-up.

#include <memory>

#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"

namespace Assets::Code::Models {

class VOXsStateModel final {
 public:
  // The daily rewards first (their day rule runs at once), then the boxes.
  explicit VOXsStateModel(std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
                          ModelServices services = {})
      : dailyRewardsModel(std::move(analytics), services), gameFreeBoxes(services.storage) {}

  DailyRewardsModel dailyRewardsModel;
  GameFreeBoxesModel gameFreeBoxes;
};

}  // namespace Assets::Code::Models
