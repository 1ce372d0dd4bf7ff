#pragma once
// Wind-swayed decorations: meshes made from a sprite whose 8-bit vertex colours tell the wind shader how
// strongly (R), in which phase across the sprite (G) and with which per-object shift (B) each vertex
// sways, one shared wind material, and the scene component that feeds the global wind settings into it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Assets/Code/Decorations/WindySprite.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code {

class WindySpriteHelper {
 public:
  struct WindySpriteData {
    std::shared_ptr<engine::Sprite> sprite;
    WindySprite::Type type = WindySprite::Type::NONE;
    std::uint8_t shift = 0;

    bool operator==(const WindySpriteData& o) const {
      return sprite == o.sprite && type == o.type && shift == o.shift;
    }
  };

  // The cached mesh for (sprite, type, shift), built on first request and kept while the sprite lives;
  // `force` rebuilds it in place, so every decoration already holding it sees the new data.
  static std::shared_ptr<engine::Mesh> getModifiedMesh(const WindySpriteData& spriteData, bool force);
  // The one material with the wind shader, made on first use.
  static std::shared_ptr<engine::Material> getDefaultMaterial();
  // Fills `mesh` from the sprite's geometry with the sway colours; a missing sprite gives an empty mesh.
  static void generateMesh(const WindySpriteData& spriteData, engine::Mesh& mesh);

  // Drops the cache and the material (for tests and scene-free teardown).
  static void reset();

 private:
  // By the sprite's instance id, never taken by a later sprite; the handle tells when the sprite is gone.
  struct Key {
    int sprite;
    WindySprite::Type type;
    std::uint8_t shift;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Cached {
    engine::Handle<engine::Sprite> sprite;
    std::shared_ptr<engine::Mesh> mesh;
  };
  static std::unordered_map<Key, Cached, KeyHash>& cache();
  static std::shared_ptr<engine::Material>& defaultMaterial();
};

// One per scene: writes the wind settings into the shared wind material every frame.
class WindySpriteManager final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  float speed = 3;
  float constantStrength = 0;
  float sideWave = 1;
  float amplitude = 1;
  engine::Vector3 windDirection{1, 0, 0};

  static WindySpriteManager* instance;

  void awake() override;
  void update() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
