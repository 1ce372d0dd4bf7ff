#pragma once
// ScreensInitPartVOX: the screens part the game runs. On top of the common part it adds the edition's
// economy screens (lottery, shop, surprise-box offer, daily rewards, and where the edition has them car
// customisation and weapon upgrade) as additional screens, shows the daily reward screen before the world
// choice from the second session on, takes the lottery, shop, not-enough-coins and weapon-upgrade events,
// reports a detailed race start, and routes a chosen car through weapon upgrade and customisation to level
// select.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Assets/Code/Daily/DailyRewards.hpp"
#include "Assets/Code/Init/ScreensInitPart.hpp"
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

namespace ScreensPart {

// The lottery's and the daily rewards' own views, declared beside each screen.
using Daily::IDailyRewardsScreen;
using Screens::Lottery::ILotteryScreen;

// ShopScreen.Init: a visit opened on a tab.
class IShopScreen : public Screens::GameUsableScreen {
 public:
  enum class Tab : std::int32_t { Coins = 0, PremiumCurrency = 1 };
  virtual Screen visit(Tab tab) = 0;
};

// What a customisation visit ends with: the parts chosen, and whether the player goes on to play.
struct CustomizationResult {
  std::shared_ptr<const Cars::PartModelsForSingleCar> parts;
  bool goToPlay = false;
};

// CarCustomizationScreen.Init.RefreshInit: one visit for one car.
class ICustomizationVisit : public Screens::GameUsableScreen {
 public:
  virtual Obs<CustomizationResult> selectionCompleted() = 0;
};

// CarCustomizationScreen.Init: a visit for a car; none when the car has nothing to choose or the world has no
// customisation background.
class ICarCustomizationScreen : public Screens::GameUsableScreen {
 public:
  virtual bool isCustomizable(const Models::CarsSkinModel& car) = 0;
  virtual bool hasBackgroundData(const Models::WorldModel& world) = 0;
  virtual std::shared_ptr<ICustomizationVisit> visit(const CarPtr& car, const WorldPtr& world) = 0;
};

// WeaponUpgradeScreen.Init: a visit for a car whose play button runs `play`.
class IWeaponUpgradeScreen : public Screens::GameUsableScreen {
 public:
  virtual Screen visit(const CarPtr& car, Act<> play) = 0;
};

}  // namespace ScreensPart

class ScreensInitPartVOX : public ScreensInitPart {
 public:
  struct ScreensInitPartArgsVOX {
    ScreensInitPartArgs baseArgs;
    std::shared_ptr<Models::GameCoinsModel> coins;
    std::shared_ptr<Models::GameFreeBoxesModel> freeBoxes;
    std::shared_ptr<Models::DailyRewardsModel> dailyRewardsModel;
    // The lottery's box price (built in: 500).
    std::int32_t boxPrice = 500;
    Option<std::shared_ptr<ScreensPart::IShopDialog>> shopDialog;
    Option<std::shared_ptr<ScreensPart::ILevelUpModule>> levelUpModule;
    Fn<std::shared_ptr<ScreensPart::ILotteryScreen>> lotteryScreen;
    Fn<std::shared_ptr<ScreensPart::IShopScreen>> shopScreen;
    Fn<Screen> buyBoxScreen;
    Fn<std::shared_ptr<ScreensPart::IDailyRewardsScreen>> dailyRewards;
    Option<Fn<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>> customizationScreen;
    Option<Fn<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>> weaponUpgradeScreen;
    // Saves a car's chosen parts (CarsSkinModel.updateCar).
    Act<const ScreensPart::CarPtr&, const ScreensPart::CustomizationResult&> updateCar;
    // The guid text of the car's character part, when it has one.
    Fn<const Models::CarsSkinModel&, Option<std::string>> characterOf;

    // The menu's currency counters, shown or hidden per screen; the premium one and the experience bar
    // only where the edition has them.
    Act<bool> showCoinsCounter;
    Option<Act<bool>> showPremiumCounter;
    Option<Act<bool>> showExpBar;
    // Completed with the value that switches the counters' plus icons off (on the shop and daily reward).
    Option<std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<ScreensPart::Rx<bool>>>>
        disableCurrencyViewPlusIconPromise;
    // The voice-over module's sounds (each stops the one playing), when the edition has one.
    struct VoiceOver {
      float startSoundDelay = 0;  // seconds of game time
      Act<> startScreenSound, carScreenSound, levelScreenSound, levelSelectedSound;
    };
    Option<VoiceOver> voiceOver;

    // Its text as a record's ("ScreensInitPartArgsVOX(baseArgs: ..., coins: ..., ...)"), for logs. Text only:
    // the callables it holds have no equality.
    static constexpr std::string_view recordTypeName = "ScreensInitPartArgsVOX";
    static constexpr std::string_view recordFieldList =
        "baseArgs, coins, freeBoxes, dailyRewardsModel, boxPrice, shopDialog, levelUpModule, lotteryScreen, "
        "shopScreen, buyBoxScreen, dailyRewards, customizationScreen, weaponUpgradeScreen, updateCar, "
        "characterOf, showCoinsCounter, showPremiumCounter, showExpBar, disableCurrencyViewPlusIconPromise, "
        "voiceOver";
    auto recordFields() const {
      return std::tie(baseArgs, coins, freeBoxes, dailyRewardsModel, boxPrice, shopDialog, levelUpModule,
                      lotteryScreen, shopScreen, buyBoxScreen, dailyRewards, customizationScreen,
                      weaponUpgradeScreen, updateCar, characterOf, showCoinsCounter, showPremiumCounter,
                      showExpBar, disableCurrencyViewPlusIconPromise, voiceOver);
    }
    friend std::string toString(const ScreensInitPartArgsVOX& args) {
      return com::quillbeam::WrenLib::Functional::recordToString(args);
    }
    friend std::ostream& operator<<(std::ostream& out, const ScreensInitPartArgsVOX& args) {
      return out << toString(args);
    }
  };

  explicit ScreensInitPartVOX(ScreensInitPartArgsVOX args);
  ~ScreensInitPartVOX() override;

  void init(InitArgs initArgs) override;
  void screenChanged(const Screen& screen) override;
  Option<std::shared_ptr<ScreensPart::IShopDialog>> createShopDialog() override { return vox_.shopDialog; }
  Option<std::shared_ptr<ScreensPart::ILevelUpModule>> levelUpModule() override { return vox_.levelUpModule; }
  Option<Act<std::int32_t>> maybeCoinsModuleOpt() override;
  bool handleScreenEvent(const EventPtr& event) override;
  Screen onStartClickChangeScreen() override;
  void loadSelectedLevelNormal(bool restarted, const std::string& screenName,
                               bool firstTimeExperience) override;

  // Customisation for the car, or on to level select when there is nothing to customise.
  void startCustomizationScreen(const ScreensPart::CarPtr& car);
  void weaponUpgradeRoute(const ScreensPart::CarPtr& car);

  // The economy screens, each built on first use.
  struct Lazies;
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::ILotteryScreen>> lotteryScreen;
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IShopScreen>> shopScreen;
  ScreensBinding::Lazy<Screen> buyBoxScreen;
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IDailyRewardsScreen>> dailyRewards;
  Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>> customizationScreenOpt;
  Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>> weaponUpgradeScreenOpt;

 private:
  ScreensInitPartVOX(ScreensInitPartArgsVOX args, std::shared_ptr<Lazies> lazies);
  void notAvailable(const ScreensPart::CarPtr& car);
  void toLevelSelect();
  void openWeaponUpgrade(const ScreensPart::CarPtr& car);

  const ScreensInitPartArgsVOX vox_;
  com::quillbeam::WrenLib::Functional::DisposableTracker carSelectTracker_, countersTracker_,
      levelSoundTracker_;
  // The start screen's voice-over plays once per run.
  bool startSoundRequested_ = false;
  std::shared_ptr<bool> voiceAlive_ = std::make_shared<bool>(true);
};

}  // namespace Assets::Code::Init
