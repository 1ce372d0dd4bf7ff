#pragma once
// Small adapters of the skeletal runtime to the game: fixed slot tints set when an object is created, a
// random skin, a second independently running animation on the same skeleton, and a skeleton coloured like
// a sprite. The editor places them on car parts, characters and level props.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AnimationState;
class SkeletonAnimation;
class SpriteRenderer;
class SkeletonRenderer;
}  // namespace engine

namespace Assets::Code::Rig {

// On creation: the slot `targetSlot` of the skeleton on this object gets `color`; the mesh is rebuilt at
// once.
class RigSlotColor : public engine::Component {
 public:
  void awake() override;
  void fields(engine::FieldVisitor& v) override;
  std::string targetSlot;
  engine::Color color = engine::Color::white();
};

class RigMultipleSlotColor : public engine::Component {
 public:
  void awake() override;
  void fields(engine::FieldVisitor& v) override;
  std::vector<std::string> targetSlot;
  engine::Color color = engine::Color::white();
};

// On creation: a fresh skeleton with a skin drawn uniformly from 1 .. count - 1 (never the default skin 0).
class RigRandomSkin : public engine::Component {
 public:
  void start() override;
  // The skin index drawn (-1 before, or when the rig has only its default skin).
  int chosenSkin() const { return chosen_; }

 private:
  int chosen_ = -1;
};

// Every frame: the skeleton's colour is the sprite's.
class RigSpriteColor : public engine::Component {
 public:
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::SpriteRenderer> spriteToGetColorFrom;
};

// A second animation state of the same rig, looping `animationName` at `timeScale`, applied over the
// skeleton's own animation every frame.
class RigAnimationSecondTrack : public engine::Component {
 public:
  void start() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::SkeletonAnimation> animation;
  std::string animationName;
  float timeScale = 1.0f;
  engine::AnimationState* state() const { return state_.get(); }

 private:
  std::shared_ptr<engine::AnimationState> state_;
  int listener_ = -1;
};

}  // namespace Assets::Code::Rig
