// ScreenController<TScreen, TEvent, TScreenType>: which screen is active, the history of visited
// screens, and the back key.
//
// `active` always equals the top of the history. A change leaves the old screen (and disposes it when
// it leaves the history) before the new screen's object is activated and its `onEnter` runs; then the
// owner's `onEnterScreen` hears of it (the initial screen too, during construction). The back key is
// polled once per frame: an outside taker (an open modal dialog), the ignore delegate, the active
// screen's `handleBack` and a one-entry history each end a back press, in that order; otherwise the
// controller goes one step back. Navigation never throws: misuse is logged at ERROR with the stack
// state (see HistoryStack).
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "Assets/Plugins/modules/screen-controller/HistoryStack.hpp"
#include "Assets/Plugins/modules/screen-controller/PopPredicate.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenShown.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/ScopedLog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::modules::screen_controller {

// True when back presses are to be ignored altogether.
using IgnoreBackClicks = ::Fn<bool>;

template <class TScreen, class TEvent, class TScreenType>
class ScreenController : public std::enable_shared_from_this<ScreenController<TScreen, TEvent, TScreenType>> {
 public:
  using ScreenPtr = std::shared_ptr<TScreen>;
  using Comparer = ::Fn<const ScreenPtr&, const ScreenPtr&, bool>;
  using ILog = com::quillbeam::WrenLib::Logger::ILog;
  using Level = com::quillbeam::WrenLib::Logger::Log::Level;
  template <class TTag>
  using GetTags = typename ByScreenTags<TScreen, TTag>::GetTags;
  template <class TTag>
  using Tags = typename ByScreenTags<TScreen, TTag>::Tags;

  // Builds the controller, activates the initial screen and starts the per-frame back check.
  static std::shared_ptr<ScreenController> create(
      ::Act<const ScreenPtr&> onEnterScreen, ScreenPtr initialScreen,
      com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<TEvent>> eventStream,
      ::Fn<bool> userClickedBackHanded = {}, IgnoreBackClicks ignoreBackPresses = {},
      std::shared_ptr<ILog> log = {}, Comparer comparer = {}) {
    auto c = std::shared_ptr<ScreenController>(new ScreenController(
        std::move(onEnterScreen), std::move(initialScreen), std::move(emptySceneName), std::move(eventStream),
        std::move(userClickedBackHanded), std::move(ignoreBackPresses), std::move(log), std::move(comparer)));
    c->start();
    return c;
  }

  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;
  ~ScreenController() { tracker_.Dispose(); }

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<ScreenPtr>> active() const { return _active; }
  const HistoryStack<TScreen>& stack() const { return stack_; }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<TEvent>>& eventStream() const {
    return eventStream_;
  }

  void goToNextScreen(const ScreenPtr& newScreen) {
    goToScreen(newScreen, !stack_.current()->recordInHistory(*newScreen));
  }
  void replaceCurrentScreen(const ScreenPtr& newScreen) { goToScreen(newScreen, true); }

  void goToScreen(const ScreenPtr& newScreen, bool replace) {
    if (comparer_(newScreen, _active->value())) {
      stack_.logStackState(Level::ERROR, "Trying to go to same screen!");
      return;
    }
    if (stack_.contains(newScreen)) {
      stack_.logStackState(Level::ERROR,
                           fmt::format("New screen {0} ({1}={2}) is already in the screens stack, ",
                                       toString(*newScreen), "replace", replace ? "True" : "False") +
                               "going back to it instead!");
      backTo(newScreen);
      return;
    }
    stack_.current()->onLeave();
    if (replace)
      stack_.replace(newScreen);
    else
      stack_.push(newScreen);
    _active->setValue(newScreen);
  }

  void back() { backByPredicate(*Once<TScreen>::instance()); }
  void backTo(const ScreenPtr& screen) { backByPredicate(ToScreen<TScreen>(screen)); }
  void backByPredicate(const PopPredicate<TScreen>& predicate) {
    stack_.pop(predicate);
    _active->setValue(stack_.current());
  }
  // Back to the nearest screen below the top that carries any of the tags.
  template <class TTag>
  void backToTags(Tags<TTag> tags, GetTags<TTag> getTags) {
    backByPredicate(ByScreenTags<TScreen, TTag>(std::move(tags), std::move(getTags), true));
  }
  // Back to the nearest screen below the top that carries none of the tags.
  template <class TTag>
  void backSkippingTagged(Tags<TTag> tags, GetTags<TTag> getTags) {
    backByPredicate(ByScreenTags<TScreen, TTag>(std::move(tags), std::move(getTags), false));
  }

  void userClickedBack() {
    if (userClickedBackHanded_()) return;
    if (ignoreBackPresses_()) return;
    if (_active->value()->handleBack()) return;
    if (stack_.size() == 1) return;
    back();
  }

  // The per-frame back check; keeps running.
  bool update() {
    if (_active->value()->backWasPressed()) userClickedBack();
    return true;
  }

 private:
  static const ::Fn<bool>& alwaysFalse() {
    static const ::Fn<bool> f = [] { return false; };
    return f;
  }
  static std::shared_ptr<ILog> scoped(std::shared_ptr<ILog> log) {
    return com::quillbeam::WrenLib::Logger::ScopedLogExts::withScope(
        log ? std::move(log) : com::quillbeam::WrenLib::Logger::Log::d(), "ScreenController");
  }

  ScreenController(::Act<const ScreenPtr&> onEnterScreen, ScreenPtr initialScreen,
                   com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName,
                   std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<TEvent>> eventStream,
                   ::Fn<bool> userClickedBackHanded, IgnoreBackClicks ignoreBackPresses,
                   std::shared_ptr<ILog> log, Comparer comparer)
      : log_(scoped(std::move(log))),
        stack_(initialScreen, std::move(emptySceneName), log_),
        eventStream_(std::move(eventStream)),
        comparer_(comparer ? std::move(comparer)
                           : Comparer([](const ScreenPtr& a, const ScreenPtr& b) { return a == b; })),
        userClickedBackHanded_(userClickedBackHanded ? std::move(userClickedBackHanded) : alwaysFalse()),
        ignoreBackPresses_(ignoreBackPresses ? std::move(ignoreBackPresses) : alwaysFalse()),
        onEnterScreen_(std::move(onEnterScreen)),
        _active(com::quillbeam::WrenLib::Reactive::RxRef<ScreenPtr>::a(initialScreen, comparer_)) {}

  void start() {
    _active->subscribe(tracker_, [this](const ScreenPtr& screen) { activate(screen); });
    std::weak_ptr<ScreenController> weak = this->shared_from_this();
    com::quillbeam::WrenLib::Concurrent::ASync::EveryFrame([weak] {
      auto self = weak.lock();
      return self ? self->update() : false;
    });
  }

  void activate(const ScreenPtr& screen) {
    if (com::quillbeam::WrenLib::Logger::ILogExts::isDebug(*log_))
      com::quillbeam::WrenLib::Logger::ILogExts::debug(
          *log_, fmt::format("active = {0}", IScreenExts::analyticsScreenName(*screen)));
    if (auto* o = screen->sceneObject().get()) o->setActive(true);
    screen->onEnter();
    if (onEnterScreen_) onEnterScreen_(screen);
    ScreenShown::notify(IScreenExts::analyticsScreenName(*screen));
  }

  std::shared_ptr<ILog> log_;
  HistoryStack<TScreen> stack_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<TEvent>> eventStream_;
  Comparer comparer_;
  ::Fn<bool> userClickedBackHanded_;
  IgnoreBackClicks ignoreBackPresses_;
  ::Act<const ScreenPtr&> onEnterScreen_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<ScreenPtr>> _active;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

}  // namespace Assets::modules::screen_controller
