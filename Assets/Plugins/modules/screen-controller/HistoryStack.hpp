// HistoryStack<TScreen>: the visited screens, last in first out, never empty. A screen leaving the
// history is disposed (and its associated scene, when no remaining screen uses it, hidden and unloaded);
// a covered screen stays, left but not disposed.
//
// Misuse is logged at ERROR with the stack state and resolved: a pop without a match returns to the
// bottom entry, a pop that would return to the top itself changes nothing.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Plugins/modules/screen-controller/IUsableScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/PopPredicate.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::modules::screen_controller {

namespace history_detail {
// Loaded scenes, without the scene of objects that survive scene loads.
inline std::size_t loadedSceneCount() {
  // Without a running engine the count is 0, which checkedSceneCount then logs as an error.
  auto* eng = engine::Engine::current();
  if (!eng) return 0;
  auto& scenes = eng->scenes();
  std::size_t n = 0;
  for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
    if (!scenes.isSurvivorsScene(scenes.sceneAt(i))) ++n;
  return n;
}
}  // namespace history_detail

// The caller must have called onLeave on the current screen before push or replace, as
// ScreenController::goToScreen does; pop calls it itself. Entering a screen is left to the caller
// in all three cases.
template <class TScreen>
class HistoryStack {
 public:
  using ScreenPtr = std::shared_ptr<TScreen>;
  using ILog = com::quillbeam::WrenLib::Logger::ILog;
  using Level = com::quillbeam::WrenLib::Logger::Log::Level;

  HistoryStack(ScreenPtr initial, com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName,
               std::shared_ptr<ILog> log)
      : emptySceneName(std::move(emptySceneName)), log_(std::move(log)) {
    stack_.push_back(std::move(initial));
  }

  // Calling back() on an empty vector is undefined; this holds because the constructor adds one
  // entry, pop removes at most size - 1, and replace adds one after removing one.
  const ScreenPtr& current() const { return stack_.back(); }
  std::size_t size() const { return stack_.size(); }
  bool contains(const ScreenPtr& s) const {
    for (const auto& e : stack_)
      if (e == s) return true;
    return false;
  }
  // Bottom first.
  const std::vector<ScreenPtr>& entries() const { return stack_; }

  // "[top, ..., bottom]" by analytics names.
  std::string debugStackState() const {
    std::string out = "[";
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
      if (it != stack_.rbegin()) out += ", ";
      out += IScreenExts::analyticsScreenName(**it);
    }
    return out + "]";
  }

  void logStackState(Level level, const std::string& message) const {
    com::quillbeam::WrenLib::Logger::ILogExts::log(
        *log_, level, message + "\n" + fmt::format("Current stack state is: {0}", debugStackState()));
  }

  void push(const ScreenPtr& newScreen) {
    debug([&] {
      return fmt::format("Pushing to top of history stack, {0}={1}", "newScreen", toString(*newScreen));
    });
    // Read before the push, while current() is still the screen being covered.
    const auto topScene = current()->associatedScene();
    // When both screens share one associated scene it stays visible, since hiding it would only be
    // undone by setupScreen.
    if (topScene != newScreen->associatedScene())
      topScene.voidFold([] {}, [&](const auto& scene) { scene->hide(*log_); });
    stack_.push_back(newScreen);
    setupScreen(*newScreen);
  }

  void replace(const ScreenPtr& newScreen) {
    // Refreshes loadedSceneCount_, which unloadScene relies on further down, so this is more than
    // a value for the log.
    const std::size_t count = checkedSceneCount();
    debug([&] {
      return fmt::format("Replacing top of history stack, {0}={1}, ", "newScreen", toString(*newScreen)) +
             fmt::format("{0}={1}", "loadedSceneCount", count);
    });
    ScreenPtr top = stack_.back();
    // Taken off the stack before cleanup, because cleanupScreen searches the remaining entries for
    // users of the scene and would otherwise find this screen itself. The local pointer keeps it
    // alive meanwhile.
    stack_.pop_back();
    cleanupScreen(top);
    stack_.push_back(newScreen);
    setupScreen(*newScreen);
  }

  void pop(const PopPredicate<TScreen>& predicate) {
    const std::size_t count = checkedSceneCount();
    debug([&] {
      return fmt::format("Popping history stack, {0}={1}, ", "predicate", predicate.text()) +
             fmt::format("{0}={1}", "loadedSceneCount", count);
    });
    // Counts from the top, so the matching index is also the number of screens to remove. With A,
    // B, C, D (D on top), Once matches index 1, which is stack_[4 - 1 - 1] = C, and only D goes.
    // The value size() means no match.
    std::size_t found = stack_.size();
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      if (predicate.matches(static_cast<std::uint32_t>(i), stack_[stack_.size() - 1 - i])) {
        found = i;
        break;
      }
    }
    if (found == stack_.size()) {
      logStackState(Level::ERROR,
                    fmt::format("Unable to find a screen in stack by {0}! Going back to first screen.",
                                predicate.text()));
      // With a single entry this gives 0, so the same-screen error below is logged as well.
      found = stack_.size() - 1;
    }
    if (found == 0) {
      logStackState(Level::ERROR,
                    fmt::format("Trying to go back to same screen with {0}!", predicate.text()));
    } else {
      // Only the top needs leaving; the screens under it were left when they were covered.
      current()->onLeave();
    }
    for (std::size_t i = 0; i < found; ++i) {
      ScreenPtr top = stack_.back();
      stack_.pop_back();
      cleanupScreen(top);
    }
    // The new top's scene may have been hidden by an earlier push, so it is shown again here.
    setupScreen(*current());
  }

  const com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName;

 private:
  // Takes a callable so that the text is built only when debug logging is on.
  template <class Message>
  void debug(Message message) const {
    if (com::quillbeam::WrenLib::Logger::ILogExts::isDebug(*log_))
      com::quillbeam::WrenLib::Logger::ILogExts::debug(*log_, message());
  }

  std::size_t checkedSceneCount() {
    loadedSceneCount_ = history_detail::loadedSceneCount();
    if (loadedSceneCount_ == 0)
      com::quillbeam::WrenLib::Logger::ILogExts::error(*log_, "WTF Stage, we have 0 loaded scenes!");
    return loadedSceneCount_;
  }

  // Expects the screen to be off the stack already.
  void cleanupScreen(const ScreenPtr& screen) {
    debug([&] { return fmt::format("Cleaning up {0}.", toString(*screen)); });
    // Dispose comes first, so a screen must still be able to report its associated scene after
    // being disposed.
    screen->Dispose();
    screen->associatedScene().voidFold([] {},
                                       [&](const std::shared_ptr<IScreenAssociatedScene>& scene) {
                                         for (const auto& e : stack_) {
                                           const auto other = e->associatedScene();
                                           // Compares scene pointers; this return leaves only the
                                           // lambda, keeping a scene that another entry still
                                           // uses.
                                           if (other.isSome() && other.get() == scene) return;
                                         }
                                         unloadScene(*scene);
                                       });
  }

  void unloadScene(IScreenAssociatedScene& associated) {
    auto* eng = engine::Engine::current();
    if (!eng) return;
    const std::string path = associated.sceneRef().scenePath().path;
    engine::Scene* scene = eng->scenes().findScene(path);
    // The unload below is asynchronous, so the roots are deactivated now to make the scene
    // disappear at once.
    if (scene)
      for (auto* root : scene->rootObjects()) root->setActive(false);
    // Example: a pop removes two screens with separate scenes while two are loaded. The first is
    // unloaded and the count drops to 1, so the second is replaced by the empty scene.
    if (loadedSceneCount_ == 1) {
      debug([] { return std::string("Unloading last scene by loading empty scene"); });
      eng->scenes().loadScene(emptySceneName.name, engine::LoadSceneMode::Single);
    } else {
      debug([&] {
        return fmt::format("Unloading scene {0}, current loaded scenes = {1}", path, loadedSceneCount_);
      });
      if (scene) eng->scenes().unloadSceneAsync(*scene);
      // Counted down by hand, as the asynchronous unload may not be finished when the next screen
      // is cleaned up. The test stops the unsigned count from wrapping below zero.
      if (loadedSceneCount_ > 0) --loadedSceneCount_;
    }
  }

  // Touches the associated scene only; activating the screen's own object and calling onEnter
  // happen in ScreenController::activate.
  void setupScreen(TScreen& screen) {
    screen.associatedScene().voidFold([] {},
                                      [&](const std::shared_ptr<IScreenAssociatedScene>& scene) {
                                        debug([&] {
                                          return fmt::format("Setting up associated scene {0} for {1}",
                                                             scene->sceneRef().toString(), toString(screen));
                                        });
                                        scene->unhide(*log_);
                                      });
  }

  std::vector<ScreenPtr> stack_;  // bottom first
  std::shared_ptr<ILog> log_;
  // Current only within a replace or pop, which refresh it at their start; push neither reads nor
  // updates it.
  std::size_t loadedSceneCount_ = 0;
};

}  // namespace Assets::modules::screen_controller
