#pragma once
// CarSpritesFade: fades every sprite and skeleton of a car's look to one alpha over a time (scaled game
// time). It sits on the look's object; a new fade takes over from the running one where it stands.

#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class SpriteRenderer;
class SkeletonRenderer;
class SceneObject;
}  // namespace engine

namespace Assets::Code::LevelScripts {

class CarSpritesFade final : public engine::Component {
 public:
  // Starts a fade of everything under `look`; `seconds` <= 0 sets the alpha at once.
  static void fadeAllSpritesAndSkeletons(engine::SceneObject& look, float alpha, float seconds);

  void update() override;

 private:
  void begin(float alpha, float seconds);
  void apply(float t);
  std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, float>> sprites_;
  std::vector<std::pair<engine::Handle<engine::SkeletonRenderer>, float>> skeletons_;
  float target_ = 1, seconds_ = 0, elapsed_ = 0;
  bool running_ = false;
};

}  // namespace Assets::Code::LevelScripts
