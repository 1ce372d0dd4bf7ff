#pragma once

// LevelUpModule: the edition's level-up asset (the experience tables and the experience view
// template). `Init` is the live module: the player level and the experience toward the next level,
// stored at once on a gain, while the view follows shown values that a queue of animations moves, one
// gain after another (bar filling, badge popping at each level-up, bar refilling).

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Assets/Code/Experience/ExperienceBinding.hpp"
#include "Assets/Code/Experience/ExperienceModule.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Experience {

// A data asset ("LevelUpModule"); the edition names it as its level-up module.
class LevelUpModule : public engine::DataAsset {
 public:
  ExperienceModule _experienceModule;
  // The experience view: a template whose root holds an ExperienceBinding.
  engine::Handle<engine::Template> _experienceBinding;

  const ExperienceModule& experienceModule() const { return _experienceModule; }

  void fields(engine::FieldVisitor& v) override {
    v.field("_experienceModule", _experienceModule);
    v.field("_experienceBinding", _experienceBinding);
  }

  class Init;
};

// An edition's level-up module, when it has one (a brand module is one too).
class LevelUpModuleOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<LevelUpModule>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<LevelUpModule>>;

 public:
  using Base::Base;
};

class LevelUpModule::Init : public ::IDisposable {
 public:
  static constexpr float CROWN_SCALE = 1.5f;

  // `developerConsolePages` adds the level and experience cheats to the debug console; off in release.
  Init(const LevelUpModule& backing, engine::Transform& bindingParent, bool developerConsolePages = false,
       Models::Storage storage = Models::StoredValues::player());
  ~Init() override;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  const ExperienceModule& expModule() const { return backing._experienceModule; }
  // The 1-based level the player sees.
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> playerLevelView;

  void addExperience(std::uint32_t exp);
  bool animationRunning() const { return animRunning; }
  std::size_t queuedAnimations() const { return animQueue.size(); }
  void Dispose() override;

 protected:
  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  const std::shared_ptr<Models::CurrencyModel> experienceModel;
  const std::shared_ptr<Models::CurrencyModel> playerLevelModel;
  std::unique_ptr<ExperienceBinding::Init> expBindingInit;

 private:
  using ManagerPtr = std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>;
  using ElementPtr = std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement>;

  std::optional<std::int32_t> thresholdAt(std::int32_t level) const;
  std::optional<std::int32_t> expForNextLevel() const { return thresholdAt(playerLevelModel->savedValue()); }
  std::optional<std::int32_t> expForNextLevelView() const {
    return thresholdAt(playerLevelModel->viewValue());
  }
  ElementPtr tweenExp(float from, float to, float duration) const;
  // Appends the badge pop that shows `level`.
  void tweenLevel(com::quillbeam::WrenLib::Tween::fun_tween::TweenTimeline::Builder& b,
                  std::int32_t level) const;
  void animateRecursive();

  const LevelUpModule& backing;
  std::deque<ManagerPtr> animQueue;
  ManagerPtr current;
  bool animRunning = false;
  std::optional<com::quillbeam::WrenLib::Components::DebugConsole::DConsole::OnShowToken> onShowToken_;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> commands;
};

}  // namespace Assets::Code::Experience
