#pragma once
// HillGenerator: the older, fixed hill. While the scene is edited it writes `steps` points of its hill into
// the terrain on its own object; when the level starts it places coins along that hill: after each gap of
// `coinInterval`, `coinCount` coins `coinSpacing` apart, while x < size x scale.x.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class HillGenerator : public engine::Component {
 public:
  // x = sine frequency, y = noise row, z = amplitude.
  std::vector<engine::Vector3> vars;
  engine::Vector2 scale{1.0f, 1.0f};
  float size = 1.0f;
  float steps = 10.0f;
  engine::Handle<engine::Template> coinPrefab;
  float coinOffset = 0.0f;
  float coinSpacing = 0.0f;
  float coinInterval = 0.0f;
  std::int32_t coinCount = 0;

  // Sum over vars of sin(v.x x) noise(x, v.y) v.z.
  double hillFunction(double x) const;
  void putCoin(engine::Vector2 pos);
  // The edit-time hill: the terrain on this object gets its points and is rebuilt.
  void writeTerrain();
  // The level-start coins.
  void placeCoins();
  std::int64_t placed() const { return placed_; }

  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::int64_t placed_ = 0;
};

}  // namespace Assets::Code
