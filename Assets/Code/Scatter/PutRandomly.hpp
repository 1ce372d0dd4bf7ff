#pragma once
// PutRandomly: the older scatterer, run once when the level starts: `count` copies over the parallelogram
// spanned by `corner`, `forward` and `side`, sized between `scaleFrom` and `scaleTo` (growing along the
// forward edge by `forwardScaleFactor`) and mirrored in x half of the time. The templates are made on a
// random stream of their own, which the global generator is left at afterwards.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class PutRandomly : public engine::Component {
 public:
  bool useFixedSeed = false;
  std::int32_t fixedSeed = 0;
  std::vector<engine::Handle<engine::Template>> prefabs;
  engine::Handle<engine::Transform> corner, forward, side;
  std::int32_t count = 0;
  engine::Vector3 scaleFrom{1, 1, 1};
  engine::Vector3 scaleTo{1, 1, 1};
  float forwardScaleFactor = 0.0f;

  void run();
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
