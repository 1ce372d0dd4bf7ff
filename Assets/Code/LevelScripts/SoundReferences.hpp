#pragma once
// Which sound a level object's collision with the car makes: its own sound, or the sprite whose identity
// chooses it when the object draws no sprite itself (read by the run's hit sounds).

#include <memory>

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelScripts {

class SoundOnCarCollision final : public engine::Component {
 public:
  engine::Handle<Assets::modules::module_sounds::SoundInfo> sound;
  // Editor check: the sound is read off the body the car hits.
  bool hasRigidbody2D() const;
  void fields(engine::FieldVisitor& v) override { v.field("sound", sound); }
};

class SpriteSoundReference final : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> sprite;
  // Editor check: the object takes part in contacts (a 2D body or collider).
  bool hasRequiredComponent() const;
  void fields(engine::FieldVisitor& v) override { engine::assetField(v, "sprite", sprite); }
};

class SpriteRendererSoundReference final : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  void fields(engine::FieldVisitor& v) override { v.field("spriteRenderer", spriteRenderer); }
};

}  // namespace Assets::Code::LevelScripts
