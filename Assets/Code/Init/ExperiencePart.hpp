#pragma once
// The player's level and experience in the main edition: the edition's level-up module, built at start-up
// with its view over the menus (shown over the screens that ask for it), and the
// experience that each won level grants from the module's tables.

#include <memory>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"

namespace Assets::Code::Init {

// What a level-up module with gem and weapon rewards needs besides its tables.
struct RewardingLevelUpArgs {
  Currency::VirtualCurrencyModule::Init* gems = nullptr;
  Experience::TumbleLevelUpModule::Init::SelectedCar selectedCar;
  // How the chosen car looks in the weapon reward popup.
  Cars::CarMenuLooks looks;
};

class ExperiencePart final : public ScreensPart::ILevelUpModule {
 public:
  // None unless the edition names a level-up module. `coins` takes the coin rewards of a module that has
  // them; a module with gem and weapon rewards needs the edition's gems and weapons (without them it only
  // counts the experience, and says so).
  static std::shared_ptr<ExperiencePart> create(const GameType::DataForGameType* edition,
                                                engine::Transform& parent,
                                                Models::CurrencyModel* coins = nullptr,
                                                RewardingLevelUpArgs rewarding = {});
  ~ExperiencePart() override;

  Experience::LevelUpModule::Init& module() { return *module_; }
  // The module with gem and weapon rewards, where the edition has one.
  Experience::TumbleLevelUpModule::Init* rewardingModule() const {
    return dynamic_cast<Experience::TumbleLevelUpModule::Init*>(module_.get());
  }
  void show(bool shown);
  // A won normal level grants its place's experience; a lost one, or a bonus level, nothing.
  void levelFinished(const ScreensPart::LevelChoice& level, const Models::LevelCompletedVoxData& data);

 private:
  ExperiencePart() = default;
  engine::Handle<engine::SceneObject> corner_;
  std::shared_ptr<Weapons::WeaponUpgradeData::Init> weapons_;  // outlives the module, which reads it
  std::unique_ptr<Experience::LevelUpModule::Init> module_;
};

}  // namespace Assets::Code::Init
