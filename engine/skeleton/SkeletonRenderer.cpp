/*
 * Turns a skeleton's current pose into textured quads and draws them in slot order. Setting data
 * builds a skeleton and its mesh at once, while reading fields only drops the old skeleton, which
 * is made again on demand. Each late update then recomputes bone transforms and refills two
 * parallel lists, corners and quads, that rendering reads without touching the pose again. Slot
 * changes made after a rebuild therefore show only after the next one, but the skeleton's overall
 * colour is read at draw time.
 */
#include "engine/skeleton/SkeletonRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

void SkeletonRenderer::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Overrides are kept by page address: once the old data's pages are freed, a page of other data could
  // take one of their addresses and be drawn with the override meant for the old one.
  if (!overrides_.empty()) {
    // With no data, the null page list makes the predicate true for every override, so all are
    // dropped.
    const auto* pages = data_ ? &data_->pageMaterials() : nullptr;
    std::erase_if(overrides_, [pages](const auto& o) {
      return !pages ||
             std::none_of(pages->begin(), pages->end(), [&o](const auto& p) { return p.get() == o.first; });
    });
  }
  resetSkeleton();
}

Skeleton* SkeletonRenderer::skeleton() {
  if (!skeleton_ && data_) resetSkeleton();
  return skeleton_.get();
}

// Destroys the old instance first, so pointers earlier returned by skeleton() must not be kept
// across this call. An unknown initial skin is logged and the skeleton is still built.
void SkeletonRenderer::resetSkeleton() {
  skeleton_.reset();
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  if (!initialSkin.empty() && !skeleton_->setSkin(initialSkin)) {
    Log::error("SkeletonRenderer: skeleton \"" + data_->name() + "\" has no skin \"" + initialSkin + "\"",
               this);
  }
  skeleton_->setSlotsToSetupPose();
  rebuildMesh();
}

void SkeletonRenderer::setMaterialOverride(const Material* original, std::shared_ptr<Material> replacement) {
  if (replacement)
    overrides_[original] = std::move(replacement);
  else
    overrides_.erase(original);
}

void SkeletonRenderer::awake() {
  // An existing skeleton is left alone, so a pose or skin set before awake survives.
  if (data_ && !skeleton_) resetSkeleton();
}

void SkeletonRenderer::lateUpdate() {
  rebuildMesh();
}

void SkeletonRenderer::rebuildMesh() {
  vertices_.clear();
  quads_.clear();
  if (!skeleton_) return;
  // Must precede the loop, which places corners through the bones' world transforms.
  skeleton_->updateWorldTransform();
  const auto& bones = skeleton_->bones();
  const auto& slots = skeleton_->slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& s = slots[i];
    const RegionAttachment* a = s.attachment;
    // A skipped slot adds neither corners nor a quad, keeping quad q matched to vertices 4q to 4q
    // + 3.
    if (a == nullptr || !a->region || s.bone < 0) continue;
    const Bone& bone = bones[static_cast<std::size_t>(s.bone)];
    const Vector2 size = a->region->size();
    // Half extents: a 40 by 20 region at scale 1 gives w = 20, h = 10. With a rotation of 90
    // degrees, corner (-20, -10) turns to (10, -20) before the attachment's offset is added.
    const float w = (a->width > 0 ? a->width : size.x) * a->scaleX * 0.5f;
    const float h = (a->height > 0 ? a->height : size.y) * a->scaleY * 0.5f;
    const float cs = std::cos(a->rotation * kDegToRad), sn = std::sin(a->rotation * kDegToRad);
    for (Vector2 c : {Vector2{-w, -h}, Vector2{-w, h}, Vector2{w, h}, Vector2{w, -h}}) {
      const Vector2 p{c.x * cs - c.y * sn + a->x, c.x * sn + c.y * cs + a->y};
      vertices_.push_back(bone.localToWorld(p));
    }
    // The attachment is held by raw pointer and must stay alive until the next rebuild.
    quads_.push_back(Quad{static_cast<int>(i), a, s.color * a->color, s.darkColor});
  }
}

// Needs data_ to be set; render() ensures this by returning early without a skeleton.
const Material* SkeletonRenderer::materialFor(const RegionAttachment& a) const {
  const Material* page = nullptr;
  const auto& pages = data_->pageMaterials();
  if (a.sheetIndex >= 0 && a.sheetIndex < static_cast<int>(pages.size()))
    page = pages[static_cast<std::size_t>(a.sheetIndex)].get();
  if (!overrides_.empty()) {
    auto it = overrides_.find(page);
    if (it != overrides_.end()) return it->second.get();
  }
  if (auto own = sharedMaterial()) return own.get();
  return page ? page : drawMaterial();
}

void SkeletonRenderer::render(RenderContext& ctx) {
  if (!skeleton_ || quads_.empty()) return;
  const Matrix4x4 m = transform().localToWorldMatrix();
  const Color skeletonColor = skeleton_->color;
  // Corners run around the quad, so both triangles share the diagonal 1-3.
  static constexpr std::array<int, 6> tris{0, 1, 3, 1, 2, 3};
  for (std::size_t q = 0; q < quads_.size(); ++q) {
    const Quad& quad = quads_[q];
    const Sprite& sprite = *quad.attachment->region;
    std::array<Vector3, 4> world;
    for (std::size_t k = 0; k < 4; ++k) {
      const Vector2 p = vertices_[q * 4 + k];
      world[k] = m.multiplyPoint3x4(Vector3{p.x, p.y, 0});
    }
    const Vector4 uvr = sprite.outerUV();
    const std::array<Vector2, 4> uv{{{uvr.x, uvr.y}, {uvr.x, uvr.w}, {uvr.z, uvr.w}, {uvr.z, uvr.y}}};
    const Material* mat = materialFor(*quad.attachment);
    const bool twoColor = mat->shader() && mat->shader()->kind() == ShaderKind::TwoColorTint;
    if (twoColor) {
      // One block serves all two-colour quads, so both colours are set again before each resolve.
      tintBlock_.setColor("_Color", quad.light);
      tintBlock_.setColor("_Color2", quad.dark.withAlpha(1.0f));
      const ResolvedMaterial rm = ctx.resolve(mat, &tintBlock_, sprite.texture());
      ctx.drawTriangles(rm, world, uv, {}, skeletonColor, tris);
    } else {
      const ResolvedMaterial rm =
          ctx.resolve(mat, hasPropertyBlock() ? &propertyBlock() : nullptr, sprite.texture());
      ctx.drawTriangles(rm, world, uv, {}, skeletonColor * quad.light, tris);
    }
  }
}

void SkeletonRenderer::fields(FieldVisitor& v) {
  Renderer::fields(v);
  std::shared_ptr<SkeletonData> data = std::const_pointer_cast<SkeletonData>(data_);
  assetField(v, "skeletonData", data);
  v.field("initialSkin", initialSkin);
  // Nothing is drawn until skeleton(), awake() or a reset makes the new instance, which then uses
  // the skin name just read.
  if (v.reading()) {
    data_ = std::move(data);
    skeleton_.reset();
  }
}

}  // namespace engine
