#pragma once
// HealthBinding: a HUD's health display, bound to the run's health. The display's maximum is the largest
// health seen so far (the starting health unless a larger value arrives later). Two forms: a slider
// (health / maximum) and a bar of blocks (one block per point of the maximum, filled to the health).

#include <cstdint>
#include <memory>

#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Slider.hpp"

namespace Assets::Code::Screens {

class HealthBinding : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  com::quillbeam::WrenLib::Functional::Option<
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>>
      lastSub;
  std::uint32_t maxHealth = 0;

  // Follows `hp` (the current value at once); a second call drops the first binding.
  void init(const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>& hp);

  virtual void setActive(bool active) = 0;
  virtual void onHealthUpdate(std::uint32_t health) = 0;
  virtual void onMaxHealthUpdate(std::uint32_t health) { (void)health; }
};

class HealthSliderBinding : public HealthBinding {
 public:
  engine::Handle<engine::Slider> _slider;
  void setActive(bool active) override { sceneObject().setActive(active); }
  void onHealthUpdate(std::uint32_t health) override;
  void fields(engine::FieldVisitor& v) override { v.field("_slider", _slider); }
};

class HealthBarBinding : public HealthBinding {
 public:
  engine::Handle<modules::legacy_block_bar::BlockBarLegacy> bar;
  void setActive(bool active) override;
  void onHealthUpdate(std::uint32_t health) override;
  void onMaxHealthUpdate(std::uint32_t health) override;
  void fields(engine::FieldVisitor& v) override { v.field("bar", bar); }
};

// The editor's optional health display of a HUD.
class StageOptionHealthBinding final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<HealthBinding>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<HealthBinding>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Screens
