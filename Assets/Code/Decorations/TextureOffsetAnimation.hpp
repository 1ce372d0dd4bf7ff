#pragma once
// TextureOffsetAnimation: scrolls its renderer's own material's main texture offset from where it is to
// `endValue` over `duration` seconds of game time, linearly, starting over from the beginning forever.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Material.hpp"

namespace Assets::Code {

class TextureOffsetAnimation : public engine::Component {
 public:
  engine::Vector2 endValue;
  float duration = 1.0f;

  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<engine::Material> material_;
  engine::Vector2 start_;
  float elapsed_ = 0.0f;
};

}  // namespace Assets::Code
