/*
 * Runs the loading cover from two reactive values, the number of running loads and a flag for the
 * clean-up after the last one. Their combination, isActive_, switches the cover's scene object on
 * and off. startedLoading raises the count and prepares the tip and the bar, setProgress moves the
 * bar, and finishedLoading lowers the count and starts the clean-up when it reaches the last load.
 * Each startedLoading needs one matching finishedLoading, or the cover stays up.
 */
#include "Assets/Code/Screens/LoadingCoverBinding.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Extensions/IListExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"
#include "Assets/Vendor/WrenLib/Logger/ScopedLog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Option;
using W::Functional::Unit;
namespace LogX = W::Logger::ILogExts;

namespace {

const char* boolText(bool b) {
  return b ? "True" : "False";
}

// The classic locale keeps the decimal sign a point whatever the global locale is. The stream's
// default precision gives six significant digits, so a third is logged as 0.333333.
std::string floatText(float f) {
  std::ostringstream o;
  o.imbue(std::locale::classic());
  o << f;
  return o.str();
}

// The returned function hands back a pending future that completes in the next frame, so the
// clean-up flag stays set, and the cover up, until then.
LoadingCoverBinding::Init::UnloadUnusedAssets nextFrameCleanup() {
  return [] {
    std::shared_ptr<W::Concurrent::Promise<Unit>> p;
    auto f = W::Concurrent::Future<Unit>::async(p);
    W::Concurrent::ASync::NextFrame([p] { p->complete(Unit{}); });
    return f;
  };
}

}  // namespace

LoadingCoverTips::LoadingCoverTips(const LoadingCoverTipsBinding& backing, LoadingCoverBinding& cover)
    : tips(backing.tips) {
  const auto* t = backing.tipHolder.get();
  if (t == nullptr) throw std::invalid_argument("LoadingCoverTips: the tip template is not set");
  // The copy is placed under the cover's transform, so the tip disappears with the cover.
  auto* copy = t->instantiate(cover.transform());
  auto* text = copy == nullptr ? nullptr : copy->getComponent<engine::Text>();
  if (text == nullptr)
    throw std::invalid_argument("LoadingCoverTips: the tip template " + t->name() + " has no Text");
  holder_ = engine::Handle<engine::Text>(text);
  changeTip();
}

void LoadingCoverTips::changeTip() {
  auto* text = holder_.get();
  if (text == nullptr) return;
  // The pick ignores the current tip, so the same one can come up twice in a row.
  auto tip = W::Extensions::IListExts::random(tips);
  text->setText(tip.isSome() ? std::string(tip.unsafeGetValue()) : std::string());
}

void LoadingCoverTips::setActive(bool enabled) {
  if (auto* text = holder_.get()) text->sceneObject().setActive(enabled);
}

LoadingCoverBinding::Init::Init(LoadingCoverBinding& cover, engine::Handle<engine::Sprite> loadingTextSprite,
                                const LoadingCoverTipsBinding* tips,
                                Option<std::shared_ptr<W::Logger::ILog>> logOpt, UnloadUnusedAssets unload)
    : backing(&cover),
      log(W::Logger::ScopedLogExts::withScope(logOpt.isSome() ? logOpt.unsafeGetValue() : W::Logger::Log::d(),
                                              "LoadingCoverBinding")),
      count_(W::Reactive::RxRef<std::uint32_t>::a(0)),
      cleanupUnderway(W::Reactive::RxRef<bool>::a(false)),
      unloadUnusedAssets_(unload ? std::move(unload) : nextFrameCleanup()) {
  if (auto* image = cover.loadingText.get()) {
    auto* sprite = loadingTextSprite.get();
    // A sprite handle that resolves to null clears the image instead of keeping the template's
    // sprite.
    image->setSprite(sprite == nullptr ? nullptr : sprite->shared_from_this());
  }
  // The cover is wanted while either part holds: count 2 without clean-up is active, count 0 with
  // clean-up is still active, and count 0 without clean-up is not.
  isActive_ = W::Reactive::RxValOps::zip(
      count_, cleanupUnderway, [](const std::uint32_t& c, const bool& cleanup) { return c != 0 || cleanup; });
  engine::Handle<engine::SceneObject> object(&cover.sceneObject());
  isActive_->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(cover.sceneObject()),
                       [object](const bool& active) {
                         if (auto* o = object.get()) o->setActive(active);
                       });
  if (tips != nullptr)
    tipsOpt_ = Option<std::shared_ptr<LoadingCoverTips>>(std::make_shared<LoadingCoverTips>(*tips, cover));
}

// Clearing the flag turns a clean-up callback that is still pending into a no-op.
LoadingCoverBinding::Init::~Init() {
  *alive_ = false;
}

void LoadingCoverBinding::Init::startedLoading(bool showBar, bool showTip) {
  if (tipsOpt_.isSome()) {
    auto& t = *tipsOpt_.unsafeGetValue();
    // The text is changed before the tip is shown, so the previous load's tip does not reappear.
    // This block runs before the bar check, so the latest load decides whether a tip is visible.
    if (showTip) t.changeTip();
    t.setActive(showTip);
  }
  // finishedLoading does not reset showLoadingBar, so the flag counts only together with an active
  // cover. In this branch the running load keeps the bar as it is.
  if (showLoadingBar && isActive_->value()) {
    LogX::error(*log,
                W::Logger::LogEntry(fmt::format("{0}({1}) called while a load with progress already exists. ",
                                                "startedLoading", boolText(showBar)) +
                                        "There should only be one thing loading with progress at the time.",
                                    {}, {::Tpl<std::string, std::string>("count", toString(*count_))}));
  } else {
    showLoadingBar = showBar;
    if (auto* bar = backing.get() ? backing->progressBar.get() : nullptr) {
      bar->sceneObject().setActive(showBar);
      // setProgress cannot lower the bar, so it has to be reset here: left at 1 by an earlier
      // load, it would stay at 1 throughout the new one.
      if (showBar) bar->setValue(0);
    }
  }
  // The count also rises after the error above, because that load will call finishedLoading too.
  // Saturating keeps a full counter from wrapping to 0, which would hide the cover during loading.
  count_->setValue(engine::saturatingAdd(count_->value(), 1u));
}

void LoadingCoverBinding::Init::setProgress(float percent) {
  if (!isActive_->value() || !showLoadingBar) {
    LogX::error(*log, W::Logger::LogEntry(
                          fmt::format("{0} called in a bad state!", "setProgress"), {},
                          {::Tpl<std::string, std::string>("percent", floatText(percent)),
                           ::Tpl<std::string, std::string>("count", toString(*count_)),
                           ::Tpl<std::string, std::string>("showLoadingBar", boolText(showLoadingBar)),
                           ::Tpl<std::string, std::string>("isActive", boolText(isActive_->value()))}));
  }
  // Taking the larger value keeps the bar from moving back: at 0.6, a report of 0.4 leaves it at
  // 0.6.
  if (auto* bar = backing.get() ? backing->progressBar.get() : nullptr)
    bar->setValue(std::max(bar->value(), percent));
}

// Skips both the state check and the maximum, so unlike setProgress it can move the bar backwards.
void LoadingCoverBinding::Init::setProgressRaw(float percent) {
  if (auto* bar = backing.get() ? backing->progressBar.get() : nullptr) bar->setValue(percent);
}

void LoadingCoverBinding::Init::finishedLoading() {
  const auto c = count_->value();
  // Without this return the unsigned subtraction below would turn 0 into 4294967295 and keep the
  // cover up.
  if (c == 0) {
    LogX::error(*log, fmt::format("{0} called when nothing is loading as far as we know", "finishedLoading"));
    return;
  }
  if (c == 1) {
    // The flag is set before the count drops so that isActive_ has no gap. Count and flag go from
    // (1, false) to (1, true) to (0, true), and the cover hides at (0, false). If the clean-up
    // completes at once, the flag clears first and the drop to 0 hides the cover.
    cleanupUnderway->setValue(true);
    std::weak_ptr<bool> weakAlive = alive_;
    auto cleanup = cleanupUnderway;
    // The callback captures the flag's shared pointer and a weak alive marker instead of this,
    // because the Init may be destroyed before the clean-up completes.
    unloadUnusedAssets_().onComplete([weakAlive, cleanup](Unit) {
      if (auto a = weakAlive.lock(); a && *a) cleanup->setValue(false);
    });
  }
  count_->setValue(c - 1);
}

}  // namespace Assets::Code::Screens
