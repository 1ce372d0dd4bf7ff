/*
 * Keeps the player's experience and level as two stored models, each with a saved and a shown
 * value, and animates the shown values toward the saved ones. addExperience settles the level-ups
 * in the saved values at once and queues a matching animation; animateRecursive plays the queue
 * one manager at a time, and the tweens write the shown values. Subscriptions made in the
 * constructor turn a shown change into bar progress or level text. Dispose takes all this down in
 * order and may be called more than once.
 */
#include "Assets/Code/Experience/LevelUpModule.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Experience {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Components::DebugConsole::DConsole;

namespace {
[[maybe_unused]] const bool registered = engine::registerDataAssetType<LevelUpModule>("LevelUpModule");

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Limits to 0..2147483647, so a table entry of 3000000000 counts as 2147483647 instead of turning
// negative.
std::int32_t clampToInt(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kIntMax));
}
}  // namespace

LevelUpModule::Init::Init(const LevelUpModule& backing_, engine::Transform& bindingParent,
                          bool developerConsolePages, Models::Storage storage)
    : playerLevelView(nullptr),
      experienceModel(std::make_shared<Models::CurrencyModel>("current-experience", storage)),
      playerLevelModel(std::make_shared<Models::CurrencyModel>("player-level", storage)),
      backing(backing_) {
  // Levels are stored from 0 and shown from 1, so a shown-model value of 4 reads as 5 here.
  const_cast<std::shared_ptr<W::Reactive::IRxVal<std::int32_t>>&>(playerLevelView) =
      W::Reactive::RxValOps::map(playerLevelModel->rx(), [](std::int32_t l) { return l + 1; });

  const engine::Template* templ = backing._experienceBinding.get();
  if (templ == nullptr) throw std::invalid_argument("LevelUpModule has no experience view template");
  engine::SceneObject* copy = templ->instantiate(bindingParent);
  ExperienceBinding* view = copy ? copy->getComponent<ExperienceBinding>() : nullptr;
  if (view == nullptr) {
    // A constructor that throws gets no destructor call, so the clone must be destroyed here.
    if (copy) copy->destroy();
    throw std::invalid_argument("LevelUpModule: the experience view template " + templ->file() +
                                " has no ExperienceBinding on its root");
  }
  copy->setActive(true);
  // Must exist before the subscriptions below, whose callbacks use it.
  expBindingInit = std::make_unique<ExperienceBinding::Init>(*view);

  experienceModel->rx()->subscribe(dt, [this](const std::int32_t& e) {
    // At the top level there is no threshold and the bar is full; otherwise 30 of 120 gives 0.25.
    const auto t = expForNextLevelView();
    // A zero threshold is passed at once; show it full rather than divide by zero.
    expBindingInit->refreshExp(t && *t > 0 ? static_cast<float>(e) / static_cast<float>(*t) : 1.0f);
  });
  playerLevelModel->rx()->subscribe(dt, [this](const std::int32_t& l) {
    expBindingInit->setLevelText(expForNextLevelView() ? std::to_string(static_cast<std::int64_t>(l) + 1)
                                                       : "MAX");
  });

  if (developerConsolePages) {
    onShowToken_ = DConsole::instance().addOnShow([this](DConsole& console) {
      auto r = console.registrarFor("Unlock stuff");
      commands.push_back(r.register_("Increase Level", [this] {
        const std::int32_t previous = playerLevelModel->savedValue();
        playerLevelModel->setSavedValue(std::max(0, engine::saturatingAdd(previous, 1)));
        return previous;
      }));
      commands.push_back(r.register_("Add 1000 exp", [this] { addExperience(1000); }));
    });
  }
}

LevelUpModule::Init::~Init() {
  Dispose();
}

void LevelUpModule::Init::Dispose() {
  // The show callback captures this and adds to commands, so it is removed before the commands are
  // cleared.
  if (onShowToken_) {
    DConsole::instance().removeOnShow(*onShowToken_);
    onShowToken_.reset();
  }
  for (auto& c : commands) c->unsubscribe();
  commands.clear();
  // The managers' end callbacks reach back into this module: end them before it goes.
  if (current) {
    current->Dispose();
    current.reset();
  }
  for (auto& m : animQueue) m->Dispose();
  animQueue.clear();
  animRunning = false;
  // Ends the subscriptions before the view they write to is disposed.
  dt.Dispose();
  if (expBindingInit) expBindingInit->Dispose();
}

std::optional<std::int32_t> LevelUpModule::Init::thresholdAt(std::int32_t level) const {
  const auto& table = backing._experienceModule._playerLevelExp;
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return std::nullopt;
  return clampToInt(table[static_cast<std::size_t>(level)]);
}

LevelUpModule::Init::ElementPtr LevelUpModule::Init::tweenExp(float from, float to, float duration) const {
  // The tween holds the model weakly, so a step that comes after the model is gone does nothing.
  std::weak_ptr<Models::CurrencyModel> model = experienceModel;
  return FT::Tweener<>::tweenFloat(from, to, FT::Eases::linear, duration, [model](float v) {
    if (auto m = model.lock()) m->setViewValue(static_cast<std::int32_t>(std::nearbyint(v)));
  });
}

void LevelUpModule::Init::tweenLevel(FT::TweenTimeline::Builder& b, std::int32_t level) const {
  std::weak_ptr<Models::CurrencyModel> model = playerLevelModel;
  const auto showLevel =
      std::make_shared<FT::TweenCallback>([model, level](const FT::TweenCallback::Event& e) {
        if (!e.playingForwards) return;
        if (auto m = model.lock()) m->setViewValue(level);
      });
  engine::Handle<engine::Transform> badge = expBindingInit->levelTransform();
  if (auto* t = badge.get()) {
    // Read while the timeline is built, not when it plays. Only z is carried over; in x and y the
    // badge settles at 1 whatever its scale was.
    const engine::Vector3 start = t->localScale();
    const engine::Vector3 popped{CROWN_SCALE, CROWN_SCALE, start.z};
    const engine::Vector3 rest{1.0f, 1.0f, start.z};
    b.append(FT::Tweener<>::tweenScale(badge, start, popped, FT::Eases::quadOut, 0.6f));
    b.append(showLevel);
    b.appendWithDelay(W::Data::Duration(1000),
                      FT::Tweener<>::tweenScale(badge, popped, rest, FT::Eases::linear, 0.4f));
  } else {
    // Without a badge the pop keeps its timing, so the level text still changes at the same moment.
    const auto wait = [](float d) {
      return FT::Tweener<>::tweenFloat(0, 1, FT::Eases::linear, d, [](float) {});
    };
    b.append(wait(0.6f));
    b.append(showLevel);
    b.appendWithDelay(W::Data::Duration(1000), wait(0.4f));
  }
}

// Saves the result at once and leaves showing it to the queue. With 80 stored, a gain of 150 and
// thresholds of 100, 120 and 200, v starts at 230: the bar runs 80 to 100, 0 to 120, then 0 to 10,
// two levels are gained and 10 is saved. At the top level the gain is dropped.
void LevelUpModule::Init::addExperience(std::uint32_t exp) {
  const std::int64_t s = experienceModel->savedValue();
  const std::int64_t a = std::min<std::int64_t>(exp, kIntMax);
  if (expForNextLevel()) {
    // 64-bit so that a large gain on top of the stored amount cannot overflow.
    std::int64_t v = s + a;
    auto timeline = FT::TweenTimeline::builder();
    bool first = true;
    while (const auto b = expForNextLevel()) {
      timeline.append(tweenExp(first ? static_cast<float>(s) : 0.0f,
                               static_cast<float>(std::min<std::int64_t>(v, *b)), 1.0f));
      first = false;
      // Reaching the threshold exactly still levels up and leaves 0.
      if (v < *b) break;
      const std::int32_t level = std::max(0, engine::saturatingAdd(playerLevelModel->savedValue(), 1));
      // Saving the level inside the loop moves expForNextLevel on to the next threshold; delayed
      // until after the loop, the same threshold would be charged again.
      playerLevelModel->setSavedValue(level);
      tweenLevel(timeline, level);
      v -= *b;
    }
    experienceModel->setSavedValue(clampToInt(v));
    animQueue.push_back(FT::TweenManager::create(timeline.build(), FT::TweenTime::OnUpdate,
                                                 FT::TweenManager::Loop::single(), "addExperience", false));
  }
  // A running animation picks up the queue when it ends; starting here as well would play two at
  // once.
  if (!animRunning) animateRecursive();
}

void LevelUpModule::Init::animateRecursive() {
  if (!animQueue.empty()) {
    animRunning = true;
    ManagerPtr next = animQueue.front();
    animQueue.pop_front();
    // Shared with the callback so that it acts once: a repeated end event would otherwise start
    // the next animation too early.
    const auto ended = std::make_shared<bool>(false);
    next->addOnEndCallback([this, ended](const FT::TweenManager::Event&) {
      if (*ended) return;
      *ended = true;
      animateRecursive();
    });
    // The finished manager may be the one calling us: keep it alive until its tick returns, and end its
    // subscriptions a frame later.
    if (current && current != next)
      W::Concurrent::ASync::NextFrame([finished = current] { finished->Dispose(); });
    current = next;
    next->play(true);
  } else {
    animRunning = false;
    // Brings the shown amount to the saved one, whatever the tweens wrote last.
    experienceModel->setViewValue(experienceModel->savedValue());
  }
}

}  // namespace Assets::Code::Experience
