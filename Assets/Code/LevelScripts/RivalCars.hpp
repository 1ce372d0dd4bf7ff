#pragma once
// The computer-driven cars of a race drive through the player's car and through each other: a child's race
// is never decided by a shove. Their bodies sit on layers of their own (so the player's trigger zones do
// not fire for them); while this component is enabled those layers do not collide with the listed ones.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"

namespace Assets::Code::LevelScripts {

class RivalCarsPassThrough final : public engine::Component {
 public:
  std::vector<std::int32_t> rivalLayers;  // the rivals' bodies and wheels
  std::vector<std::int32_t> passThrough;  // the layers they drive through, besides their own

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  // Each pair switched off, with whether it was already ignored before, to put back.
  std::vector<std::pair<std::pair<int, int>, bool>> switched_;
};

void registerRivalCarsTypes();

}  // namespace Assets::Code::LevelScripts
