#pragma once
// WorldBindingLevelPart: a world's theme for shared level scenes and blocks: keyed lists of
// interchangeable sprites, object templates (with a scale) and terrain looks. The asset swappers placed
// in level scenes each name a key and, when created, apply a random asset of that key from the current
// level's theme.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/terrain/TerrainStyle.hpp"

namespace Assets::Code {

struct PrefabAndScale {
  engine::Handle<engine::Template> prefab;
  float scale = 1;
  // One copy under `parent` at its origin, unrotated, with `scale` on all three axes.
  engine::SceneObject* instantiate(engine::Transform& parent) const;
  void fields(engine::FieldVisitor& v);
};

class WorldBindingLevelPart final : public engine::DataAsset {
 public:
  // The sound of the car hitting something drawn with `sprite`.
  struct HitSoundData {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Handle<Assets::modules::module_sounds::SoundInfo> sound;
    void fields(engine::FieldVisitor& v);
  };
  // The loop that plays while the car's wheels roll on something drawn with `sprite`.
  struct DriveSoundData {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Handle<Assets::modules::module_sounds::ContinuousSoundInfo> sound;
    void fields(engine::FieldVisitor& v);
  };
  struct SpriteArray {
    std::string key;
    std::vector<std::shared_ptr<engine::Sprite>> array;
    void fields(engine::FieldVisitor& v);
  };
  struct PrefabAndScaleArray {
    std::string key;
    std::vector<PrefabAndScale> array;
    void fields(engine::FieldVisitor& v);
  };
  struct Terra2DMatArray {
    std::string key;
    std::vector<std::shared_ptr<engine::TerrainStyle>> array;
    void fields(engine::FieldVisitor& v);
  };

  struct SoundInfoArray {
    std::string key;
    std::vector<engine::Handle<Assets::modules::module_sounds::SoundInfo>> array;
    void fields(engine::FieldVisitor& v);
  };

  std::vector<SpriteArray> assetSwapSprites;
  std::vector<PrefabAndScaleArray> assetSwapPrefabsWithScale;
  std::vector<Terra2DMatArray> assetSwapTerraMat;
  std::vector<SoundInfoArray> assetSwapSoundInfo;

  // The level run's sounds (each optional) and the distance rule of the level's sound effects.
  engine::Handle<Assets::modules::module_sounds::SoundInfo> customCoinSound;
  engine::Handle<Assets::modules::module_sounds::SoundInfo> carShakeSound;
  engine::Handle<Assets::modules::module_sounds::SoundInfo> finishSound;
  engine::Handle<Assets::modules::module_sounds::SoundInfo> startSound;
  std::vector<HitSoundData> hitSoundData;
  std::vector<DriveSoundData> driveSoundData;
  // The theme's water splash kinds by water collider tag, installed at the start of every run.
  std::vector<SplashParticleData> splashParticles;
  bool useSoundEffectPlayerDistance = false;
  engine::AnimationCurve soundDistanceCurve;
  float soundMaxDistance = 50;  // world units
  engine::Handle<engine::AudioMixerGroup> carAudioGroup;
  // Mud splatter on the screen when the car splashes into mud; may be empty.
  engine::Handle<ScreenDirtData> _screenDirtOpt;

  bool useSoundEffectDistance() const { return useSoundEffectPlayerDistance; }
  ScreenDirtData* screenDirtOpt() const { return _screenDirtOpt.get(); }

  void fields(engine::FieldVisitor& v) override;
};

// The base of every swapper: finds the current level's theme when created and applies it.
class SwapBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::string _type;
  const std::string& type() const { return _type; }

  void awake() override;
  virtual std::vector<std::string> getPossibleTypes(const WorldBindingLevelPart& theme) const = 0;
  virtual void awake(const WorldBindingLevelPart& theme) = 0;
  virtual std::string typeName() const = 0;
  void fields(engine::FieldVisitor& v) override { v.field("_type", _type); }
};

// A swapper over one theme list: one element of the key's array, drawn at random, applied.
template <class Entry, class Element>
class SwapBaseSimple : public SwapBase {
 public:
  virtual const std::vector<Entry>& extract(const WorldBindingLevelPart& theme) const = 0;
  virtual void awake(const Element& element) = 0;

  std::vector<std::string> getPossibleTypes(const WorldBindingLevelPart& theme) const override {
    std::vector<std::string> keys;
    for (const auto& e : extract(theme)) keys.push_back(e.key);
    return keys;
  }
  void awake(const WorldBindingLevelPart& theme) override;
  using SwapBase::awake;
};

class TerraMatSwap final
    : public SwapBaseSimple<WorldBindingLevelPart::Terra2DMatArray, std::shared_ptr<engine::TerrainStyle>> {
 public:
  const std::vector<WorldBindingLevelPart::Terra2DMatArray>& extract(
      const WorldBindingLevelPart& t) const override {
    return t.assetSwapTerraMat;
  }
  void awake(const std::shared_ptr<engine::TerrainStyle>& style) override;
  using SwapBaseSimple::awake;
  std::string typeName() const override { return "TerraMatSwap"; }
};

class PrefabSwap final : public SwapBaseSimple<WorldBindingLevelPart::PrefabAndScaleArray, PrefabAndScale> {
 public:
  const std::vector<WorldBindingLevelPart::PrefabAndScaleArray>& extract(
      const WorldBindingLevelPart& t) const override {
    return t.assetSwapPrefabsWithScale;
  }
  void awake(const PrefabAndScale& p) override { p.instantiate(transform()); }
  using SwapBaseSimple::awake;
  std::string typeName() const override { return "PrefabSwap"; }
};

// Creates an object from the prefab list when the key is there (hiding the sprite), else shows a sprite.
class SpriteSwap final : public SwapBase {
 public:
  std::vector<std::string> getPossibleTypes(const WorldBindingLevelPart& theme) const override;
  void awake(const WorldBindingLevelPart& theme) override;
  using SwapBase::awake;
  std::string typeName() const override { return "SpriteSwap"; }
};

void registerThemeTypes();

}  // namespace Assets::Code
