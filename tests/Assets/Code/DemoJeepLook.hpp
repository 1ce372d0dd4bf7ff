#pragma once
// The demo jeep's look, as the tests that drive it draw it: the body in orange and blue, round wheels with
// yellow hubs. The resources' data root must be the game's data tree.

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace game_test {

inline Assets::Code::Cars::BaseCar::CarInitData demoJeepLook() {
  using Part = Assets::Code::Cars::CarSprites::PartToSpawn;
  auto load = [](const char* path) { return engine::Resources::instance().load<engine::Template>(path); };
  Assets::Code::Cars::BaseCar::CarInitData data;
  data.carSpritesPrefab = load("Cars/Looks/DemoJeepLook");
  Part body{load("Cars/Parts/JeepBody"), Part::Kind::Body,       5, "", true,
            {1.0f, 0.62f, 0.18f, 1},     {0.35f, 0.75f, 1.0f, 1}};
  Part right{load("Cars/Parts/RoundWheel"), Part::Kind::RightWheel, 6, "", true, {0.9f, 0.9f, 1, 1},
             {1.0f, 0.85f, 0.2f, 1}};
  Part left = right;
  left.kind = Part::Kind::LeftWheel;
  data.spawnCarParts = Assets::Code::Cars::CarSprites::loadCarPartsSpawner({body, right, left});
  return data;
}

}  // namespace game_test
