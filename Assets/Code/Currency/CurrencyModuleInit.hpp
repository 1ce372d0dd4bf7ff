#pragma once

// The run-time currency module: ties one currency model to its counter (built on first use), its gain
// animation (built on first use), a pool of flying icons and, in developer builds, two debug-console
// commands that add or remove 2500. Built once at start-up and shared for the whole run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/Currency/CurrencyTransferBinding.hpp"
#include "Assets/Code/Currency/GameCurrencyView.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Currency {

class VirtualCurrencyModule::Init {
 public:
  using ViewPtr = std::shared_ptr<GameCurrencyView::Init>;
  using TransferPtr = std::shared_ptr<CurrencyTransferBinding::Init>;
  static constexpr std::int32_t debugAmount = 2500;

  // `developerConsolePages`: whether the add and remove commands are offered (developer builds only,
  // since the console opens from a hidden touch sequence in any build).
  Init(const VirtualCurrencyModule& backing, engine::Transform& viewParent,
       engine::Transform& transferBindingParent,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> showPlusIcon,
       Models::CurrencyModel& currencyModel, std::string currencyName, bool developerConsolePages = false,
       CoinFlight flight = straightCoinFlight());
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // The coins module ("Coins") and the gems module ("Premium").
  static std::unique_ptr<Init> coins(
      const VirtualCoinsModule& backing, engine::Transform& viewParent,
      engine::Transform& transferBindingParent,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> showPlusIcon,
      Models::GameCoinsModel& coinsModel, bool developerConsolePages = false);
  static std::unique_ptr<Init> premium(
      const VirtualPremiumCurrencyModule& backing, engine::Transform& viewParent,
      engine::Transform& transferBindingParent,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> showPlusIcon,
      Models::PremiumCurrencyModel& premiumCurrencyModel, bool developerConsolePages = false);

  const VirtualCurrencyModule backing;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> showPlusIcon;
  const std::shared_ptr<com::quillbeam::WrenLib::Functional::LazyVal<ViewPtr>> view;
  const std::shared_ptr<IconPool> pool;
  const std::shared_ptr<com::quillbeam::WrenLib::Functional::LazyVal<TransferPtr>> transferBinding;
  const std::shared_ptr<engine::Sprite> currencySprite;
  Models::CurrencyModel& model;

  engine::Handle<::Assets::modules::module_sounds::SoundInfo> collectSound() const {
    return backing._collectSound;
  }

  // What the console commands run: the amount they computed (before the model clamps it at 0).
  std::int32_t addDebugAmount();
  std::int32_t removeDebugAmount();

 private:
  std::optional<std::uint64_t> onShowToken_;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> commands;
};

}  // namespace Assets::Code::Currency
