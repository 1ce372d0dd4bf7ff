#pragma once
// What a renderer gets while one camera draws: the projection and the batch, and helpers that turn
// materials into a texture and a tint and world-space triangles into target pixels.
#include <SDL2/SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/CameraProjection.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class RenderDevice;
class Texture2D;
class TintCache;

// A material made concrete for one draw: the texture to sample (tint already applied) and the colour that
// multiplies the vertex colours. UV offset and scale come from "_MainTex".
struct ResolvedMaterial {
  const Texture2D* texture = nullptr;
  Color tint{1, 1, 1, 1};
  Vector2 uvOffset{0, 0};
  Vector2 uvScale{1, 1};
  // The texture repeats (its wrap mode is Repeat): triangles are cut where coordinates pass its edges.
  bool repeat = false;
};

class RenderContext {
 public:
  RenderContext(RenderDevice& device, TriangleBatch& batch, TintCache& tints,
                const CameraProjection& projection, Camera* camera)
      : device_(device), batch_(batch), tints_(tints), projection_(projection), camera_(camera) {}

  const CameraProjection& projection() const { return projection_; }
  // The camera drawing, or nullptr for a pass without one.
  Camera* camera() const { return camera_; }
  RenderDevice& device() const { return device_; }
  TriangleBatch& batch() const { return batch_; }

  // `mainTexture` (a sprite's) wins over the block's and the material's "_MainTex"; white without any.
  // Property-block values override the material's.
  ResolvedMaterial resolve(const Material* material, const MaterialPropertyBlock* block,
                           const std::shared_ptr<Texture2D>& mainTexture);

  // Draws triangles given in world space. `uv` (engine UVs, bottom-left origin) and `colors` may be empty
  // or shorter than `world` (then (0, 0) and white); `tint` multiplies every colour. Triangles with an
  // index out of range or a corner outside the clip planes are skipped. `cover`: a box of target pixels
  // the triangles surely fill (see TriangleBatch::add).
  void drawTriangles(const ResolvedMaterial& m, std::span<const Vector3> world, std::span<const Vector2> uv,
                     std::span<const Color32> colors, Color tint, std::span<const int> indices,
                     const TriangleBatch::Piece* cover = nullptr);

  int trianglesSkipped() const { return skipped_; }

 private:
  RenderDevice& device_;
  TriangleBatch& batch_;
  TintCache& tints_;
  const CameraProjection& projection_;
  Camera* camera_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<char> visible_;
  std::vector<int> indices_;
  int skipped_ = 0;
};

}  // namespace engine
