// One-shot colour effects for sprites. Each acts on every sprite renderer of its object and its active
// descendants, disables itself when the object wakes, and runs once each time it is enabled afterwards,
// ending disabled with every sprite back in the colour it had when the run began. Enabling one again
// while it runs puts the remembered colours back and starts over.
//
// FlickerColorOnEnable  `amountOfFlickers` times: every sprite in `flickeringColor` for `flickeringRate`
//                       seconds, then in its own colour for as long.
// TweenColorOnEnable    a fade towards `targetColor` over `tweenInDuration`, a hold of `delayDuration`, a
//                       fade back over `tweenOutDuration` (seconds of scaled game time).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace com::quillbeam::WrenLib::Components {

class SpriteColorEffect : public engine::Component {
 public:
  void awake() override { setEnabled(false); }
  void onEnable() override;

 protected:
  virtual engine::Steps run() = 0;
  // Collects the sprite renderers and remembers their colours; false when there are none.
  bool collect();
  void setAll(engine::Color c);
  void restore();
  // Each remembered colour blended towards `c` by `t`.
  void blendAll(engine::Color c, float t);

  std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, engine::Color>> remembered_;

 private:
  std::shared_ptr<engine::Routine> routine_;
};

class FlickerColorOnEnable : public SpriteColorEffect {
 public:
  engine::Color flickeringColor;
  std::int32_t amountOfFlickers = 5;
  float flickeringRate = 0.15f;

  void fields(engine::FieldVisitor& v) override;

 protected:
  engine::Steps run() override;
};

class TweenColorOnEnable : public SpriteColorEffect {
 public:
  engine::Color targetColor;
  float tweenInDuration = 0;
  float delayDuration = 0;
  float tweenOutDuration = 0;

  void fields(engine::FieldVisitor& v) override;

 protected:
  engine::Steps run() override;
};

}  // namespace com::quillbeam::WrenLib::Components
