#pragma once
// Animated: a flip-book of a 4 x 4 sprite sheet at 30 frames per second, drawn through a copy of the
// renderer's material that every Animated starting with that material shares (so they animate in step).
// Copies live for the whole game and are reused by later scenes.
//
// Each copy advances at most once per frame, by the first of its Animated objects to update; objects with
// other materials advance their own copies in the same frame.

#include <climits>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::Code::LevelEffects {

class Animated : public engine::Component {
 public:
  static constexpr int uvAnimationTileX = 4;
  static constexpr int uvAnimationTileY = 4;
  static constexpr int framesPerSecond = 30;

  struct SharedCopy {
    std::shared_ptr<engine::Material> material;
    int lastTick = INT_MIN;  // the frame count of its last advance
  };
  // By the instance id of the material the copy was made from.
  static std::unordered_map<int, SharedCopy>& dict();

  float uTime = 0;  // this component's animation time, seconds

  // The cell of a frame: its texture offset (left to right, top row first).
  static engine::Vector2 cellOffset(int frame);

  void start() override;
  void update() override;

 private:
  engine::Handle<engine::Renderer> renderer_;
  int key_ = 0;
};

}  // namespace Assets::Code::LevelEffects
