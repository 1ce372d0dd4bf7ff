/*
 * Sums noise-modulated sine waves into a fixed hill and uses it in two separate modes. While the
 * engine is not playing, each update samples the hill into the terrain on the same object, so
 * changed fields show at once. When playing, start walks along the same hill once and places coins
 * on it. Both paths go through hillFunction and scale, which keeps coins and terrain on the same
 * curve.
 */
#include "Assets/Code/Hills/HillGenerator.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include "Assets/Code/Hills/HillCoins.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/PerlinNoise.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

namespace {
// More points or coins than this is a data error, not a hill.
constexpr double kMaxItems = 100000;
}  // namespace

double HillGenerator::hillFunction(double x) const {
  double sum = 0;
  for (const auto& v : vars)
    sum += std::sin(v.x * x) * engine::Mathf::perlinNoise(static_cast<float>(x), v.y) * v.z;
  return sum;
}

void HillGenerator::putCoin(engine::Vector2 pos) {
  putCoinCopy(coinPrefab.get(), pos);
  ++placed_;
}

void HillGenerator::writeTerrain() {
  auto* terrain = getComponent<engine::Terrain2D>();
  if (terrain == nullptr) return;
  std::vector<engine::Vector2> pts;
  // Sampling stops one step short of size: size 1 and steps 10 give xi = 0, 0.1 up to 0.9. A steps
  // of zero or less, or NaN, gives no points.
  for (int i = 0; static_cast<float>(i) < steps && i < kMaxItems; ++i) {
    const float xi = static_cast<float>(i) * size / steps;
    pts.push_back({scale.x * xi, static_cast<float>(scale.y * hillFunction(xi))});
  }
  terrain->setPoints(std::move(pts));
  terrain->rebuild(false);
}

void HillGenerator::placeCoins() {
  const float end = size * scale.x;
  // Past this test scale.x is not zero, so the division by it below is sound.
  if (!(end > 0)) return;
  // Each round must move x forward, or the loop would never end.
  if (!(coinInterval + static_cast<float>(std::max(coinCount, 0)) * coinSpacing > 0)) {
    engine::Log::error("HillGenerator: coinInterval and coinSpacing must move the coins forward",
                       &sceneObject());
    return;
  }
  float x = 0;
  std::int64_t rounds = 0;
  // The end is tested only after a whole round, so the last coins may lie beyond it. With interval
  // 5, two coins 3 apart and end 20, coins land at 5, 8, 16 and 19, and x stops at 22.
  do {
    x += coinInterval;
    for (std::int32_t i = 0; i < coinCount; ++i) {
      putCoin({x, static_cast<float>(scale.y * hillFunction(x / scale.x)) + coinOffset});
      x += coinSpacing;
    }
    // The forward test above does not bound the number of rounds: a tiny step over a long hill
    // could still run on almost without end.
    if (++rounds > kMaxItems) {
      engine::Log::error("HillGenerator: too many coins; stopped", &sceneObject());
      break;
    }
  } while (x < end);
}

void HillGenerator::start() {
  if (engine().isPlaying()) placeCoins();
}

void HillGenerator::update() {
  if (!engine().isPlaying()) writeTerrain();
}

void HillGenerator::fields(engine::FieldVisitor& v) {
  v.field("vars", vars);
  v.field("scale", scale);
  v.field("size", size);
  v.field("steps", steps);
  v.field("coinPrefab", coinPrefab);
  v.field("coinOffset", coinOffset);
  v.field("coinSpacing", coinSpacing);
  v.field("coinInterval", coinInterval);
  v.field("coinCount", coinCount);
}

}  // namespace Assets::Code
