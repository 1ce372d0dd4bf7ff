/*
 * Gives level scripts an ILevelRun for the current play-screen run, or for a run that a test has
 * installed. PlayScreenRun wraps a LevelInit and forwards each call only while that run is
 * current, otherwise doing nothing or returning an empty result. LevelRunAccess looks at the
 * shared TestSource first: after installForTests it no longer asks PlayScreen, until
 * resetForTests.
 */
#include "Assets/Code/LevelEvents/LevelRunAccess.hpp"

#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"

namespace Assets::Code::LevelEvents {

namespace {

namespace F = com::quillbeam::WrenLib::Functional;
using Screens::LevelInit;
using Screens::PlayScreen;

// The play screen's run. Every call first checks that the run is still the current one.
class PlayScreenRun final : public ILevelRun {
 public:
  explicit PlayScreenRun(LevelInit& run) : run_(&run) {}

  Models::LevelDifficulty::AdvantageRef playerAdvantage() override {
    auto* r = live();
    return r ? r->playerAdvantage() : nullptr;
  }
  Counter getCollectibleRx(Collectible c) override {
    auto* r = live();
    return r ? r->getCollectibleRx(c) : nullptr;
  }
  void tryShowCoinCollectedAnimation(std::uint32_t amount, engine::Vector3 worldPosition) override {
    if (auto* r = live()) r->tryShowCoinCollectedAnimation(amount, worldPosition);
  }
  void setControlsActive(bool go, bool tilt, bool actions, HealthBindingState health) override {
    if (auto* r = live()) r->setControlsActive(go, tilt, actions, health);
  }
  void setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                        HealthBindingState health) override {
    if (auto* r = live()) r->setControlsState(go, tilt, actions, health);
  }
  // Empty in two cases: the run is no longer current, or it has no health at all.
  F::Option<Health> currentHealth() override {
    auto* r = live();
    if (!r) return {};
    auto h = r->healthOpt();
    if (h.isNone()) return {};
    return F::Option<Health>(h.get()->currentHealth());
  }
  bool hasCar() override {
    auto* r = live();
    return r && r->car();
  }
  void setCarGravityScale(float g) override {
    if (auto* r = live())
      if (auto* c = r->car()) c->setGravityScale(g);
  }
  engine::Handle<engine::Rigidbody2D> carMainBody() override {
    auto* r = live();
    if (!r || !r->car() || !r->car()->body()) return {};
    return engine::Handle<engine::Rigidbody2D>(*r->car()->body());
  }

 private:
  // Only the address of run_ is compared before the pointer is handed out, so a wrapper kept after
  // its run has ended does not read from it.
  LevelInit* live() const {
    auto cur = PlayScreen::instance();
    return cur.isSome() && cur.get() == run_ ? run_ : nullptr;
  }
  LevelInit* run_;
};

// installed is kept apart from run so that a test can install a null run, meaning that no run
// exists yet.
struct TestSource {
  bool installed = false;
  LevelRunPtr run;
  std::vector<std::function<void(const LevelRunPtr&)>> waiting;
};
TestSource& testSource() {
  static TestSource s;
  return s;
}

}  // namespace

LevelRunPtr LevelRunAccess::instance() {
  auto& t = testSource();
  if (t.installed) return t.run;
  auto cur = PlayScreen::instance();
  if (cur.isNone()) return nullptr;
  // Each call makes a new wrapper, so two results for the same run are different pointers.
  return std::make_shared<PlayScreenRun>(*cur.get());
}

void LevelRunAccess::onPlayScreenInitialized(std::function<void(const LevelRunPtr&)> callback) {
  auto& t = testSource();
  // With an installed run the callback is called before this method returns; with a null one it
  // waits for notifyInitializedForTests.
  if (t.installed) {
    if (t.run)
      callback(t.run);
    else
      t.waiting.push_back(std::move(callback));
    return;
  }
  PlayScreen::onPlayScreenInitialized(
      [callback = std::move(callback)](LevelInit& run) { callback(std::make_shared<PlayScreenRun>(run)); });
}

void LevelRunAccess::installForTests(LevelRunPtr run) {
  auto& t = testSource();
  t.installed = true;
  t.run = std::move(run);
}

void LevelRunAccess::notifyInitializedForTests() {
  auto& t = testSource();
  if (!t.run) return;
  // The list is taken out first, so a callback that changes the waiting list cannot disturb the
  // loop.
  auto callbacks = std::move(t.waiting);
  t.waiting.clear();
  for (auto& c : callbacks) c(t.run);
}

void LevelRunAccess::resetForTests() {
  // Also discards callbacks that are still waiting, without calling them.
  testSource() = TestSource{};
}

}  // namespace Assets::Code::LevelEvents
