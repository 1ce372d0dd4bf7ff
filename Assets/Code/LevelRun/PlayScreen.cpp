/*
 * Keeps one process-wide record of the current level run and passes the component's frame and
 * physics-step calls on to registered hooks. A run registers through setInstance, which also
 * publishes the run and its car to subscribers. Callbacks that arrive while no run is registered
 * wait in a list until runInitializedCallbacks is called; setInstance alone does not start them.
 */
#include "Assets/Code/LevelRun/PlayScreen.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Screens {

namespace {
namespace R = com::quillbeam::WrenLib::Reactive;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;

struct Statics {
  LevelRun::ILevelRun* instance = nullptr;
  std::vector<std::function<void(LevelRun::ILevelRun&)>> waiting;
  std::shared_ptr<R::RxRef<Option<LevelRun::ILevelRun*>>> rxInstance =
      R::RxRef<Option<LevelRun::ILevelRun*>>::a({});
  std::shared_ptr<R::RxRef<Option<Cars::BaseCar*>>> rxCar = R::RxRef<Option<Cars::BaseCar*>>::a({});
};
Statics& statics() {
  static Statics s;
  // Joins the registry once, on first use. A reset assigns into the same object, so references to
  // it stay valid, but both reactive values are replaced and subscribers to the old ones hear
  // nothing more.
  static const bool joined = engine::ResetRegistry::join([] { statics() = Statics{}; });
  (void)joined;
  return s;
}
}  // namespace

void PlayScreen::fields(engine::FieldVisitor& v) {
  v.field("cameraShakeMagnitude", cameraShakeMagnitude);
  v.field("cameraShakeThreshold", cameraShakeThreshold);
  v.field("coinAudio", coinAudio);
  v.field("distanceText", distanceText);
  v.field("playUIParent", playUIParent);
  v.field("reviveParent", reviveParent);
}

// Both hook lists draw on one counter, so a token is unique across them; removing it from the
// wrong list does nothing.
std::uint64_t PlayScreen::addOnFixedUpdate(Hook h) {
  onFixedUpdate_.push_back({nextToken_, std::move(h)});
  return nextToken_++;
}

std::uint64_t PlayScreen::addOnUpdate(Hook h) {
  onUpdate_.push_back({nextToken_, std::move(h)});
  return nextToken_++;
}

void PlayScreen::removeOnFixedUpdate(std::uint64_t token) {
  std::erase_if(onFixedUpdate_, [token](const HookEntry& e) { return e.token == token; });
}

void PlayScreen::removeOnUpdate(std::uint64_t token) {
  std::erase_if(onUpdate_, [token](const HookEntry& e) { return e.token == token; });
}

void PlayScreen::run(std::vector<HookEntry>& hooks) {
  // A hook may remove itself or add another: walk a copy.
  const auto copy = hooks;
  for (const auto& e : copy) {
    // Skips a hook that an earlier one removed in this pass. With tokens 1, 2, 3, if hook 1
    // removes 2 and adds 4, then 1 and 3 run now and 4 first runs in the next pass.
    if (std::none_of(hooks.begin(), hooks.end(), [&](const HookEntry& h) { return h.token == e.token; }))
      continue;
    e.hook();
  }
}

void PlayScreen::fixedUpdate() {
  run(onFixedUpdate_);
}
void PlayScreen::update() {
  run(onUpdate_);
}

PlayScreen::Option<LevelRun::ILevelRun*> PlayScreen::instance() {
  auto* i = statics().instance;
  return i ? Option<LevelRun::ILevelRun*>(i) : Option<LevelRun::ILevelRun*>();
}

PlayScreen::Option<Cars::BaseCar*> PlayScreen::carInstance() {
  auto* i = statics().instance;
  if (i == nullptr || i->car() == nullptr) return {};
  return Option<Cars::BaseCar*>(i->car());
}

void PlayScreen::onPlayScreenInitialized(std::function<void(LevelRun::ILevelRun&)> callback) {
  if (auto* i = statics().instance) {
    callback(*i);
    return;
  }
  statics().waiting.push_back(std::move(callback));
}

void PlayScreen::setInstance(LevelRun::ILevelRun* run) {
  auto& s = statics();
  s.instance = run;
  s.rxInstance->setValue(run ? Option<LevelRun::ILevelRun*>(run) : Option<LevelRun::ILevelRun*>());
  // Must follow the assignment of the instance, which carInstance reads. The car is sampled here
  // only, so a car the run gains later is not published until setInstance is called again.
  s.rxCar->setValue(carInstance());
}

std::shared_ptr<R::IRxVal<PlayScreen::Option<LevelRun::ILevelRun*>>> PlayScreen::rxInstance() {
  return statics().rxInstance;
}

std::shared_ptr<R::IRxVal<PlayScreen::Option<Cars::BaseCar*>>> PlayScreen::rxCarInstance() {
  return statics().rxCar;
}

void PlayScreen::runInitializedCallbacks(LevelRun::ILevelRun& run) {
  // Emptied before the calls, so a callback that registers another cannot disturb this loop, and
  // each runs once.
  auto callbacks = std::move(statics().waiting);
  statics().waiting.clear();
  for (auto& c : callbacks) c(run);
}

void PlayScreen::resetForTests() {
  statics() = Statics{};
}

}  // namespace Assets::Code::Screens
