#include "engine/terrain/Terrain2D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/terrain/TerrainCurve.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace engine {

namespace {

// The left-hand normal of a direction (up for a path running to the right).
Vector2 leftNormal(Vector2 d) {
  const float len = d.magnitude();
  if (len <= 0) return Vector2{0, 1};
  return Vector2{-d.y / len, d.x / len};
}

Vector2 normalized(Vector2 d) {
  const float len = d.magnitude();
  return len > 0 ? d * (1.0f / len) : Vector2{1, 0};
}

float positive(float v, float fallback) {
  return v > 1e-4f ? v : fallback;
}

// The fill's columns run straight down from the curve (vertex 2i on it, 2i + 1 below): where they stand
// upright on the target, the box across the view under the lowest of their tops is surely filled, and hides
// the sky behind it.
std::optional<TriangleBatch::Piece> columnsCover(const RenderContext& ctx, std::span<const Vector3> world) {
  const CameraProjection& p = ctx.projection();
  const float width = static_cast<float>(p.targetWidth()), height = static_cast<float>(p.targetHeight());
  TriangleBatch::Piece box{1e30f, -1e30f, -1e30f, 1e30f};  // x0, top, x1, bottom as they gather
  SDL_FPoint lastTop{}, lastBottom{};
  for (std::size_t i = 0; i + 1 < world.size(); i += 2) {
    SDL_FPoint top{}, bottom{};
    float depth = 0;
    if (!p.toTarget(world[i], top, depth) || !p.toTarget(world[i + 1], bottom, depth)) return std::nullopt;
    if (std::abs(top.x - bottom.x) > 0.01f || bottom.y < top.y) return std::nullopt;
    if (i > 0) {
      const float xa = std::min(lastTop.x, top.x), xb = std::max(lastTop.x, top.x);
      if (xb >= 0 && xa <= width) {
        box.x0 = std::min(box.x0, xa);
        box.x1 = std::max(box.x1, xb);
        box.y0 = std::max({box.y0, lastTop.y, top.y});
        box.y1 = std::min({box.y1, lastBottom.y, bottom.y});
      }
    }
    lastTop = top;
    lastBottom = bottom;
  }
  box = TriangleBatch::Piece{std::max(box.x0, 0.0f), std::max(box.y0, 0.0f), std::min(box.x1, width),
                             std::min(box.y1, height)};
  if (box.empty()) return std::nullopt;
  return box;
}

// The fill as steps: the view cut into slabs about this wide on the target, each slab's columns drawn only
// down to the lowest of their tops, and under that one rectangle to the bottom. The rectangles are most of
// the ground; drawn whole (a copy per texture tile on the software renderer, whole tiles of the GL
// rasterizer's grid) they cost far less than the thin columns, which cross every row of it.
constexpr float kSlabWidth = 128;

struct SteppedFill {
  std::vector<Vector3> world;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  std::vector<int> triangles;
};

// The stepped form of a column fill (vertex 2i on the curve, 2i + 1 below it), or false where its columns do
// not stand exactly upright on the target above one bottom line, its colour varies, or nothing of it is in
// view.
bool stepFill(const RenderContext& ctx, std::span<const Vector3> world, const Mesh& mesh, SteppedFill& out) {
  const std::vector<Vector2>& uv = mesh.uv();
  const std::vector<Color32>& colors = mesh.colors32();
  const std::size_t n = world.size() / 2;
  if (n < 2 || world.size() != 2 * n || uv.size() != world.size() || colors.size() != world.size() ||
      mesh.triangles().size() != 6 * (n - 1))
    return false;
  const CameraProjection& p = ctx.projection();
  const float width = static_cast<float>(p.targetWidth());
  thread_local std::vector<SDL_FPoint> top;
  top.resize(n);
  float bottomY = 0;
  for (std::size_t i = 0; i < n; ++i) {
    SDL_FPoint bottom{};
    float depth = 0;
    if (!p.toTarget(world[2 * i], top[i], depth) || !p.toTarget(world[2 * i + 1], bottom, depth))
      return false;
    if (top[i].x != bottom.x || bottom.y < top[i].y || (i > 0 && bottom.y != bottomY)) return false;
    if (i > 0 && top[i].x < top[i - 1].x) return false;
    // One colour throughout: a block takes its corners' colours from the columns' tops.
    if (colors[2 * i] != colors[0] || colors[2 * i + 1] != colors[0]) return false;
    bottomY = bottom.y;
  }
  out.world.assign(world.begin(), world.end());
  out.uv.assign(uv.begin(), uv.end());
  out.colors.assign(colors.begin(), colors.end());
  out.triangles.clear();
  auto column = [&out](int i) {
    const int t0 = 2 * i, b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
    for (int k : {t0, t1, b1, t0, b1, b0}) out.triangles.push_back(k);
  };
  bool stepped = false;
  int i = 0;
  const int last = static_cast<int>(n) - 1;
  while (i < last) {
    if (top[i + 1].x < 0 || top[i].x > width) {
      column(i++);
      continue;
    }
    // A slab of whole columns, in view, about kSlabWidth wide; its lowest top is the cut.
    int end = i + 1;
    while (end < last && top[end].x - top[i].x < kSlabWidth && top[end].x <= width) ++end;
    int lowest = i;
    for (int j = i; j <= end; ++j)
      if (top[j].y > top[lowest].y) lowest = j;
    const Vector3 cutAt = world[2 * lowest];
    const float cutV = uv[2 * lowest].y;
    // Each column's top again at the cut, then the band above the cut and the block below it.
    const int base = static_cast<int>(out.world.size());
    for (int j = i; j <= end; ++j) {
      const Vector3 t = world[2 * j];
      out.world.push_back(Vector3{t.x, cutAt.y, t.z});
      out.uv.push_back(Vector2{uv[2 * j].x, cutV});
      out.colors.push_back(colors[2 * j]);
    }
    for (int j = i; j < end; ++j) {
      const int t0 = 2 * j, t1 = t0 + 2, c0 = base + (j - i), c1 = c0 + 1;
      if (j != lowest) {
        for (int k : {t0, t1, c0}) out.triangles.push_back(k);
      }
      if (j + 1 != lowest) {
        for (int k : {t1, c1, c0}) out.triangles.push_back(k);
      }
    }
    const int ca = base, cb = base + (end - i), ba = 2 * i + 1, bb = 2 * end + 1;
    // Corner order 0-1-3, 1-2-3 over (cut left, cut right, bottom right, bottom left): a rectangle.
    for (int k : {ca, cb, ba, cb, bb, ba}) out.triangles.push_back(k);
    stepped = true;
    i = end;
  }
  return stepped;
}

void draw(RenderContext& ctx, Renderer& r, const Material* material, const MaterialPropertyBlock* block,
          const std::shared_ptr<Texture2D>& texture, bool repeat, Color tint, const Mesh& mesh,
          bool columns = false) {
  if (mesh.triangles().empty()) return;
  const Matrix4x4 m = r.transform().localToWorldMatrix();
  thread_local std::vector<Vector3> world;
  world.clear();
  for (const Vector3& v : mesh.vertices()) world.push_back(m.multiplyPoint3x4(v));
  ResolvedMaterial rm = ctx.resolve(material, block, texture ? texture : Texture2D::whiteTexture());
  rm.repeat = repeat;
  const std::optional<TriangleBatch::Piece> cover =
      columns ? columnsCover(ctx, world) : std::optional<TriangleBatch::Piece>{};
  thread_local SteppedFill steps;
  if (columns && stepFill(ctx, world, mesh, steps)) {
    ctx.drawTriangles(rm, steps.world, steps.uv, steps.colors, tint, steps.triangles,
                      cover ? &*cover : nullptr);
    return;
  }
  ctx.drawTriangles(rm, world, mesh.uv(), mesh.colors32(), tint, mesh.triangles(), cover ? &*cover : nullptr);
}

}  // namespace

TerrainPath& Terrain2D::path() {
  if (TerrainPath* p = getComponent<TerrainPath>()) return *p;
  return sceneObject().addComponent<TerrainPath>();
}

const std::vector<Vector2>& Terrain2D::points() {
  return path().points();
}

void Terrain2D::setPoints(std::vector<Vector2> points) {
  path().setPoints(std::move(points));
}

void Terrain2D::setStyle(std::shared_ptr<TerrainStyle> style, bool rebuildNow, bool rebuildCollider) {
  style_ = std::move(style);
  dirty_ = true;
  if (rebuildNow) rebuild(rebuildCollider);
}

void Terrain2D::setVertexColor(Color c) {
  vertexColor_ = c;
  dirty_ = true;
}

void Terrain2D::setFillBottom(float y) {
  fillBottom_ = y;
  dirty_ = true;
}

void Terrain2D::setSegmentsPerSpan(int n) {
  segmentsPerSpan_ = std::max(1, n);
  dirty_ = true;
}

void Terrain2D::setSharpCorners(bool on, float cornerAngle) {
  sharpCorners_ = on;
  cornerAngle_ = cornerAngle;
  dirty_ = true;
}

void Terrain2D::setFill(bool on) {
  fill_ = on;
  dirty_ = true;
}

void Terrain2D::setEdge(bool on) {
  edge_ = on;
  dirty_ = true;
}

void Terrain2D::setCreateCollider(bool on) {
  createCollider_ = on;
  colliderStale_ = true;
  dirty_ = true;
}

void Terrain2D::setEdgeStart(float along) {
  edgeStart_ = along;
  dirty_ = true;
}

void Terrain2D::setUprightEdgeEnds(bool atStart, bool atEnd) {
  uprightEdgeStart_ = atStart;
  uprightEdgeEnd_ = atEnd;
  dirty_ = true;
}

float Terrain2D::edgeTileLength() const {
  return positive(style_ ? style_->edgeTileLength : 1.0f, 1.0f);
}

Terrain2D::CurveSpot Terrain2D::nearestOnCurve(Vector3 worldPoint) {
  updateCurve(false);
  CurveSpot best{0, std::numeric_limits<float>::infinity(), 0};
  if (curve_.empty()) return best;
  const Vector3 local = transform().inverseTransformPoint(worldPoint);
  const Vector2 p{local.x, local.y};
  if (curve_.size() == 1) return CurveSpot{0, Vector2::distance(p, curve_[0]), 0};
  float along = 0;
  for (std::size_t i = 0; i + 1 < curve_.size(); ++i) {
    const Vector2 a = curve_[i], d = curve_[i + 1] - a;
    const float len = d.magnitude();
    const float t =
        len > 0 ? std::clamp(((p - a).x * d.x + (p - a).y * d.y) / (len * len), 0.0f, 1.0f) : 0.0f;
    const float gap = Vector2::distance(p, a + d * t);
    if (gap < best.gap) best = CurveSpot{along + t * len, gap, 0};
    along += len;
  }
  best.length = along;
  return best;
}

bool Terrain2D::isDirty() const {
  if (dirty_) return true;
  const TerrainPath* p = getComponent<TerrainPath>();
  return p != nullptr && p->revision() != curveRevision_;
}

ChainCollider2D* Terrain2D::collider() const {
  return getComponent<ChainCollider2D>();
}

bool Terrain2D::updateCurve(bool force) {
  TerrainPath& p = path();
  const float corner = sharpCorners_ ? cornerAngle_ : 0.0f;
  if (!force && p.revision() == curveRevision_ && segmentsPerSpan_ == curveSegments_ &&
      corner == curveCorner_)
    return false;
  curve_ = smoothPath(p.points(), segmentsPerSpan_, corner);
  curveRevision_ = p.revision();
  curveSegments_ = segmentsPerSpan_;
  curveCorner_ = corner;
  // A curve remade outside a rebuild leaves the meshes and the collider behind it.
  dirty_ = true;
  colliderStale_ = true;
  return true;
}

void Terrain2D::rebuild(bool full) {
  const bool curveStale = updateCurve(full);
  buildFill();
  buildEdge();
  updateCollider(full || curveStale || colliderStale_);
  dirty_ = false;
  ++rebuilds_;
}

void Terrain2D::buildFill() {
  fillMesh_.clear();
  if (!fill_ || curve_.size() < 2) return;
  const Vector2 tile{positive(style_ ? style_->fillTileSize.x : 4.0f, 1.0f),
                     positive(style_ ? style_->fillTileSize.y : 4.0f, 1.0f)};
  const Matrix4x4 m = transform().localToWorldMatrix();
  const std::size_t n = curve_.size();
  std::vector<Vector3> verts;
  std::vector<Vector2> uv;
  verts.reserve(2 * n);
  uv.reserve(2 * n);
  // Top and bottom of each column, side by side: vertex 2i on the curve, 2i + 1 on the bottom line.
  for (Vector2 c : curve_) {
    for (Vector3 v : {Vector3{c.x, c.y, 0}, Vector3{c.x, fillBottom_, 0}}) {
      verts.push_back(v);
      const Vector3 w = m.multiplyPoint3x4(v);
      uv.push_back(Vector2{w.x / tile.x, w.y / tile.y});
    }
  }
  std::vector<int> tris;
  tris.reserve(6 * (n - 1));
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int t0 = 2 * i, b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
    for (int k : {t0, t1, b1, t0, b1, b0}) tris.push_back(k);
  }
  fillMesh_.setVertices(std::move(verts));
  fillMesh_.setTriangles(std::move(tris));
  fillMesh_.setUV(std::move(uv));
  fillMesh_.setColors(std::vector<Color32>(2 * n, Color32::fromColor(vertexColor_)));
  fillMesh_.recalculateBounds();
}

void Terrain2D::buildEdge() {
  edgeMesh_.clear();
  capMesh_.clear();
  if (!edge_ || !style_ || !style_->edgeTexture || curve_.size() < 2) return;
  const TerrainStyle& s = *style_;
  const std::size_t n = curve_.size();
  const float inner = s.edgeOffset - s.edgeWidth / 2, outer = s.edgeOffset + s.edgeWidth / 2;
  const float tileLength = edgeTileLength();
  const Color32 colour = Color32::fromColor(vertexColor_);

  std::vector<Vector3> verts;
  std::vector<Vector2> uv;
  verts.reserve(2 * n);
  uv.reserve(2 * n);
  float along = edgeStart_;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) along += Vector2::distance(curve_[i], curve_[i - 1]);
    // The mitred normal keeps the strip's width across a bend; very sharp bends are capped at twice it.
    const Vector2 before = leftNormal(curve_[i > 0 ? i : 1] - curve_[i > 0 ? i - 1 : 0]);
    const Vector2 after = leftNormal(curve_[i + 1 < n ? i + 1 : i] - curve_[i + 1 < n ? i : i - 1]);
    Vector2 normal = normalized(before + after);
    if (before.x + after.x == 0 && before.y + after.y == 0) normal = before;
    const float cosHalf = std::max(0.5f, normal.x * before.x + normal.y * before.y);
    normal = normal * (1.0f / cosHalf);
    if (((i == 0 && uprightEdgeStart_) || (i + 1 == n && uprightEdgeEnd_)) && before.y > 0.2f)
      normal = Vector2{0, 1.0f / before.y};
    const Vector2 c = curve_[i];
    const Vector2 lo = c + normal * inner, hi = c + normal * outer;
    verts.push_back(Vector3{lo.x, lo.y, 0});
    verts.push_back(Vector3{hi.x, hi.y, 0});
    uv.push_back(Vector2{along / tileLength, 0});
    uv.push_back(Vector2{along / tileLength, 1});
  }
  std::vector<int> tris;
  tris.reserve(6 * (n - 1));
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int l0 = 2 * i, h0 = l0 + 1, l1 = l0 + 2, h1 = l0 + 3;
    for (int k : {l0, h0, h1, l0, h1, l1}) tris.push_back(k);
  }
  edgeMesh_.setVertices(std::move(verts));
  edgeMesh_.setTriangles(std::move(tris));
  edgeMesh_.setUV(std::move(uv));
  edgeMesh_.setColors(std::vector<Color32>(2 * n, colour));
  edgeMesh_.recalculateBounds();

  if (!s.capTexture || s.capLength <= 0) return;
  // A cap continues the strip straight on past each end; u runs outwards so the end cap is mirrored.
  std::vector<Vector3> cv;
  std::vector<Vector2> cuv;
  std::vector<int> ct;
  auto cap = [&](Vector2 end, Vector2 outward) {
    const Vector2 normal = leftNormal(Vector2{outward.x, outward.y});
    const bool atStart = cv.empty();
    // At the start the outward direction runs backwards, so the left normal points in: flip it.
    const Vector2 up = atStart ? normal * -1.0f : normal;
    const Vector2 far = end + normalized(outward) * s.capLength;
    const int base = static_cast<int>(cv.size());
    for (Vector2 p : {end + up * inner, end + up * outer, far + up * inner, far + up * outer})
      cv.push_back(Vector3{p.x, p.y, 0});
    for (Vector2 t : {Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 0}, Vector2{0, 1}}) cuv.push_back(t);
    for (int k : {0, 1, 3, 0, 3, 2}) ct.push_back(base + k);
  };
  cap(curve_.front(), curve_.front() - curve_[1]);
  cap(curve_.back(), curve_.back() - curve_[n - 2]);
  capMesh_.setVertices(std::move(cv));
  capMesh_.setTriangles(std::move(ct));
  capMesh_.setUV(std::move(cuv));
  capMesh_.setColors(std::vector<Color32>(8, colour));
  capMesh_.recalculateBounds();
}

void Terrain2D::updateCollider(bool force) {
  ChainCollider2D* c = collider();
  const bool wanted = createCollider_ && curve_.size() >= 2;
  if (!wanted) {
    if (c != nullptr && c->enabled()) c->setEnabled(false);
    colliderStale_ = false;
    return;
  }
  if (c == nullptr) {
    c = &sceneObject().addComponent<ChainCollider2D>();
    force = true;
  }
  if (force) c->setPoints(curve_);
  if (!c->enabled()) c->setEnabled(true);
  colliderStale_ = false;
}

void Terrain2D::awake() {
  path();
}

void Terrain2D::onEnable() {
  Renderer::onEnable();
  if (isDirty()) rebuild(false);
}

void Terrain2D::lateUpdate() {
  if (isDirty()) rebuild(false);
}

void Terrain2D::render(RenderContext& ctx) {
  if (isDirty()) rebuild(false);
  const Material* material = drawMaterial();
  const MaterialPropertyBlock* block = hasPropertyBlock() ? &propertyBlock() : nullptr;
  const Color white = Color::white();
  draw(ctx, *this, material, block, style_ ? style_->fillTexture : nullptr, true,
       style_ ? style_->fillColor : white, fillMesh_, true);
  if (style_) {
    draw(ctx, *this, material, block, style_->edgeTexture, true, style_->edgeColor, edgeMesh_);
    draw(ctx, *this, material, block, style_->capTexture, false, style_->edgeColor, capMesh_);
  }
}

Vector3 Terrain2D::sortingPosition() const {
  return transform().transformPoint(fillMesh_.bounds().center);
}

void Terrain2D::fields(FieldVisitor& v) {
  Renderer::fields(v);
  assetField(v, "style", style_);
  v.field("vertexColor", vertexColor_);
  v.field("fillBottom", fillBottom_);
  v.field("segmentsPerSpan", segmentsPerSpan_);
  v.field("sharpCorners", sharpCorners_);
  v.field("cornerAngle", cornerAngle_);
  v.field("fill", fill_);
  v.field("edge", edge_);
  v.field("createCollider", createCollider_);
  v.field("edgeStart", edgeStart_);
  if (v.reading()) {
    segmentsPerSpan_ = std::max(1, segmentsPerSpan_);
    dirty_ = true;
    colliderStale_ = true;
  }
}

void registerTerrainTypes() {
  registerComponentType<TerrainPath>("TerrainPath");
  registerComponentType<Terrain2D>("Terrain2D");
  registerDataAssetType<TerrainStyle>("TerrainStyle");
}

}  // namespace engine
