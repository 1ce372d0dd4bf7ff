#pragma once
// SuperOutline: a rounder, thicker outline than the four-copy one: `count` copies of the graphic drawn in
// the effect colour on an ellipse of the effect distance around it, the graphic itself on top. Used on the
// HUD's trick messages and on texts that float over a busy level.

#include <cstdint>

#include "engine/ui/Shadow.hpp"

namespace Assets::Code::Screens {

class SuperOutline final : public engine::Shadow {
 public:
  static constexpr std::int32_t kMaxCount = 64;

  // Copies around the graphic; kept within 1..kMaxCount.
  std::int32_t count() const { return count_; }
  void setCount(std::int32_t n);

  void modifyMesh(engine::VertexHelper& vh) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::int32_t count_ = 20;
};

}  // namespace Assets::Code::Screens
