#pragma once
// The sorting layers of the project settings with the ids the engine gave them in this project, in the
// settings' order (back to front).

#include <array>

#include "Assets/Plugins/Vendor/WrenGame/Settings/StageSortingLayer.hpp"

namespace stage_setting_handles {

struct SortingLayers {
  using StageSortingLayer = com::quillbeam::WrenGame::Data::StageSortingLayer;
  static inline const StageSortingLayer Background{"Background", 558015739};
  static inline const StageSortingLayer Default{"Default", 0};
  static inline const StageSortingLayer Car{"Car", 310426867};
  static inline const StageSortingLayer Foreground{"Foreground", 1916862021};
  static inline const StageSortingLayer Dialog{"Dialog", -1525011407};
  static inline const StageSortingLayer Mascot{"Mascot", -1502615339};

  static const std::array<const StageSortingLayer*, 6>& all() {
    static const std::array<const StageSortingLayer*, 6> list{&Background, &Default, &Car,
                                                              &Foreground, &Dialog,  &Mascot};
    return list;
  }
};

}  // namespace stage_setting_handles
