// Sound, auto-movement and car-state code events, against a double of the level run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Code/code_events_vox/CarRunAccess.hpp"
#include "Assets/Code/code_events_vox/CarStateEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace Assets::modules::code_events_vox;
namespace Cars = Assets::Code::Cars;
namespace F = com::quillbeam::WrenLib::Functional;
namespace ms = Assets::modules::module_sounds;

struct FakeCarRun final : ICarRun {
  std::vector<std::string> calls;
  bool hasPlayerCar = true;
  // The rider object types some binding can play.
  std::vector<Cars::CarRigObjectType> playable{Cars::CarRigObjectType::Character1};

  void setAutoMovement(AutoMovement m) override {
    calls.push_back("auto " + std::to_string(static_cast<int>(m)));
  }
  void setControlsActive(bool g, bool t, bool a) override {
    calls.push_back("controls " + std::to_string(g) + std::to_string(t) + std::to_string(a));
  }
  void setShakeSoundEnabled(bool on) override { calls.push_back("shake " + std::to_string(on)); }
  void setRotationOffset(engine::Vector3 r, float d,
                         const com::quillbeam::WrenLib::Tween::fun_tween::Ease& ease) override {
    calls.push_back("rotate " + std::to_string(static_cast<int>(r.z)) + " in " +
                    std::to_string(static_cast<int>(d)) + " half-way " + std::to_string(ease(0.5f)));
  }
  void setCarAudioActive(bool on) override { calls.push_back("audio " + std::to_string(on)); }
  F::Option<bool> tryApplyCarAnimation(Cars::CarAnimationType a, Cars::CarRigObjectType t, float s,
                                       std::uint32_t n) override {
    if (!hasPlayerCar) return {};
    calls.push_back("anim " + std::to_string(static_cast<int>(a)) + "@" +
                    std::to_string(static_cast<int>(t)) + " x" + std::to_string(n) + " s" +
                    std::to_string(s));
    for (auto p : playable)
      if (p == t) return F::Option<bool>(true);
    return F::Option<bool>(false);
  }
};

class CarStateEventsTest : public wren_test::HeadlessEngineTest {
 protected:
  CarStateEventsTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withScene("Level").withAudio()) {
    registerCodeEventsVoxTypes();
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    ms::SoundEffectPlayerBase::volumeFromPosition() = &ms::SoundEffectPlayerBase::fullVolume;
  }
  ~CarStateEventsTest() override { CarRunAccess::resetForTests(); }
  template <class E>
  E& event() {
    return eng().createObject("event").addComponent<E>();
  }
  FakeCarRun run;
};

TEST_F(CarStateEventsTest, WithoutARunNothingHappens) {
  // No run installed and no play screen: every run event is a quiet no-op.
  event<CodeEventSetAutoMovement>().onEvent();
  event<CodeEventSetCarAudioActive>().onEvent();
  event<CodeEventSetCarShakeSoundActive>().onEvent();
  auto& anim = event<CodeEventCarRigAnimation>();
  anim._animationChanges = {{Cars::CarRigObjectType::Character2, {}}};
  anim.onEvent();
  event<Assets::modules::code_events::Events::CameraRotationOffsetOverTime>().onEvent();
  EXPECT_TRUE(log_.records().empty());
}

TEST_F(CarStateEventsTest, RunEventsPassTheirSettingsInOrder) {
  CarRunAccess::installForTests(&run);
  auto& automove = event<CodeEventSetAutoMovement>();
  automove.autoMovement = ICarRun::AutoMovement::FullSpeed;
  automove.turnOffGoButton = true;
  automove.turnOffActions = true;
  automove.onEvent();
  auto& audio = event<CodeEventSetCarAudioActive>();
  audio.active = true;
  audio.onEvent();
  event<CodeEventSetCarShakeSoundActive>().onEvent();
  auto& turn = event<Assets::modules::code_events::Events::CameraRotationOffsetOverTime>();
  turn.rotation = {0, 0, 15};
  turn.duration = 2;
  turn.easeType = com::quillbeam::WrenLib::Tween::fun_tween::SimpleSerializedEase::QuadIn;
  turn.onEvent();
  const std::vector<std::string> expected = {"controls 010", "auto 1", "audio 1", "shake 0",
                                             "rotate 15 in 2 half-way 0.250000"};
  EXPECT_EQ(run.calls, expected);
}

TEST_F(CarStateEventsTest, RiderAnimationsLogEachRequestNoBindingPlays) {
  CarRunAccess::installForTests(&run);
  auto& anim = event<CodeEventCarRigAnimation>();
  anim._animationChanges = {{Cars::CarRigObjectType::Character1, {Cars::CarAnimationType::Jump, 1.5f, 2}},
                            {Cars::CarRigObjectType::Character2, {Cars::CarAnimationType::Dance, 1, 1}},
                            {Cars::CarRigObjectType::Character3, {Cars::CarAnimationType::Cry, 1, 1}}};
  anim.onEvent();
  ASSERT_EQ(run.calls.size(), 3u);
  EXPECT_EQ(run.calls[0], "anim 3@0 x2 s1.500000");
  EXPECT_EQ(log_.count(engine::LogKind::Error), 2u);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error, "Animation [Dance] not found for rig object [Character2]."));
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error, "Animation [Cry] not found for rig object [Character3]."));

  // A car without player parts: nothing asked, nothing logged.
  run.hasPlayerCar = false;
  run.calls.clear();
  anim.onEvent();
  EXPECT_TRUE(run.calls.empty());
  EXPECT_EQ(log_.count(engine::LogKind::Error), 2u);
}

TEST_F(CarStateEventsTest, DataNamesEventsAndDropsARepeatedRiderKey) {
  const auto root = nlohmann::json::parse(R"({
    "id": 1, "name": "Scripts",
    "components": [
      {"type": "CodeEventSetAutoMovement", "autoMovement": "Disabled", "turnOffTiltButtons": true},
      {"type": "CodeEventCarRigAnimation", "_animationChanges": [
        {"key": "Character2", "value": {"_animType": "Kick", "_timeScale": 2, "_times": 3}},
        {"key": "Character2", "value": {"_animType": "Idle"}}]},
      {"type": "CodeEventPlaySound", "volume": 0.5, "keepPlayingBetweenScenes": true},
      {"type": "CodeEventStartContinuousSound", "volume": {"_isSome": true, "_value": 0.25}},
      {"type": "CodeEventStopContinuousSound"},
      {"type": "CodeEventSetCarAudioActive", "active": true},
      {"type": "CodeEventSetCarShakeSoundActive", "active": true}
    ]
  })");
  engine::Template t("Scripts", "test", root);
  engine::DataReport report;
  engine::SceneObject* o = t.instantiate(*eng().scenes().activeScene(), nullptr, report);
  ASSERT_NE(o, nullptr) << report.text();
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "the rig object Character2 appears twice"));
  EXPECT_EQ(o->getComponent<CodeEventSetAutoMovement>()->autoMovement, ICarRun::AutoMovement::Disabled);
  const auto& changes = o->getComponent<CodeEventCarRigAnimation>()->_animationChanges;
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].value._animType, Cars::CarAnimationType::Kick);
  EXPECT_EQ(changes[0].value._times, 3u);
  EXPECT_TRUE(o->getComponent<CodeEventPlaySound>()->keepPlayingBetweenScenes);
  EXPECT_EQ(o->getComponent<CodeEventStartContinuousSound>()->volume.value().get(), 0.25f);
}

TEST_F(CarStateEventsTest, PlayedSoundStopsWithTheEventsSceneUnlessKeptBetweenScenes) {
  auto clip = engine::AudioClip::create("tone", std::vector<float>(48000 * 5, 0.5f), 1, 48000);
  auto sound = std::make_unique<ms::SoundInfo>();
  sound->setName("sound");
  sound->clips.emplace_back(clip.get());
  auto& other = eng().scenes().createScene("Props");
  auto playingSources = [&] {
    int n = 0;
    for (auto* s : eng().scenes().findComponentsOfType<engine::AudioSource>(true))
      if (s->isPlaying()) ++n;
    return n;
  };
  for (bool keep : {false, true}) {
    auto& o = other.createObject("speaker");
    auto& play = o.addComponent<CodeEventPlaySound>();
    play.sound = engine::Handle<ms::SoundInfo>(sound.get());
    play.keepPlayingBetweenScenes = keep;
    play.onEvent();
  }
  frames(2, 0.02f);
  EXPECT_EQ(playingSources(), 2);
  eng().scenes().unloadScene(other);  // not the active scene: only the sound tied to it stops
  frames(2, 0.02f);
  EXPECT_EQ(playingSources(), 1);
}

}  // namespace
