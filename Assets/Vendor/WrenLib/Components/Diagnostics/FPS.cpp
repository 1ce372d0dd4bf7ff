/*
 * Measures the frame rate with two routines over one shared State: Sampler adds to the sum and
 * Calculator averages and clears it. The static pointer in state() owns the State and the routines
 * hold it weakly, so a reset makes each of them end at its next step.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/FPS.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {

struct State {
  std::shared_ptr<Reactive::RxRef<float>> fps = Reactive::RxRef<float>::a(-1.0f);
  float accum = 0;
  int frames = 0;
};

std::shared_ptr<State>& state() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&FPS::resetForTests);
  static std::shared_ptr<State> s;
  return s;
}

class Sampler final : public engine::StepSequence {
 public:
  explicit Sampler(std::weak_ptr<State> s) : s_(std::move(s)) {}
  bool moveNext() override {
    auto s = s_.lock();
    engine::Engine* e = engine::Engine::current();
    if (!s || e == nullptr) return false;
    // Dividing by the scaled frame time alone would change with game speed: at time scale 2 and 60
    // frames a second, 2 / (2/60) gives 60.
    s->accum += e->time().timeScale() / e->time().deltaTime();
    s->frames += 1;
    return true;
  }
  engine::WaitValue current() const override { return engine::NextFrame{}; }

 private:
  std::weak_ptr<State> s_;
};

class Calculator final : public engine::StepSequence {
 public:
  explicit Calculator(std::weak_ptr<State> s) : s_(std::move(s)) {}
  bool moveNext() override {
    auto s = s_.lock();
    if (!s) return false;
    // The mean of the single frames' rates: frames of 10 ms and 30 ms give (100 + 33.3) / 2, about
    // 66.7.
    s->fps->setValue(s->accum / static_cast<float>(s->frames));
    s->accum = 0;
    s->frames = 0;
    return true;
  }
  engine::WaitValue current() const override { return engine::WaitForSeconds{0.5f}; }

 private:
  std::weak_ptr<State> s_;
};

}  // namespace

std::shared_ptr<Reactive::IRxVal<float>> FPS::fps() {
  auto& s = state();
  if (!s) {
    s = std::make_shared<State>();
    // Sampler must start first: Calculator divides by the frame count, which is still 0 before a
    // sample.
    Concurrent::ASync::StartCoroutine(std::make_shared<Sampler>(s));
    Concurrent::ASync::StartCoroutine(std::make_shared<Calculator>(s));
  }
  return s->fps;
}

void FPS::resetForTests() {
  state().reset();
}

}  // namespace com::quillbeam::WrenLib::Components
