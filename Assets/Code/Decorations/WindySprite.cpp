/*
 * Shows the sprite on enabling and takes its mesh off on disabling. onEnable draws a new shift and
 * calls regenerate, which finds or adds the mesh filter and renderer, takes the mesh and material
 * from WindySpriteHelper and passes the texture through the shared property block.
 */
#include "Assets/Code/Decorations/WindySprite.hpp"

#include "Assets/Code/Decorations/WindySpriteHelper.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteField.hpp"

namespace Assets::Code {

namespace {
constexpr engine::EnumEntry kTypes[] = {{"NONE", 0}, {"LINEAR", 1}, {"CIRCULAR", 2}};
}  // namespace

std::span<const engine::EnumEntry> enumEntries(WindySprite::Type) {
  return kTypes;
}

engine::MaterialPropertyBlock& WindySprite::block() {
  static engine::MaterialPropertyBlock b;
  return b;
}

void WindySprite::onEnable() {
  // Even the upper bound, 4 * 63 = 252, fits the byte. The shift is part of the mesh cache key, so
  // a further distinct value means another mesh for the same sprite and type.
  shift = static_cast<std::uint8_t>(engine::Random::global().range(0, 4) * 63);
  regenerate(false);
}

void WindySprite::onDisable() {
  if (auto* f = mf.get()) f->setSharedMesh(nullptr);
}

void WindySprite::regenerate(bool force) {
  // Done before the sprite check, so that losing the sprite also removes its old mesh.
  if (auto* f = mf.get()) f->setSharedMesh(nullptr);
  if (!sprite) return;
  engine::SceneObject& o = sceneObject();
  if (!mf) {
    auto* f = o.getComponent<engine::MeshFilter>();
    mf = engine::Handle<engine::MeshFilter>(f != nullptr ? f : &o.addComponent<engine::MeshFilter>());
  }
  if (!mr) {
    auto* r = o.getComponent<engine::MeshRenderer>();
    mr = engine::Handle<engine::MeshRenderer>(r != nullptr ? r : &o.addComponent<engine::MeshRenderer>());
  }
  mf->setSharedMesh(WindySpriteHelper::getModifiedMesh({sprite, type, shift}, force));
  mr->setSharedMaterial(WindySpriteHelper::getDefaultMaterial());
  engine::MaterialPropertyBlock& b = block();
  // The block is shared, so values left by the previous sprite must go first.
  b.clear();
  b.setTexture("_MainTex", sprite->texture());
  mr->setPropertyBlock(b);
}

void WindySprite::fields(engine::FieldVisitor& v) {
  engine::spriteField(v, sprite, "WindySprite", *this);
  // "type" names the component in the data; the sway kind goes under its own key.
  v.field("swayType", type);
  v.field("mr", mr);
  v.field("mf", mf);
}

}  // namespace Assets::Code
