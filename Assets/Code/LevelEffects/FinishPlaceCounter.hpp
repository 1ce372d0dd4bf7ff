#pragma once
// FinishPlaceCounter: the HUD's race-place display. Hidden until the run reports the player's place, then
// shows the digit sprite of that place (the first sprite is place 1); a place without a sprite shows
// nothing.

#include <memory>
#include <vector>

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::LevelEffects {

class FinishPlaceCounter : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  std::vector<std::shared_ptr<engine::Sprite>> numbers;

  // `onRCFinished`: the run's finish with the player's place.
  void init(const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Models::FinishData>>&
                onRCFinished);
  // The sprite of a place, or nullptr.
  std::shared_ptr<engine::Sprite> spriteFor(std::uint32_t place) const;
  void fields(engine::FieldVisitor& v) override;
};

class FinishPlaceCounterOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<FinishPlaceCounter>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<FinishPlaceCounter>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::LevelEffects
