/*
 * Applies a level's theme to the objects placed in its scenes. When a swapper wakes,
 * SwapBase::awake takes the theme from the current level and hands it to a virtual overload, which
 * looks up the swapper's key, draws one entry at random and puts it on the object. The level and
 * its theme must therefore be in place before the swappers wake. A failed lookup is logged and
 * leaves the object as it was placed.
 */
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

namespace {
// Needs a non-empty list, since it returns a reference to an element; the callers test for empty
// first. The bound passed is the size, so with three elements the index must come out as 0, 1 or
// 2.
template <class A>
const A& pick(const std::vector<A>& xs) {
  return xs[static_cast<std::size_t>(
      engine::Random::global().range(0, static_cast<std::int32_t>(xs.size())))];
}
// The first match wins, so a later entry with a duplicate key is not reached. The pointer aims
// into the given list and holds only while that list is unchanged.
template <class Entry>
const Entry* findKey(const std::vector<Entry>& entries, const std::string& key) {
  for (const auto& e : entries)
    if (e.key == key) return &e;
  return nullptr;
}
}  // namespace

engine::SceneObject* PrefabAndScale::instantiate(engine::Transform& parent) const {
  auto* t = prefab.get();
  if (t == nullptr) return nullptr;
  auto* copy = t->instantiate(parent);
  if (copy == nullptr) return nullptr;
  // The template's root may bring a placement of its own, so all three local values are
  // overwritten. They are relative to the parent: a scale of 2 under a parent scaled by 3 shows at
  // 6.
  copy->transform().setLocalPosition({0, 0, 0});
  copy->transform().setLocalEulerAngles({0, 0, 0});
  copy->transform().setLocalScale({scale, scale, scale});
  return copy;
}

void PrefabAndScale::fields(engine::FieldVisitor& v) {
  v.field("prefab", prefab);
  v.field("scale", scale);
}

void WorldBindingLevelPart::SpriteArray::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  engine::assetListField(v, "array", array);
}
void WorldBindingLevelPart::PrefabAndScaleArray::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  v.field("array", array);
}
void WorldBindingLevelPart::Terra2DMatArray::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  engine::assetListField(v, "array", array);
}
void WorldBindingLevelPart::SoundInfoArray::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  v.field("array", array);
}

void WorldBindingLevelPart::HitSoundData::fields(engine::FieldVisitor& v) {
  engine::assetField(v, "sprite", sprite);
  v.field("sound", sound);
}

void WorldBindingLevelPart::DriveSoundData::fields(engine::FieldVisitor& v) {
  engine::assetField(v, "sprite", sprite);
  v.field("sound", sound);
}

void WorldBindingLevelPart::fields(engine::FieldVisitor& v) {
  v.field("assetSwapSprites", assetSwapSprites);
  v.field("assetSwapPrefabsWithScale", assetSwapPrefabsWithScale);
  v.field("assetSwapTerraMat", assetSwapTerraMat);
  v.field("assetSwapSoundInfo", assetSwapSoundInfo);
  v.field("customCoinSound", customCoinSound);
  v.field("carShakeSound", carShakeSound);
  v.field("finishSound", finishSound);
  v.field("startSound", startSound);
  v.field("hitSoundData", hitSoundData);
  v.field("driveSoundData", driveSoundData);
  v.field("useSoundEffectPlayerDistance", useSoundEffectPlayerDistance);
  v.field("soundDistanceCurve", soundDistanceCurve);
  v.field("soundMaxDistance", soundMaxDistance);
  v.field("splashParticles", splashParticles);
  v.field("carAudioGroup", carAudioGroup);
  v.field("_screenDirtOpt", _screenDirtOpt);
}

void SwapBase::awake() {
  Level* level = Level::instance();
  auto* theme = level ? level->worldBindingLp() : nullptr;
  if (theme == nullptr) {
    engine::Log::error("[" + typeName() + "] Level Part not found", this);
    return;
  }
  // Goes to the overload that takes a theme, which the derived swapper supplies; this is not
  // recursion.
  awake(*theme);
}

template <class Entry, class Element>
void SwapBaseSimple<Entry, Element>::awake(const WorldBindingLevelPart& theme) {
  const Entry* e = findKey(extract(theme), this->_type);
  if (e == nullptr) {
    engine::Log::error(
        "[" + this->typeName() + "] Type \"" + this->_type + "\" does not exist in current Level Part", this);
    return;
  }
  if (e->array.empty()) {
    engine::Log::error("[" + this->typeName() + "] Type \"" + this->_type + "\" is empty", this);
    return;
  }
  awake(pick(e->array));
}

// The member is defined in this source file, so other files can link only against the pairs
// instantiated here. A new pair of Entry and Element needs its own line.
template class SwapBaseSimple<WorldBindingLevelPart::Terra2DMatArray, std::shared_ptr<engine::TerrainStyle>>;
template class SwapBaseSimple<WorldBindingLevelPart::PrefabAndScaleArray, PrefabAndScale>;
template class SwapBaseSimple<WorldBindingLevelPart::SoundInfoArray,
                              engine::Handle<Assets::modules::module_sounds::SoundInfo>>;

void TerraMatSwap::awake(const std::shared_ptr<engine::TerrainStyle>& style) {
  if (auto* t = getComponent<engine::Terrain2D>()) t->setStyle(style, false, false);
}

std::vector<std::string> SpriteSwap::getPossibleTypes(const WorldBindingLevelPart& theme) const {
  std::vector<std::string> keys;
  for (const auto& e : theme.assetSwapSprites) keys.push_back(e.key);
  for (const auto& e : theme.assetSwapPrefabsWithScale) keys.push_back(e.key);
  return keys;
}

void SpriteSwap::awake(const WorldBindingLevelPart& theme) {
  auto* renderer = getComponent<engine::SpriteRenderer>();
  auto empty = [&] { engine::Log::error("[SpriteSwap] Type \"" + _type + "\" is empty", this); };
  // A key found among the prefabs wins over the same key among the sprites, and an empty prefab
  // entry is reported without falling back to the sprites.
  if (const auto* prefabs = findKey(theme.assetSwapPrefabsWithScale, _type)) {
    if (prefabs->array.empty()) return empty();
    if (renderer != nullptr) {
      // The renderer is switched off and emptied but not removed, because its sorting layer and
      // order are still read below.
      renderer->setEnabled(false);
      renderer->setSprite(nullptr);
    }
    auto* copy = pick(prefabs->array).instantiate(transform());
    // Draws where the sprite drew: the copy's renderers take its sorting layer and order.
    if (copy != nullptr && renderer != nullptr) {
      for (auto* r : copy->getComponentsInChildren<engine::Renderer>(true)) {
        // The renderers of the copy all get the same order, so differences in order within the
        // prefab are lost.
        r->setSortingLayerID(renderer->sortingLayerID());
        r->setSortingOrder(renderer->sortingOrder());
      }
    }
    return;
  }
  if (const auto* sprites = findKey(theme.assetSwapSprites, _type)) {
    if (sprites->array.empty()) return empty();
    if (renderer != nullptr) renderer->setSprite(pick(sprites->array));
    return;
  }
  empty();
}

// The swappers are registered under the same strings that their typeName methods return.
void registerThemeTypes() {
  // A theme names its sounds: whoever reads themes can read sound assets.
  modules::module_sounds::registerSoundTypes();
  engine::registerDataAssetType<WorldBindingLevelPart>("WorldBindingLevelPart");
  engine::registerComponentType<TerraMatSwap>("TerraMatSwap");
  engine::registerComponentType<PrefabSwap>("PrefabSwap");
  engine::registerComponentType<SpriteSwap>("SpriteSwap");
}

}  // namespace Assets::Code
