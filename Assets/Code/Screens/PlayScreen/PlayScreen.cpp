/*
 * Keeps the current level run and its car where other code can look them up or watch them, and
 * passes physics steps and frames on to the registered hooks. The run pointer, both reactive
 * values and the waiting callbacks share one static record, and setInstance keeps the first three
 * in step. Callbacks that arrive before a run exists wait there until runInitializedCallbacks
 * hands them one.
 */
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"

#include <algorithm>

#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Screens {

namespace {
namespace R = com::quillbeam::WrenLib::Reactive;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;

struct Statics {
  // Not owned: setInstance(nullptr) has to come before the run is destroyed, or lookups return a
  // dangling pointer.
  LevelInit* instance = nullptr;
  std::vector<std::function<void(LevelInit&)>> waiting;
  std::shared_ptr<R::RxRef<Option<LevelInit*>>> rxInstance = R::RxRef<Option<LevelInit*>>::a({});
  std::shared_ptr<R::RxRef<Option<Cars::BaseCar*>>> rxCar = R::RxRef<Option<Cars::BaseCar*>>::a({});
};
Statics& statics() {
  static Statics s;
  // Joins the registry once, on first use. A reset builds new reactive values, so anyone still
  // holding an old one gets no further updates from setInstance.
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

std::uint64_t PlayScreen::addOnFixedUpdate(Hook h) {
  // Both hook lists draw on one counter: if a fixed-step hook gets 5, a frame hook added next gets
  // 6.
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
    // With hooks 1, 2 and 3, if 1 removes 2, then 2 is skipped in this same pass; a hook added
    // meanwhile first runs in the next pass.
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

PlayScreen::Option<LevelInit*> PlayScreen::instance() {
  auto* i = statics().instance;
  return i ? Option<LevelInit*>(i) : Option<LevelInit*>();
}

PlayScreen::Option<Cars::BaseCar*> PlayScreen::carInstance() {
  auto* i = statics().instance;
  if (i == nullptr || i->car() == nullptr) return {};
  return Option<Cars::BaseCar*>(i->car());
}

void PlayScreen::onPlayScreenInitialized(std::function<void(LevelInit&)> callback) {
  if (auto* i = statics().instance) {
    callback(*i);
    return;
  }
  statics().waiting.push_back(std::move(callback));
}

void PlayScreen::setInstance(LevelInit* run) {
  auto& s = statics();
  s.instance = run;
  s.rxInstance->setValue(run ? Option<LevelInit*>(run) : Option<LevelInit*>());
  // carInstance() reads the pointer set above, so the order matters.
  s.rxCar->setValue(carInstance());
}

std::shared_ptr<R::IRxVal<PlayScreen::Option<LevelInit*>>> PlayScreen::rxInstance() {
  return statics().rxInstance;
}

std::shared_ptr<R::IRxVal<PlayScreen::Option<Cars::BaseCar*>>> PlayScreen::rxCarInstance() {
  return statics().rxCar;
}

void PlayScreen::runInitializedCallbacks(LevelInit& run) {
  // Emptying the list first means each callback runs for one run only, and one registered
  // meanwhile cannot disturb the loop.
  auto callbacks = std::move(statics().waiting);
  statics().waiting.clear();
  for (auto& c : callbacks) c(run);
}

void PlayScreen::resetForTests() {
  statics() = Statics{};
}

}  // namespace Assets::Code::Screens
