/*
 * Tints a part's visual template and sets it up for a level, the customisation screen or the
 * menus. applyTo reads the colours from a colour record, puts the factory's materials on the
 * sprite renderers at once and hands the colours to the skeletal pieces, which write them to their
 * slots a frame later. Sprite materials come from one process-wide cache keyed by colour bits and
 * shader. Work that has to wait a frame goes through afterOneFrame, whose actions reach scene
 * objects by handle and check them again when they run.
 */
#include "Assets/Code/Cars/CarPartSprites.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace Assets::Code::Cars {

namespace {

// A tint's material is made from its two colours alone, so it is kept by them (bit for bit) and not by the
// record's address: colour data unloaded and read again may put another tint where one was. Shaders are
// never freed.
using MaterialKey = std::pair<std::array<std::uint32_t, 8>, const engine::Shader*>;

// Comparing bits instead of floats gives the map a strict order even with a NaN channel, which
// would break the ordering of float keys. The price is that 0.0f and -0.0f count as different
// tints. Overlay channels fill places 0 to 3 and multiply channels 4 to 7, so swapping the two
// colours gives another key.
MaterialKey keyOf(const MaterialColorData& c, const engine::Shader* shader) {
  const auto& o = c.overlay();
  const auto& m = c.multiply();
  std::array<std::uint32_t, 8> bits{};
  std::size_t i = 0;
  for (float v : {o.r, o.g, o.b, o.a, m.r, m.g, m.b, m.a}) bits[i++] = std::bit_cast<std::uint32_t>(v);
  return {bits, shader};
}

// A function-local static, so the cache exists whenever it is first asked for, even during static
// initialisation. The first call also joins the reset registry, once, with a callback that empties
// the map; materials still held by renderers live on through their shared pointers.
std::map<MaterialKey, std::shared_ptr<engine::Material>>& materialCache() {
  static std::map<MaterialKey, std::shared_ptr<engine::Material>> cache;
  static const bool joined = engine::ResetRegistry::join([] { materialCache().clear(); });
  (void)joined;
  return cache;
}

// The action is taken by value so that it lives in the coroutine's own frame. A reference would
// dangle once the caller's statement ends, which is before the action runs.
engine::Steps afterOneFrame(std::function<void()> action) {
  co_yield engine::NextFrame{};
  action();
}

void setMaterial(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers,
                 const std::shared_ptr<engine::Material>& m) {
  for (const auto& h : renderers)
    if (auto* r = h.get()) r->setSharedMaterial(m);
}

}  // namespace

// --- materials

std::shared_ptr<engine::Material> CarMaterialFactory::createMaterial(
    const std::shared_ptr<engine::Shader>& shader, const MaterialColorData& colorData) {
  auto m = std::make_shared<engine::Material>(shader);
  m->setColor("_Color", colorData.overlay());
  m->setColor("_Color2", colorData.multiply());
  return m;
}

// The shader is looked up on each call and is part of the key, so a changed spriteShader leads to
// new entries and not to materials of the former shader. createMaterial runs just on a miss.
std::shared_ptr<engine::Material> CarMaterialFactory::getMaterial(const MaterialColorData& colorData) {
  const auto shader = engine::Shader::find(spriteShader);
  auto& cache = materialCache();
  const MaterialKey key = keyOf(colorData, shader.get());
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, createMaterial(shader, colorData)).first;
  return it->second;
}

// Kept per factory, outside the process-wide cache; rigShader is read once, at the first request.
std::shared_ptr<engine::Material> CarMaterialFactory::rigMaterial() {
  if (!rigMaterial_) rigMaterial_ = std::make_shared<engine::Material>(engine::Shader::find(rigShader));
  return rigMaterial_;
}

CarMaterialFactory& CarMaterialFactory::standard() {
  static CarMaterialFactory factory;
  return factory;
}

std::size_t CarMaterialFactory::cachedMaterials() {
  return materialCache().size();
}

// rigMaterial_ is run-time state and is not visited.
void CarMaterialFactory::fields(engine::FieldVisitor& v) {
  v.field("spriteShader", spriteShader);
  v.field("rigShader", rigShader);
}

// --- skeletal pieces

void ColorableFragmentsRig::setColors(const MaterialColorData& primaryColor,
                                      const MaterialColorData& secondaryColor,
                                      ICarMaterialFactory& materialFactory) {
  // Copies: a tint may come from a colour asset that outlives this frame only by the resource store.
  const MaterialColorData p = primaryColor, s = secondaryColor;
  // Held as a bare pointer, so the factory must still exist when the routine runs on the next
  // frame.
  ICarMaterialFactory* factory = &materialFactory;
  engine::Handle<ColorableFragmentsRig> self(this);
  startRoutine(afterOneFrame([self, p, s, factory] {
    if (auto* rig = self.get()) rig->applyColors(p, s, *factory);
  }));
}

// Does nothing until the renderer has a skeleton. Slots are matched by name, and the set of names
// gathered while tinting decides which slots are left for the neutral colours.
void ColorableFragmentsRig::applyColors(const MaterialColorData& primaryColor,
                                        const MaterialColorData& secondaryColor,
                                        ICarMaterialFactory& materialFactory) {
  auto* renderer = skeletonRenderer.get();
  engine::Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
  if (skeleton == nullptr) return;
  std::set<std::string> named;
  auto tint = [&](const std::vector<RigFragment>& fragments, const MaterialColorData& c) {
    for (const auto& f : fragments) {
      named.insert(f.targetSlot);
      if (engine::Slot* slot = skeleton->findSlot(f.targetSlot)) {
        slot->color = c.overlay();
        // The multiply colour's own alpha is dropped: the slot's dark colour is always opaque
        // here.
        slot->darkColor = c.multiply().withAlpha(1.0f);
      }
    }
  };
  // The secondary list goes last, so a slot named in both lists ends with the secondary colour.
  tint(primaryColorFragments, primaryColor);
  tint(secondaryColorFragments, secondaryColor);
  for (auto& slot : skeleton->slots())
    if (!named.contains(slot.name())) {
      // Neutral means an empty overlay and a white multiply colour. It is written on each tint, so
      // a slot that is not named does not keep an earlier colour.
      slot.color = engine::Color{0, 0, 0, 0};
      slot.darkColor = engine::Color::white();
    }
  // Cleared first, so that no override of an earlier tint stays on a page that the loop below does
  // not set.
  renderer->clearMaterialOverrides();
  const auto rig = materialFactory.rigMaterial();
  for (const auto& page : skeleton->data()->pageMaterials()) {
    // One copy per page, because the main texture sits on the material: with a shared one, every
    // page would draw with the texture set last.
    auto copy = std::make_shared<engine::Material>(*rig);
    copy->setMainTexture(page->mainTexture());
    renderer->setMaterialOverride(page.get(), std::move(copy));
  }
  renderer->rebuildMesh();
}

void ColorableFragmentsRig::fields(engine::FieldVisitor& v) {
  v.field("skeletonRenderer", skeletonRenderer);
  v.field("primaryColorFragments", primaryColorFragments);
  v.field("secondaryColorFragments", secondaryColorFragments);
}

// --- part templates

int CarPartSpritesBase::remapSortingOrders(PartOption<int> sortingLayerId, int baseOrder) {
  // Orders are shifted, not packed, so gaps and ties stay. With orders 3, 5 and 9 and a base of
  // 100, lo is 3 and hi is 9; the renderers get 100, 102 and 106, and the answer is 100 + 9 - 3 +
  // 1 = 107.
  const auto renderers = sceneObject().getComponentsInChildren<engine::Renderer>(true);
  if (renderers.empty()) return baseOrder;
  int lo = INT_MAX, hi = INT_MIN;
  // The whole range has to be known before the next loop starts to overwrite the orders it is
  // taken from.
  for (auto* r : renderers) {
    lo = std::min(lo, r->sortingOrder());
    hi = std::max(hi, r->sortingOrder());
  }
  for (auto* r : renderers) {
    r->setSortingOrder(baseOrder + r->sortingOrder() - lo);
    if (sortingLayerId.isSome()) r->setSortingLayerID(sortingLayerId.get());
  }
  return baseOrder + hi - lo + 1;
}

void CarPartSpritesBase::fields(engine::FieldVisitor& v) {
  v.field("_uiPositioningRect", _uiPositioningRect);
  v.field("_primaryColorFragments", _primaryColorFragments);
  v.field("_secondaryColorFragments", _secondaryColorFragments);
  v.field("_rigFragments", _rigFragments);
  v.field("_enableUiShadow", _enableUiShadow);
}

void CarPartSprites::SceneObjectStateHandler::fields(engine::FieldVisitor& v) {
  v.field("_sceneObject", _sceneObject);
  v.field("_enabledInUI", _enabledInUI);
  v.field("_enabledInCustomization", _enabledInCustomization);
  v.field("_enabledInPlayscreen", _enabledInPlayscreen);
}

// Switches the listed systems off now and on again a frame later. Emission ends up enabled
// whatever the template had set; updateParticles may change it afterwards.
void CarPartSprites::restartParticlesNextFrame(bool playOnActivate) {
  std::vector<engine::Handle<engine::ParticleSystem>> systems;
  for (auto& h : particleSystems)
    if (auto* ps = h.get()) {
      ps->emission.enabled = false;
      // False leaves the template's own playOnAwake as it is; it does not turn it off. Either way
      // the routine calls play itself.
      if (playOnActivate) ps->main.playOnAwake = true;
      ps->sceneObject().setActive(false);
      systems.push_back(h);
    }
  // The action captures a list of its own with just the systems found alive here, so it does not
  // touch this component; with none there is no routine to start.
  if (systems.empty()) return;
  startRoutine(afterOneFrame([systems] {
    for (const auto& h : systems)
      if (auto* ps = h.get()) {
        ps->sceneObject().setActive(true);
        ps->emission.enabled = true;
        ps->play();
      }
  }));
}

void CarPartSprites::init() {
  restartParticlesNextFrame(true);
  for (auto& h : _goStateOverrides)
    if (auto* o = h._sceneObject.get()) o->setActive(h._enabledInPlayscreen);
}

// With both flags off the systems keep their own emission settings. With the speed flag on, a body
// speed of 12 and a modifier of 1.5 give a rate of 18.
void CarPartSprites::updateParticles(bool drivingForward, float bodySpeed) {
  for (auto& h : particleSystems) {
    auto* ps = h.get();
    if (ps == nullptr) continue;
    if (emitWhileOnlyMovingForward) ps->emission.enabled = drivingForward;
    if (emissionRateBasedOnSpeed)
      ps->emission.rateOverTime = engine::MinMaxCurve(bodySpeed * emissionRateModifier);
  }
}

void CarPartSprites::customizationUiInit() {
  restartParticlesNextFrame(false);
  for (auto& t : _trailDrawerDatas) {
    if (auto* trail = t._trailDrawer.get()) {
      trail->sceneObject().setActive(true);
      // A fixed world speed stands in for the motion that the trail would get from a moving car.
      trail->setForcedWorldSpeed(t._uiTrailWorldSpeed);
    }
  }
  for (auto& h : _goStateOverrides)
    if (auto* o = h._sceneObject.get()) o->setActive(h._enabledInCustomization);
}

// Sets object states only; unlike the other two set-ups it does not restart the particles.
void CarPartSprites::initUi() {
  for (auto& h : _goStateOverrides)
    if (auto* o = h._sceneObject.get()) o->setActive(h._enabledInUI);
}

void CarPartSprites::UITrailData::fields(engine::FieldVisitor& v) {
  v.field("_uiTrailWorldSpeed", _uiTrailWorldSpeed);
  v.field("_trailDrawer", _trailDrawer);
}

// The base goes first, so the colour fragments and the rect are visited too.
void CarPartSprites::fields(engine::FieldVisitor& v) {
  CarPartSpritesBase::fields(v);
  v.field("carAnimations", carAnimations);
  v.field("particleSystems", particleSystems);
  v.field("emitWhileOnlyMovingForward", emitWhileOnlyMovingForward);
  v.field("emissionRateBasedOnSpeed", emissionRateBasedOnSpeed);
  v.field("emissionRateModifier", emissionRateModifier);
  v.field("_particlesUiOverride", _particlesUiOverride);
  v.field("_trailDrawerDatas", _trailDrawerDatas);
  v.field("_motoCharacterBinding", _motoCharacterBinding);
  v.field("_goStateOverrides", _goStateOverrides);
  v.field("_additionalInitializers", _additionalInitializers);
}

std::string toString(const CarPartSpritesUIParticlesData& d) {
  return fmt::format("UIParticlesData(_rateOverTimeMultiplier: {0}, _movement: ({1}, {2}, {3}))",
                     d._rateOverTimeMultiplier, d._movement.x, d._movement.y, d._movement.z);
}

// Only an empty list falls back to the search. A list whose handles are all dead gives an empty
// result, not the animations found under the part. The result is built anew on each call.
std::vector<CarAnimationBase*> CarPartSprites::animations() const {
  if (carAnimations.empty()) return sceneObject().getComponentsInChildren<CarAnimationBase>();
  std::vector<CarAnimationBase*> out;
  for (const auto& h : carAnimations)
    if (auto* a = h.get()) out.push_back(a);
  return out;
}

void CarPartSprites::inMenuUpdate() {
  // Runs before the check below, so parts without menu particle settings are still animated.
  for (auto* a : animations()) a->inMenuUpdate();
  const auto ui = _particlesUiOverride.value();
  if (ui.isNone()) return;
  // One buffer serves all the systems, so only the first n entries belong to the system at hand.
  std::vector<engine::Particle> live;
  for (auto& h : particleSystems) {
    auto* ps = h.get();
    if (ps == nullptr) continue;
    // Exhaust that emits by distance would stop while the car stands: a steady rate in its place.
    ps->emission.rateOverTime =
        engine::MinMaxCurve(ui.get()._rateOverTimeMultiplier * ps->emission.rateOverDistance.evaluate(0.7f));
    const int n = ps->getParticles(live);
    // The push adds up and is not scaled by frame time: with the default movement a particle gains
    // -15 on x over three frames.
    for (int i = 0; i < n; ++i) live[static_cast<std::size_t>(i)].velocity += ui.get()._movement;
    // The buffer holds copies, so the new velocities count only once they are written back.
    ps->setParticles(live, n);
  }
}

// --- tinting

void applyTo(const ColorData& color, CarPartSpritesBase& sprites, ICarMaterialFactory& materialFactory) {
  // Chosen by the record's run-time type; a record of neither kind leaves the part as it is. A
  // single colour puts the same material on both sets.
  if (const auto* single = dynamic_cast<const SingleColorData*>(&color)) {
    const auto m = materialFactory.getMaterial(single->color());
    setMaterial(sprites._primaryColorFragments, m);
    setMaterial(sprites._secondaryColorFragments, m);
    // A rig takes two colours in any case, so the single one is passed twice.
    for (const auto& h : sprites._rigFragments)
      if (auto* rig = h.get()) rig->setColors(single->color(), single->color(), materialFactory);
  } else if (const auto* two = dynamic_cast<const DoubleColorData*>(&color)) {
    setMaterial(sprites._primaryColorFragments, materialFactory.getMaterial(two->primaryColor()));
    setMaterial(sprites._secondaryColorFragments, materialFactory.getMaterial(two->secondaryColor()));
    for (const auto& h : sprites._rigFragments)
      if (auto* rig = h.get()) rig->setColors(two->primaryColor(), two->secondaryColor(), materialFactory);
  }
}

// The static guard makes repeated calls harmless, so this can be called directly as well as from
// the initialiser below.
void registerCarPartSpritesTypes() {
  static const bool registered = [] {
    engine::registerComponentType<CarPartSprites>("CarPartSprites");
    engine::registerComponentType<CarPartSpritesUIOverride>("CarPartSpritesUIOverride");
    engine::registerComponentType<ColorableFragmentsRig>("ColorableFragmentsRig");
    engine::registerDataAssetType<CarMaterialFactory>("CarMaterialFactory");
    registerCarPartSpritesReferenceTypes();
    return true;
  }();
  (void)registered;
}

namespace {
// Registers the types during static initialisation, with no call from elsewhere.
[[maybe_unused]] const bool kRegistered = [] {
  registerCarPartSpritesTypes();
  return true;
}();
}  // namespace

}  // namespace Assets::Code::Cars
