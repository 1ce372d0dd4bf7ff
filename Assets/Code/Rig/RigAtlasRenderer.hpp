#pragma once
// One region of a skeleton's texture atlas drawn as a plain mesh with the game's two-colour tint: the first
// colour in the vertex colours, the second in the vertex normals (what the two-colour shader reads).
//
//   RigHelpers::setMesh2Colors   writes the two colours onto every vertex of a mesh;
//   RigAttachmentMaterial        one copy of a material prototype per (prototype, atlas material), with
//                                the atlas texture, while both live;
//   RigAtlasRenderer             the region's mesh, tinted, drawn with such a copy.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace Assets::Code::Rig {

namespace RigHelpers {
// Every vertex colour = `color1` (with its alpha); every vertex normal = (r, g, b) of `color2`.
void setMesh2Colors(engine::Mesh& mesh, engine::Color color1, engine::Color color2);
// The quad of the atlas region `region` at `scale` world units per pixel about its pivot, and the atlas
// material of the region's page; none when the atlas has no such region.
std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>> regionMesh(
    const engine::SpriteSheet& atlas, const std::string& region, float scale);
// The material of one atlas page, shared by every region on it while the page lives.
std::shared_ptr<engine::Material> pageMaterial(const std::shared_ptr<engine::Texture2D>& page);
}  // namespace RigHelpers

namespace RigAttachmentMaterial {
// The cached copy of `prototype` for (prototype, source's instance id), its main texture set to the
// source's.
std::shared_ptr<engine::Material> convertMaterial(const engine::Material& source,
                                                  const std::shared_ptr<engine::Material>& prototype);
// Forgets the copies and the page materials (tests).
void resetForTests();
}  // namespace RigAttachmentMaterial

class RigAtlasRenderer final : public engine::Component {
 public:
  std::shared_ptr<engine::SpriteSheet> atlasAsset;
  std::string atlasRegion;
  engine::Color color1 = engine::Color::white(), color2 = engine::Color::white();
  std::shared_ptr<engine::Material> materialPrototype;  // may be unset: the atlas material is used

  void awake() override;
  void refresh();
  void set2Colors(engine::Color c1, engine::Color c2);
  void setAtlasRegion(std::string region);
  void setMaterialPrototype(std::shared_ptr<engine::Material> prototype);
  void fields(engine::FieldVisitor& v) override;

  engine::MeshFilter* mf = nullptr;
  engine::MeshRenderer* mr = nullptr;
};

void registerRigAtlasTypes();

}  // namespace Assets::Code::Rig
