#pragma once

// The edition data: one editor-authored asset names an edition's worlds, shared templates and
// screens, music, economy and feature flags. The main scene refers to it through a
// DataForGameTypeReference; start-up reads it, nothing writes it.
//
// DataForGameType is the base of every edition; DataForGameTypeVOX is the kind this game's start-up
// expects. Worlds and screens are template references (the templates carry their own components);
// assets of kinds built elsewhere (sound modules, customisation, level-up and weapon data) are plain
// data-asset references here.
//
// File: {"kind": "asset", "type": "DataForGameTypeVOX", "_showWorldsScreen": true, "worlds": [...], ...}

#include <vector>

#include "Assets/Code/Configuration/EditionFlags.hpp"
#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/Models/CarParts/CustomizationData.hpp"
#include "Assets/Code/Screens/Bindings/KelmarItems.hpp"
#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageEither.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::GameType {

using TemplateRef = engine::Handle<engine::Template>;
using SpriteRef = engine::Handle<engine::Sprite>;
using AssetRef = engine::Handle<engine::DataAsset>;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;
template <class A>
using StageOption = com::quillbeam::WrenLib::stage_serialization::StageOption<A>;
template <class A, class B>
using StageEither = com::quillbeam::WrenLib::stage_serialization::StageEither<A, B>;

struct DefaultBackgroundMusic final {
  engine::Handle<engine::AudioClip> _clip;
  float _volume = 1.0f;

  engine::Handle<engine::AudioClip> clip() const { return _clip; }
  float volume() const { return _volume; }
  void fields(engine::FieldVisitor& v) {
    v.field("_clip", _clip);
    v.field("_volume", _volume);
  }
};

// Templates the screens share.
struct GamePrefabs final {
  TemplateRef backButton;
  TemplateRef dialogPrefab;
  StageOption<TemplateRef> _revivePopupPrefab;
  TemplateRef _worldSelectButtonPrefab;

  Option<TemplateRef> revivePopupPrefab() const { return _revivePopupPrefab.value(); }
  void fields(engine::FieldVisitor& v) {
    v.field("backButton", backButton);
    v.field("dialogPrefab", dialogPrefab);
    v.field("_revivePopupPrefab", _revivePopupPrefab);
    v.field("_worldSelectButtonPrefab", _worldSelectButtonPrefab);
  }
};

// The screen shown once every level is finished.
class TryMoreGamesWrenModule final : public engine::DataAsset {
 public:
  TemplateRef finishedAllLevelsScreen;
  std::string tryMoreText;
  void fields(engine::FieldVisitor& v) override {
    v.field("finishedAllLevelsScreen", finishedAllLevelsScreen);
    v.field("tryMoreText", tryMoreText);
  }
};

class DataForGameType : public engine::DataAsset {
 public:
  SpriteRef loadingTextImage;
  bool _rewardedAdsAlwaysEnabled = false;
  bool _showWorldsScreen = true;
  std::vector<TemplateRef> worlds;
  DefaultBackgroundMusic _defaultBackgroundMusic;
  AssetRef _voiceOver;
  TemplateRef _logoUiPrefab;
  StageEither<SpriteRef, TemplateRef> _playIconEither;
  GamePrefabs gamePrefabs;
  engine::Handle<TryMoreGamesWrenModule> tryMoreGamesWrenModule;
  bool _openMapUponPressingNextInLevelFinishedScreen = false;
  bool _unlockNextWorldUponFinishingLastLevelOfCurrentWorld = false;
  bool _weeklyWorldUnlockEnabled = true;
  StageOption<SpriteRef> _promoImage;
  TemplateRef _mascot;
  TemplateRef _settingsButton;
  StageOption<TemplateRef> _aboutButtonPrefabOpt;
  TemplateRef _settingsSreen;
  TemplateRef _aboutScreen;
  // The loading tips shown under the loading cover.
  Screens::LoadingCoverTipsOpt _loadingCoverTipsOpt;
  // A: the season-and-episode select screen; B: the world select screen.
  StageEither<TemplateRef, TemplateRef> _seasonWorldSelectEither;

  bool rewardedAdsAlwaysEnabled() const { return _rewardedAdsAlwaysEnabled; }
  bool showWorldsScreen() const { return _showWorldsScreen; }
  const DefaultBackgroundMusic& defaultBackgroundMusic() const { return _defaultBackgroundMusic; }
  Option<AssetRef> voiceOver() const;
  Option<TemplateRef> logoUiPrefab() const;
  OpenMapUponPressingNextInLevelFinishedScreen openMapUponPressingNextInLevelFinishedScreen() const {
    return {_openMapUponPressingNextInLevelFinishedScreen};
  }
  UnlockNextWorldUponFinishingLastLevelOfCurrentWorld unlockNextWorldUponFinishingLastLevelOfCurrentWorld()
      const {
    return {_unlockNextWorldUponFinishingLastLevelOfCurrentWorld};
  }
  bool weeklyWorldUnlockEnabled() const { return _weeklyWorldUnlockEnabled; }
  Option<SpriteRef> promoImage() const { return _promoImage.value(); }
  Option<TemplateRef> aboutButtonPrefabOpt() const { return _aboutButtonPrefabOpt.value(); }
  Option<engine::Handle<Screens::LoadingCoverTipsBinding>> loadingCoverTipsOpt() const {
    return _loadingCoverTipsOpt.value();
  }

  virtual Option<Cars::CustomizationData> customizationData() const = 0;
  virtual bool useFirstTimeExperience() const = 0;
  virtual Option<TemplateRef> maybeFreeCoinsPopup() const = 0;
  virtual Option<AssetRef> maybeLevelUpModule() const = 0;
  virtual Option<engine::Handle<Weapons::WeaponUpgradeData>> maybeWeaponUpgrade() const = 0;

  void fields(engine::FieldVisitor& v) override;
};

class DataForGameTypeVOX final : public DataForGameType {
 public:
  engine::Handle<Currency::CurrencyModule> _currencyModule;
  Cars::StageOptionCustomizationData _customizableCarData;
  Screens::Bindings::StageOptionKelmarItems _kelmarItems;
  bool _useFirstTimeExperience = false;
  bool _dailyCarRewardEnabled = false;
  StageOption<TemplateRef> _freeCoinsButton;
  TemplateRef _freeCoinsPopup;
  Experience::LevelUpModuleOption _levelUpModule;
  Weapons::StageOptionWeaponUpgradeData _weaponData;
  StageOption<TemplateRef> _shopButtonOpt;
  // The resource path of the build's promotion ("Promotions/Fair"); none without one.
  StageOption<std::string> _promotionResourcePath;

  Option<std::string> promotionResourcePath() const { return _promotionResourcePath.value(); }
  const engine::Handle<Currency::CurrencyModule>& currencyModule() const { return _currencyModule; }
  DailyCarRewardEnabled dailyCarRewardEnabled() const { return {_dailyCarRewardEnabled}; }
  Option<Screens::Bindings::KelmarItems> kelmarItems() const { return _kelmarItems.value(); }
  Option<TemplateRef> freeCoinsButton() const { return _freeCoinsButton.value(); }
  Option<TemplateRef> shopButtonOpt() const { return _shopButtonOpt.value(); }

  Option<Cars::CustomizationData> customizationData() const override { return _customizableCarData.value(); }
  bool useFirstTimeExperience() const override { return _useFirstTimeExperience; }
  // Always present, even when the template is not set.
  Option<TemplateRef> maybeFreeCoinsPopup() const override { return Option<TemplateRef>(_freeCoinsPopup); }
  Option<AssetRef> maybeLevelUpModule() const override {
    const auto m = _levelUpModule.value();
    return m.isSome() ? Option<AssetRef>(AssetRef(m.get())) : Option<AssetRef>();
  }
  Option<engine::Handle<Weapons::WeaponUpgradeData>> maybeWeaponUpgrade() const override {
    return _weaponData.value();
  }

  // What the self-check needs of one of the edition's worlds (read from its template by the caller).
  struct WorldFacts {
    std::string name;
    std::int32_t levels = 0;
    std::size_t extraLevels = 0;
  };
  // The edition's self-check, in this order: for each world, a level-up module whose experience lists are
  // shorter than the world's levels or bonus levels; weapon data beside a level-up module that is not the
  // brand one, or with so many weapon rewards that fewer than two weapons are left unlocked from the start.
  std::vector<std::string> onObjectValidate(const std::vector<WorldFacts>& worlds) const;

  void fields(engine::FieldVisitor& v) override;
};

// The resource asset the main scene points at: its only field names the edition data.
class DataForGameTypeReference final : public engine::DataAsset {
 public:
  engine::Handle<DataForGameType> data;
  void fields(engine::FieldVisitor& v) override { v.field("data", data); }
};

// Registers the edition data types with the engine's data registry (once; later calls do nothing).
void registerEditionDataTypes();

}  // namespace Assets::Code::GameType
