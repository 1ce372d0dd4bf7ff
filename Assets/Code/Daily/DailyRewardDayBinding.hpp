// DailyRewardDayBinding: one day tile of the daily rewards strip: its two backgrounds (today's and the
// others'), the checkmark over its box, the pictures of growing coin piles and of boxes, the day's caption
// and amount.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Daily {

class DailyRewardDayBinding : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> activeBackground, passiveBackground, checkmark, checkmarkBox;
  // Each holds at least one picture.
  std::vector<engine::Handle<engine::SceneObject>> coinRewardTiers, boxesRewardTiers;
  engine::Handle<engine::Text> dayText, dayAmount;

  void fields(engine::FieldVisitor& v) override {
    v.field("activeBackground", activeBackground);
    v.field("passiveBackground", passiveBackground);
    v.field("checkmark", checkmark);
    v.field("checkmarkBox", checkmarkBox);
    v.field("coinRewardTiers", coinRewardTiers);
    v.field("boxesRewardTiers", boxesRewardTiers);
    v.field("dayText", dayText);
    v.field("dayAmount", dayAmount);
  }
};

}  // namespace Assets::Code::Daily
