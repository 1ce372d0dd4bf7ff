#pragma once
// Small visual behaviours of props and menus: alpha mirrored onto other sprites, a squash while a body
// touches a prop, sprites that flip, a toggle whose label changes colour, and moving editor-authored
// tweens into the physics step (so that platforms moved by tweens push bodies smoothly).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/LevelEffects/GlideAnimation.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Assets::Code::LevelEffects {

class SpriteAToOtherSprites : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override { v.field("sprites", sprites); }

 private:
  engine::Handle<engine::SpriteRenderer> sprRend_;
};

// Snaps to the squashed scale while touched and for three physics steps after the last contact, then eases
// back.
class ScaleOnTouch : public engine::Component {
 public:
  engine::Handle<engine::Transform> objectToScale;  // default: its own
  engine::Vector3 touchScale{1, 1, 1};              // a factor of the scale at start
  std::int32_t mask = -1;                           // layers whose touch counts
  float scaleBackSpeed = 5;                         // per second
  engine::Vector3 originalScale;
  int framesSinceCollide = 100;

  // Editor checks.
  bool objectIsSet() const { return static_cast<bool>(objectToScale); }
  bool objectDoesntContainColliders() const;
  // The editor's message: an error, a warning or "" when all is well.
  std::string objectHelp() const;

  void awake() override;
  void start() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override { touched(collision); }
  void onCollisionStay2D(const engine::Collision2D& collision) override { touched(collision); }
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void touched(const engine::Collision2D& collision);
};

class ToggleSpriteRenderer : public engine::Component {
 public:
  enum class RandomFlip : std::uint8_t { True = 0, False = 1 };
  RandomFlip randomFlip = RandomFlip::False;

  void ToggleX();
  void ToggleY();
  void awake() override;
  // With randomFlip True every enable flips the sprite (the draw always comes out 1 of 1).
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override { v.field("randomFlip", randomFlip); }
  static void editorMethods(engine::EditorMethodTable<ToggleSpriteRenderer>& t);

 private:
  engine::Handle<engine::SpriteRenderer> sprite_;
};

std::span<const engine::EnumEntry> enumEntries(ToggleSpriteRenderer::RandomFlip);

class ToggleController : public engine::Component {
 public:
  engine::Color textColorOn{1, 1, 1, 1};
  engine::Color textColorOff{0.5f, 0.5f, 0.5f, 1};
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Toggle> toggle;

  void setToggleTextColor(bool isOn);
  // Listens to the toggle; the colour follows its first change.
  void start() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  int token_ = 0;
};

// The tweens of the tween components under this object run in the physics step.
class GlideFixedUpdate : public engine::Component {
 public:
  void start() override;
};

class TweenFixOnLoad : public engine::Component {
 public:
  // Each tween component of the loaded scenes with a collider under it gets a kinematic body (unless it has
  // a body under it already) and, with a collider or a body, its tween moves into the physics step.
  void run();
  static void editorMethods(engine::EditorMethodTable<TweenFixOnLoad>& t);
};

struct GlideUtils {
  // Unsubscribing kills the tween without completing it; a finished tween is left as it is.
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> toDisposable(
      std::shared_ptr<GlideAnimation::Tween> tween);
};

}  // namespace Assets::Code::LevelEffects
