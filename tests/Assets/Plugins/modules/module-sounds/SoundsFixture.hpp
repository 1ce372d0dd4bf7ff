#pragma once
// The headless engine fixture with the null audio device recording what it mixes, fresh preferences, and
// the sound position function back to full volume. Clips are constant levels, so the recorded output tells
// exactly which clip sounded on which frame.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace sounds_test {

namespace ms = Assets::modules::module_sounds;
constexpr int kRate = 48000;

class SoundsFixture : public wren_test::HeadlessEngineTest {
 protected:
  SoundsFixture() : HeadlessEngineTest(wren_test::HeadlessOptions().withAudio()) {}
  void SetUp() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The settings keep what they read from the store: read them from this test's fresh one.
    ms::AudioSettings::resetForTests();
    ms::SoundEffectPlayerBase::volumeFromPosition() = &ms::SoundEffectPlayerBase::fullVolume;
    device().setRecording(true);
  }
  void TearDown() override {
    engine_.reset();  // before the check: what the engine's end logs counts too
    ms::SoundEffectPlayerBase::volumeFromPosition() = &ms::SoundEffectPlayerBase::fullVolume;
    // Exceptions escaping hooks are logged, not thrown: a test passes only with a clean log.
    if (!logProblemsExpected_) {
      for (const auto& r : log_.records())
        EXPECT_TRUE(r.kind == engine::LogKind::Log) << engine::toString(r.kind) << ": " << r.message;
    }
  }
  // For tests that provoke a logged problem on purpose.
  void expectLogProblems() { logProblemsExpected_ = true; }

  engine::NullAudioDevice& device() { return *audio->nullDevice(); }
  double dspTime() const { return audio->dspTime(); }

  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine_->tick(dt);
  }

  // A mono clip of `seconds` at the output rate, every sample `level`.
  engine::AudioClip& clip(double seconds, float level = 0.5f) {
    clips_.push_back(engine::AudioClip::create(
        "tone", std::vector<float>(static_cast<std::size_t>(seconds * kRate), level), 1, kRate));
    return *clips_.back();
  }

  template <class T>
  T& asset(std::string name = "asset") {
    auto a = std::make_unique<T>();
    a->setName(std::move(name));
    T& ref = *a;
    assets_.push_back(std::move(a));
    return ref;
  }

  ms::SoundInfo& sound(std::vector<engine::AudioClip*> cs, ms::AudioType type = ms::AudioType::Sound) {
    auto& s = asset<ms::SoundInfo>("sound");
    for (auto* c : cs) s.clips.emplace_back(c);
    s._type = type;
    return s;
  }

  // Left channel of the recorded output, one value per frame.
  std::vector<float> recordedMono() const {
    const auto& r = audio->nullDevice()->recorded();
    std::vector<float> out(r.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = r[2 * i];
    return out;
  }

  // The recorded output as runs of equal level: (level, frame count), oldest first.
  std::vector<std::pair<float, long>> runs() const {
    std::vector<std::pair<float, long>> out;
    for (float v : recordedMono()) {
      if (!out.empty() && std::abs(out.back().first - v) < 1e-6f)
        ++out.back().second;
      else
        out.emplace_back(v, 1);
    }
    return out;
  }

 private:
  bool logProblemsExpected_ = false;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
  std::vector<std::unique_ptr<engine::Object>> assets_;
};

}  // namespace sounds_test
