#pragma once
// The player's level and experience in the main edition: the edition's level-up module, built at start-up
// with its view over the menus (shown over the screens that ask for it), and the
// experience that each won level grants from the module's tables.

#include <memory>

#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"

namespace Assets::Code::Init {

class ExperiencePart final : public ScreensPart::ILevelUpModule {
 public:
  // None unless the edition names a level-up module of the main kind. `coins` takes the coin rewards of a
  // module that has them.
  static std::shared_ptr<ExperiencePart> create(const GameType::DataForGameType* edition,
                                                engine::Transform& parent,
                                                Models::CurrencyModel* coins = nullptr);
  ~ExperiencePart() override;

  Experience::LevelUpModule::Init& module() { return *module_; }
  void show(bool shown);
  // A won normal level grants its place's experience; a lost one, or a bonus level, nothing.
  void levelFinished(const ScreensPart::LevelChoice& level, const Models::LevelCompletedVoxData& data);

 private:
  ExperiencePart() = default;
  engine::Handle<engine::SceneObject> corner_;
  std::unique_ptr<Experience::LevelUpModule::Init> module_;
};

}  // namespace Assets::Code::Init
