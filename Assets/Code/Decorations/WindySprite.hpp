#pragma once
// WindySprite: a sprite decoration swaying in the wind. Each enabling picks a random phase shift and shows
// the sprite as the cached wind mesh for (sprite, type, shift) with the shared wind material, the sprite's
// texture handed over through one property block shared by all of them; disabling takes the mesh away.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Assets::Code {

class WindySprite : public engine::Component {
 public:
  enum class Type : std::int32_t { NONE = 0, LINEAR = 1, CIRCULAR = 2 };

  std::shared_ptr<engine::Sprite> sprite;
  Type type = Type::LINEAR;
  engine::Handle<engine::MeshRenderer> mr;
  engine::Handle<engine::MeshFilter> mf;
  std::uint8_t shift = 0;

  // The one property block every wind sprite uses.
  static engine::MaterialPropertyBlock& block();

  void regenerate(bool force);

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;
};

std::span<const engine::EnumEntry> enumEntries(WindySprite::Type);

}  // namespace Assets::Code
