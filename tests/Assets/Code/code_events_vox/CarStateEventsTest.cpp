// Sound, auto-movement and car-state code events, against a double of the level run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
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
#include "tests/support/FakeLevelRun.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace Assets::modules::code_events_vox;
namespace Cars = Assets::Code::Cars;
namespace F = com::quillbeam::WrenLib::Functional;
namespace ms = Assets::modules::module_sounds;

// The fixture starts a headless engine with the scene "Level" and audio on. The run double is only
// a member here: it takes no part until a test calls run.install(), so the same fixture serves the
// tests with and without a run.
class CarStateEventsTest : public wren_test::HeadlessEngineTest {
 protected:
  CarStateEventsTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withScene("Level").withAudio()) {
    registerCodeEventsVoxTypes();
    // Preferences live in memory for these tests, so nothing is read from or left in stored
    // settings.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The volume hook is shared by all sound players. With fullVolume a sound's loudness does not
    // depend on where its object stands.
    ms::SoundEffectPlayerBase::volumeFromPosition() = &ms::SoundEffectPlayerBase::fullVolume;
  }
  // The play screen is static state that outlives a test. The destructor body runs before the
  // members are destroyed, so the screen is reset while the run double still exists.
  ~CarStateEventsTest() override { Assets::Code::Screens::PlayScreen::resetForTests(); }
  template <class E>
  E& event() {
    // Each call makes a new object, so two events of one test never share a component.
    return eng().createObject("event").addComponent<E>();
  }
  levelrun_test::FakeLevelRun run;
};

TEST_F(CarStateEventsTest, WithoutARunNothingHappens) {
  // No run installed and no play screen: every run event is a quiet no-op.
  event<CodeEventSetAutoMovement>().onEvent();
  event<CodeEventSetCarAudioActive>().onEvent();
  event<CodeEventSetCarShakeSoundActive>().onEvent();
  auto& anim = event<CodeEventCarRigAnimation>();
  // The list gets one entry, so the event has something to apply and must cope with the missing
  // run itself.
  anim._animationChanges = {{Cars::CarRigObjectType::Character2, {}}};
  anim.onEvent();
  event<Assets::modules::code_events::Events::CameraRotationOffsetOverTime>().onEvent();
  // The log must be empty altogether: a warning would fail the test as much as an error.
  EXPECT_TRUE(log_.records().empty());
}

TEST_F(CarStateEventsTest, RunEventsPassTheirSettingsToTheRun) {
  namespace LR = Assets::Code::LevelRun;
  run.install();
  auto& automove = event<CodeEventSetAutoMovement>();
  automove.autoMovement = LR::AutoMovement::FullSpeed;
  automove.turnOffGoButton = true;
  automove.turnOffActions = true;
  automove.onEvent();
  // Its active flag is left at the default, which reaches the run as the single false in
  // impactSounds below.
  event<CodeEventSetCarShakeSoundActive>().onEvent();
  auto& turn = event<Assets::modules::code_events::Events::CameraRotationOffsetOverTime>();
  turn.rotation = {0, 0, 15};
  turn.duration = 2;
  turn.easeType = com::quillbeam::WrenLib::Tween::fun_tween::SimpleSerializedEase::QuadIn;
  turn.onEvent();
  using BS = LR::ButtonState;
  ASSERT_EQ(run.controlCalls.size(), 1u);
  // The two switches set to true come out as Disabled. The tilt buttons were not turned off, so
  // they stay Enabled.
  EXPECT_EQ(run.controlCalls[0],
            (levelrun_test::FakeLevelRun::Controls{BS::Disabled, BS::Enabled, BS::Disabled,
                                                   LR::HealthBindingState::SameAsGoButton}));
  EXPECT_EQ(run.autoMovements, std::vector<LR::AutoMovement>{LR::AutoMovement::FullSpeed});
  EXPECT_EQ(run.impactSounds, std::vector<bool>{false});
  ASSERT_EQ(run.turns.size(), 1u);
  EXPECT_EQ(run.turns[0].rotation.z, 15);
  EXPECT_EQ(run.turns[0].duration, 2);
}

TEST_F(CarStateEventsTest, CarEventsWithoutAPlayerCarDoNothing) {
  // The run is installed but has no car. That is a different case from having no run at all, and
  // both car events must accept it.
  run.install();
  auto& audio = event<CodeEventSetCarAudioActive>();
  audio.active = true;
  audio.onEvent();
  auto& anim = event<CodeEventCarRigAnimation>();
  anim._animationChanges = {{Cars::CarRigObjectType::Character1, {Cars::CarAnimationType::Jump, 1.5f, 2}}};
  anim.onEvent();
  // Only errors are counted here, so a warning about the missing car would not fail the test.
  EXPECT_EQ(log_.count(engine::LogKind::Error), 0u);
}

TEST_F(CarStateEventsTest, DataNamesEventsAndDropsARepeatedRiderKey) {
  // The list holds Character2 twice with different animations, so the checks below can tell which
  // entry survives. The optional volume is written as a flag and a value.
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
  // The repeated key must not stop the object from being built: the error goes to the log, and the
  // instance is still returned with its other components filled.
  engine::SceneObject* o = t.instantiate(*eng().scenes().activeScene(), nullptr, report);
  ASSERT_NE(o, nullptr) << report.text();
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "the rig object Character2 appears twice"));
  EXPECT_EQ(o->getComponent<CodeEventSetAutoMovement>()->autoMovement,
            Assets::Code::LevelRun::AutoMovement::Disabled);
  const auto& changes = o->getComponent<CodeEventCarRigAnimation>()->_animationChanges;
  // The first entry wins: Kick with 3 repeats stays, and the later Idle is dropped.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].value._animType, Cars::CarAnimationType::Kick);
  EXPECT_EQ(changes[0].value._times, 3u);
  EXPECT_TRUE(o->getComponent<CodeEventPlaySound>()->keepPlayingBetweenScenes);
  // 0.25 has an exact binary form, so comparing the floats with EXPECT_EQ is sound.
  EXPECT_EQ(o->getComponent<CodeEventStartContinuousSound>()->volume.value().get(), 0.25f);
}

TEST_F(CarStateEventsTest, PlayedSoundStopsWithTheEventsSceneUnlessKeptBetweenScenes) {
  // 48000 * 5 samples on one channel at 48000 per second last 5 seconds. The test runs four frames
  // of 0.02 s, so a source that has stopped was stopped by the unload and not by the clip's end.
  auto clip = engine::AudioClip::create("tone", std::vector<float>(48000 * 5, 0.5f), 1, 48000);
  auto sound = std::make_unique<ms::SoundInfo>();
  sound->setName("sound");
  sound->clips.emplace_back(clip.get());
  auto& other = eng().scenes().createScene("Props");
  // Counts over the loaded scenes at the moment of the call, so it can be used before and after
  // the unload.
  auto playingSources = [&] {
    int n = 0;
    for (auto* s : eng().scenes().findComponentsOfType<engine::AudioSource>(true))
      if (s->isPlaying()) ++n;
    return n;
  };
  // Both speakers stand in "Props" and differ only in the flag. Unloading that scene removes both
  // event objects, so the count going from 2 to 1 comes from the flag alone.
  for (bool keep : {false, true}) {
    auto& o = other.createObject("speaker");
    auto& play = o.addComponent<CodeEventPlaySound>();
    // The event gets a handle to the sound info, which stays owned by this test's local pointer.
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
