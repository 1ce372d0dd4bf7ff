#pragma once

// CurrencyModule: the edition's economy asset: the coins module and the optional premium currency
// module (icon, counter, gain animation, collect sound), the templates of the economy screens, and
// the in-level currency settings. Editor data; the run-time modules are built from it at start-up.
//
// Templates are references to template files ({"asset": "..."}); the screens they hold are built by
// the screens that use them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Currency {

using TemplateRef = engine::Handle<engine::Template>;

// One currency's presentation (a plain record inside the economy asset).
struct VirtualCurrencyModule {
  class Init;  // the run-time module (CurrencyModuleInit.hpp)

  engine::Handle<engine::Sprite> _currencySprite;
  TemplateRef _currencyView;                                                  // the counter widget
  TemplateRef _currencyTransferBindingPrefab;                                 // the gain animation
  engine::Handle<::Assets::modules::module_sounds::SoundInfo> _collectSound;  // an icon arrives

  void fields(engine::FieldVisitor& v) {
    v.field("_currencySprite", _currencySprite);
    v.field("_currencyView", _currencyView);
    v.field("_currencyTransferBindingPrefab", _currencyTransferBindingPrefab);
    v.field("_collectSound", _collectSound);
  }
};
struct VirtualCoinsModule final : VirtualCurrencyModule {};
struct VirtualPremiumCurrencyModule final : VirtualCurrencyModule {};

// The in-level counter of a currency.
struct LevelCurrencyData {
  TemplateRef _currencyCounterPrefab;
  void fields(engine::FieldVisitor& v) { v.field("_currencyCounterPrefab", _currencyCounterPrefab); }
};

struct LevelCoinsData final : LevelCurrencyData {
  enum class CoinsCollectOptions : std::uint8_t {
    CollectedForLevelReward = 0,
    InstantlyAddedToPlayerCoins = 1
  };
  enum class CoinsCounterOptions : std::uint8_t { ShowAllPlayersCoins = 0, ShowCoinsCollectedInLevel = 1 };

  TemplateRef _coinCollectedAnimationPrefab;  // the "+N" animation
  bool _alwaysShowCoinsCounter = false;       // from the level's start, not only after the first coin
  bool _giveCoinsOnLevelLost = false;
  CoinsCollectOptions _coinsCollectOptions = CoinsCollectOptions::InstantlyAddedToPlayerCoins;
  CoinsCounterOptions _coinsCounterOptions = CoinsCounterOptions::ShowCoinsCollectedInLevel;

  void fields(engine::FieldVisitor& v);
};

struct LevelPremiumCurrencyData final : LevelCurrencyData {};
// The economy asset's optional premium-currency counter settings, as the editor stores them.
using LevelPremiumCurrencyDataOpt =
    com::quillbeam::WrenLib::stage_serialization::StageOption<LevelPremiumCurrencyData>;

class CurrencyModule final : public engine::DataAsset {
 public:
  TemplateRef _lotteryScreen;
  TemplateRef _lotteryButton;
  TemplateRef _buyBoxScreen;
  TemplateRef _dailyRewards;
  TemplateRef _shopScreen;
  TemplateRef _shopDialog;
  VirtualCoinsModule _coinsModule;
  com::quillbeam::WrenLib::stage_serialization::StageOption<VirtualPremiumCurrencyModule>
      _premiumCurrencyModuleOpt;
  LevelCoinsData _levelCoinsData;
  LevelPremiumCurrencyDataOpt _levelPremiumCurrencyDataOpt;

  const VirtualCoinsModule& coinsModule() const { return _coinsModule; }
  com::quillbeam::WrenLib::Functional::Option<VirtualPremiumCurrencyModule> premiumCurrencyModuleOpt() const {
    return _premiumCurrencyModuleOpt.value();
  }
  const LevelCoinsData& levelCoinsData() const { return _levelCoinsData; }
  com::quillbeam::WrenLib::Functional::Option<LevelPremiumCurrencyData> levelPremiumCurrencyDataOpt() const {
    return _levelPremiumCurrencyDataOpt.value();
  }

  void fields(engine::FieldVisitor& v) override;
  // The asset's self-check for editor tooling: messages for rules that valid data breaks.
  std::vector<std::string> onObjectValidate() const;
  // Registers the asset type with the engine's data registry (once; later calls do nothing).
  static void registerType();
};

std::span<const engine::EnumEntry> enumEntries(LevelCoinsData::CoinsCollectOptions);
std::span<const engine::EnumEntry> enumEntries(LevelCoinsData::CoinsCounterOptions);

}  // namespace Assets::Code::Currency
