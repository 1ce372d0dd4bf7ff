#pragma once
// HillGeneratorDisplay: a preview of a hill source while a scene is edited. When the engine is not playing,
// every frame samples the source from 0 to `size` into `list` (drawn as debug lines by editing tools).

#include <vector>

#include "Assets/Code/Hills/HillGeneratorBase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code {

class HillGeneratorDisplay : public engine::Component {
 public:
  float size = 100.0f;
  float spacing = 10.0f;
  engine::Handle<HillGeneratorBase> generator;
  std::vector<engine::Vector2> list;

  void refresh();
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
