#pragma once
// CoinsPart: the player's coins for the run, where the edition has an economy asset: the stored coins model,
// the coin module over the edition's coins settings (the menu's counter, built on first use, and the gain
// animation) and the in-level coin settings the play screen reads. Made once by the screens part; lives as
// long as it. An edition without an economy asset has none of it.

#include <memory>

#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Init {

class CoinsPart {
 public:
  // None when the edition is not one with an economy asset. `viewParent` takes the menu's counter (placed in
  // its bottom right corner), `transferParent` the gain animation.
  static std::unique_ptr<CoinsPart> create(const GameType::DataForGameType* edition,
                                           engine::Transform& viewParent, engine::Transform& transferParent);
  ~CoinsPart();
  CoinsPart(const CoinsPart&) = delete;
  CoinsPart& operator=(const CoinsPart&) = delete;

  Models::GameCoinsModel& model() { return *model_; }
  const std::shared_ptr<Models::GameCoinsModel>& modelPtr() const { return model_; }
  Currency::VirtualCurrencyModule::Init& module() { return *module_; }
  const Currency::LevelCoinsData& levelCoinsData() const { return levelCoinsData_; }
  // What the result screens take of the module.
  Screens::Forwarded::CurrencyView resultView() const;
  // The player's gems and their in-level counter settings, where the economy has them (else none).
  Currency::VirtualCurrencyModule::Init* premiumModule() const { return premiumModule_.get(); }
  const com::quillbeam::WrenLib::Functional::Option<Currency::LevelPremiumCurrencyData>& levelPremiumData()
      const {
    return levelPremiumData_;
  }
  // Shows or hides the menu's counter (it is built on the first call).
  void showCounter(bool show);
  // The same for the gem counter, where the economy has gems.
  void showPremiumCounter(bool show);

 private:
  CoinsPart() = default;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
  std::shared_ptr<Models::GameCoinsModel> model_;
  std::unique_ptr<Currency::VirtualCurrencyModule::Init> module_;
  Currency::LevelCoinsData levelCoinsData_;
  std::unique_ptr<Models::PremiumCurrencyModel> premiumModel_;
  std::unique_ptr<Currency::VirtualCurrencyModule::Init> premiumModule_;
  com::quillbeam::WrenLib::Functional::Option<Currency::LevelPremiumCurrencyData> levelPremiumData_;
};

}  // namespace Assets::Code::Init
