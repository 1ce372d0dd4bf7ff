/*
 * Turns off collision between the rivals' layers and a list of others, and puts the earlier
 * settings back on disable. onEnable() records each pair's setting in `switched_` before changing
 * it; onDisable() replays that record in reverse and empties it, so a second call does nothing.
 */
#include "Assets/Code/LevelScripts/RivalCars.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Assets::Code::LevelScripts {

namespace {
bool validLayer(int layer) {
  return layer >= 0 && layer < 32;
}
}  // namespace

void RivalCarsPassThrough::onEnable() {
  // Restores pairs from an earlier enable first, so the settings recorded below are the scene's
  // and not this component's own.
  onDisable();
  std::vector<std::int32_t> others = rivalLayers;
  others.insert(others.end(), passThrough.begin(), passThrough.end());
  for (const int a : rivalLayers) {
    if (!validLayer(a)) continue;
    for (const int b : others) {
      if (!validLayer(b)) continue;
      bool seen = false;
      // Pairs count as equal in either order: rivals {8, 9} with passThrough {10} give 8-8, 8-9,
      // 8-10, 9-9 and 9-10, while 9-8 is skipped.
      for (const auto& s : switched_)
        if (s.first == std::pair{a, b} || s.first == std::pair{b, a}) seen = true;
      if (seen) continue;
      switched_.push_back({{a, b}, engine::Physics2D::getIgnoreLayerCollision(a, b)});
      engine::Physics2D::ignoreLayerCollision(a, b, true);
    }
  }
}

void RivalCarsPassThrough::onDisable() {
  // Back to what the scene had, last pair first.
  for (auto it = switched_.rbegin(); it != switched_.rend(); ++it)
    engine::Physics2D::ignoreLayerCollision(it->first.first, it->first.second, it->second);
  switched_.clear();
}

void RivalCarsPassThrough::fields(engine::FieldVisitor& v) {
  v.field("rivalLayers", rivalLayers);
  v.field("passThrough", passThrough);
}

void registerRivalCarsTypes() {
  static const bool once = [] {
    engine::registerComponentType<RivalCarsPassThrough>("RivalCarsPassThrough");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::LevelScripts
