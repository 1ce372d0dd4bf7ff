/*
 * Turns a rect and a colour into a mesh, keeps that mesh until something marks it dirty, and draws
 * it through a RenderContext. Setters and component hooks mark the mesh or the layout dirty;
 * rebuild() later fills mesh_ and lets the IMeshModifier components on the same object rewrite it,
 * and draw() sends the result in world space. Material, texture and fade colour are looked up at
 * draw time, so changing them needs no rebuild. Running fades sit in one static list of handles
 * that advanceAllFades steps.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/BaseMeshEffect.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
std::vector<Handle<Graphic>>& fadingGraphics() {
  static std::vector<Handle<Graphic>> list;
  return list;
}
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::setColor(Color c) {
  if (c.r == color_.r && c.g == color_.g && c.b == color_.b && c.a == color_.a) return;
  color_ = c;
  setVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const {
  return material_ ? material_ : Canvas::defaultUIMaterial();
}

void Graphic::setMaterial(std::shared_ptr<Material> m) {
  if (m == material_) return;
  material_ = std::move(m);
  setMaterialDirty();
}

// Looks at the explicit material only; the default UI material is not asked for a texture, so a
// graphic without a material samples white.
std::shared_ptr<Texture2D> Graphic::mainTexture() const {
  if (material_)
    if (auto t = material_->mainTexture()) return t;
  return Texture2D::whiteTexture();
}

RectTransform& Graphic::rectTransform() const {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) return *rt;
  return sceneObject().addComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  for (SceneObject* o = &sceneObject(); o; o = o->parent()) {
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->enabled()) return c;
  }
  return nullptr;
}

void Graphic::setAllDirty() {
  setLayoutDirty();
  setVerticesDirty();
  setMaterialDirty();
}

void Graphic::setVerticesDirty() {
  verticesDirty_ = true;
}

void Graphic::setLayoutDirty() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

Rect Graphic::getPixelAdjustedRect() const {
  return rectTransform().rect();
}

void Graphic::rebuild() {
  if (!verticesDirty_) return;
  // Cleared before the mesh is built, so a setVerticesDirty() made during onPopulateMesh or
  // modifyMesh survives for the next rebuild.
  verticesDirty_ = false;
  mesh_.clear();
  onPopulateMesh(mesh_);
  const SceneObject& so = sceneObject();
  // Modifiers run in component order on the mesh the previous one left, so reordering components
  // can change the result.
  for (std::size_t i = 0; i < so.componentCount(); ++i) {
    Component& c = so.componentAt(i);
    if (c.destroyed() || !c.isActiveAndEnabled()) continue;
    if (auto* m = dynamic_cast<IMeshModifier*>(&c)) m->modifyMesh(mesh_);
  }
}

void Graphic::onPopulateMesh(VertexHelper& vh) {
  const Rect r = getPixelAdjustedRect();
  const Color32 c = Color32::fromColor(color_);
  vh.addVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
  vh.addVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
  vh.addVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
  vh.addVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
  vh.addTriangle(0, 1, 2);
  vh.addTriangle(2, 3, 0);
}

bool Graphic::isRaycastLocationValid(Vector2, Camera*) const {
  return true;
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useAlpha && !useRGB) return;
  // Channels not chosen aim at the value they have now, so they hold still, even if an earlier
  // fade was moving them.
  Color to = fadeNow_;
  if (useRGB) to.r = target.r, to.g = target.g, to.b = target.b;
  if (useAlpha) to.a = target.a;
  if (duration <= 0.0f) {
    fadeNow_ = fadeTo_ = to;
    fading_ = false;
    return;
  }
  // Starts from the colour reached so far, so a fade begun in the middle of another does not jump.
  fadeFrom_ = fadeNow_;
  fadeTo_ = to;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeUnscaled_ = ignoreTimeScale;
  if (!fading_) fadingGraphics().emplace_back(this);
  fading_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  crossFadeColor(Color{1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::advanceFade(float deltaTime, float unscaledDeltaTime) {
  if (!fading_) return;
  fadeElapsed_ += fadeUnscaled_ ? unscaledDeltaTime : deltaTime;
  // fadeDuration_ is above zero here, because crossFadeColor applies other fades at once. With a
  // duration of 2 and 0.5 elapsed, t is 0.25, and an alpha fading from 1 to 0 stands at 0.75.
  const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
  fadeNow_ = Color::lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1.0f) fading_ = false;
}

void Graphic::advanceAllFades(float deltaTime, float unscaledDeltaTime) {
  auto& list = fadingGraphics();
  // Walks a copy while the list is refilled with the fades still running; finished fades and
  // graphics whose handle gives null drop out.
  auto copy = list;
  list.clear();
  for (auto& h : copy) {
    Graphic* g = h.get();
    if (g == nullptr) continue;
    g->advanceFade(deltaTime, unscaledDeltaTime);
    if (g->fading_) list.push_back(h);
  }
}

void Graphic::draw(RenderContext& ctx, const Matrix4x4& toWorld, float alpha) {
  drawVertices(ctx, toWorld, alpha, mesh_, mainTexture());
}

void Graphic::drawVertices(RenderContext& ctx, const Matrix4x4& toWorld, float alpha, const VertexHelper& vh,
                           const std::shared_ptr<Texture2D>& texture) {
  if (vh.currentIndexCount() == 0) return;
  const auto& vs = vh.vertices();
  world_.resize(vs.size());
  uv_.resize(vs.size());
  colors_.resize(vs.size());
  for (std::size_t i = 0; i < vs.size(); ++i) {
    world_[i] = toWorld.multiplyPoint3x4(vs[i].position);
    uv_[i] = vs[i].uv0;
    colors_[i] = vs[i].color;
  }
  auto mat = material();
  const ResolvedMaterial m = ctx.resolve(mat.get(), nullptr, texture ? texture : Texture2D::whiteTexture());
  Color tint = fadeNow_;
  // Fade and group alpha multiply: 0.5 and 0.5 draw at 0.25.
  tint.a *= alpha;
  ctx.drawTriangles(m, world_, uv_, colors_, tint, vh.indices());
}

void Graphic::awake() {
  (void)rectTransform();
}

void Graphic::onEnable() {
  setAllDirty();
}

void Graphic::onDisable() {
  setLayoutDirty();
}

void Graphic::fields(FieldVisitor& v) {
  v.field("color", color_);
  assetField(v, "material", material_);
  v.field("raycastTarget", raycastTarget);
  v.field("raycastPadding", raycastPadding);
  // The visitor is handed the members themselves, past the setters and their dirty marks.
  if (v.reading()) setAllDirty();
}

}  // namespace engine
