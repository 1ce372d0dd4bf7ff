// AE_LevelEvent: the base of the level events; "level" (the level key: "{scene prefix} Level {n}", or
// "extra-level-{guid}" for a bonus level) comes first.
//   AE_LevelStarted ("level_started"): a level load was accepted and started.
//   AE_LevelFinished ("level_finished"): the world model recorded a run's result. "won": "True"/"False";
//   "average_fps": the run's frame rate in the shortest text that reads back; "tries_until_first_completion"
//   only when given (the first won run of a level).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

class AE_LevelEvent : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  const std::string levelLabel;

  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    p->add("level", levelLabel);
    addParams(*p);
    return p;
  }

 protected:
  explicit AE_LevelEvent(std::string levelLabel) : levelLabel(std::move(levelLabel)) {}
  virtual void addParams(com::quillbeam::WrenGame::Analytics::ParamMap&) const {}
};

class AE_LevelStarted final : public AE_LevelEvent {
 public:
  explicit AE_LevelStarted(std::string levelLabel) : AE_LevelEvent(std::move(levelLabel)) {}
  std::string eventName() const override { return "level_started"; }
};

class AE_LevelFinished final : public AE_LevelEvent {
 public:
  AE_LevelFinished(std::string levelLabel, bool won, float averageFPS,
                   com::quillbeam::WrenLib::Functional::Option<std::uint32_t> triesUntilFirstCompletion)
      : AE_LevelEvent(std::move(levelLabel)),
        won(won),
        averageFPS(averageFPS),
        triesUntilFirstCompletion(triesUntilFirstCompletion) {}

  const bool won;
  const float averageFPS;
  const com::quillbeam::WrenLib::Functional::Option<std::uint32_t> triesUntilFirstCompletion;

  std::string eventName() const override { return "level_finished"; }

 protected:
  void addParams(com::quillbeam::WrenGame::Analytics::ParamMap& params) const override {
    namespace F = com::quillbeam::WrenLib::Functional;
    params.add("won", F::text(won));
    params.add("average_fps", F::text(averageFPS));
    if (triesUntilFirstCompletion.isSome())
      params.add("tries_until_first_completion", F::text(triesUntilFirstCompletion.unsafeGetValue()));
  }
};

}  // namespace Assets::Code::Init
