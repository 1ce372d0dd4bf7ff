#pragma once
// HillCoins: coins along the hills ahead of the main camera. Whenever the camera comes within `frameSize` of
// the last coin, a batch follows: after a gap of `interval`, ceil(count) coins `spacing` apart, each
// `coinOffset` above the hill. Coins once placed stay; the batches only move forward.

#include <cstdint>

#include "Assets/Code/Hills/HillGeneratorBase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class HillCoins : public engine::Component {
 public:
  // How far behind the camera the last coin may be before a new batch is dropped.
  static constexpr float frameSize = 100.0f;

  engine::Handle<HillGeneratorBase> generator;
  float interval = 100.0f;
  float spacing = 10.0f;
  float count = 10.0f;
  float coinOffset = 10.0f;
  engine::Handle<engine::Template> coinPrefab;
  float lastGenerated = 0.0f;

  // A copy of the coin template at (pos.x, pos.y, 0), a root of the active scene.
  void putCoin(engine::Vector2 pos);
  // What a physics step does for a camera at x.
  void follow(float cameraX);
  // Coins placed so far.
  std::int64_t placed() const { return placed_; }

  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::int64_t placed_ = 0;
  bool reported_ = false;
};

// A copy of `coin` at (pos.x, pos.y, 0) with no parent; nullptr when there is no template.
engine::SceneObject* putCoinCopy(const engine::Template* coin, engine::Vector2 pos);

}  // namespace Assets::Code
