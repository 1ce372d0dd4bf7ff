#pragma once
// A headless engine with the null audio device recording what it mixes, fresh preferences, and every
// process-wide state of the sound module (settings, pool, counts, camera cache, position function) and
// of the library's scheduler reset around each test. Clips are constant levels, so the recorded output
// tells exactly which clip sounded on which frame.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace sounds_test {

namespace ms = Assets::modules::module_sounds;
constexpr int kRate = 48000;

inline void resetSoundState() {
  namespace W = com::quillbeam::WrenLib;
  W::Concurrent::ASync::resetForTests();
  ms::SoundInfo::resetForTests();
  ms::ContinuousSoundInfo::CameraFinder::resetForTests();
  ms::SoundEffectPlayerBase::volumeFromPosition() = &ms::SoundEffectPlayerBase::fullVolume;
}

class SoundsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace W = com::quillbeam::WrenLib;
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    ms::AudioSettings::resetForTests();
    W::Logger::Log::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    resetSoundState();
    eng_ = std::make_unique<engine::Engine>();
    audio_ = &eng_->addModule<engine::AudioModule>();
    device().setRecording(true);
  }
  void TearDown() override {
    eng_.reset();
    resetSoundState();
    // Exceptions escaping hooks are logged, not thrown: a test passes only with a clean log.
    if (!logProblemsExpected_) {
      for (const auto& r : log_.records())
        EXPECT_TRUE(r.kind == engine::LogKind::Log) << engine::toString(r.kind) << ": " << r.message;
    }
  }
  // For tests that provoke a logged problem on purpose.
  void expectLogProblems() { logProblemsExpected_ = true; }

  engine::Engine& eng() { return *eng_; }
  engine::NullAudioDevice& device() { return *audio_->nullDevice(); }
  double dspTime() const { return audio_->dspTime(); }

  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) eng_->tick(dt);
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
    const auto& r = audio_->nullDevice()->recorded();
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

  engine::LogCapture log_;

 private:
  bool logProblemsExpected_ = false;
  std::unique_ptr<engine::Engine> eng_;
  engine::AudioModule* audio_ = nullptr;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
  std::vector<std::unique_ptr<engine::Object>> assets_;
};

}  // namespace sounds_test
