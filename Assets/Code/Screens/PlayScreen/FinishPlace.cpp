/*
 * Wires the place counting out of closures that share a few heap values, because `create` returns
 * before the events arrive. From the next frame on the opponents' flags raise the shared place;
 * the first FINISHED play state reads it and pushes the result through a subject to the run and
 * the display. The subscriptions made here hang on the caller's tracker, and disposing it also
 * calls off a search that is still pending.
 */
#include "Assets/Code/Screens/PlayScreen/FinishPlace.hpp"

#include "Assets/Code/LevelEffects/CarAutoPlay.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::Code::Screens {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;

// A lower number is a better place: with a minimum of 3, places 1 to 3 win and 4 does not.
bool FinishPlace::isWinner(std::uint32_t place, F::Option<std::uint32_t> minimum) {
  return minimum.isNone() || minimum.get() >= place;
}

FinishPlace::Opponents FinishPlace::opponentsInLoadedScenes() {
  // The scenes are searched when the returned function is called, not here; without an engine the
  // list is empty.
  return [] {
    std::vector<std::shared_ptr<R::IRxVal<bool>>> flags;
    if (engine::Engine* e = engine::Engine::current())
      for (auto* opponent : e->scenes().findComponentsOfType<LevelEffects::CarAutoPlay>(true))
        flags.push_back(opponent->finished());
    return flags;
  };
}

void FinishPlace::create(F::DisposableTracker& tracker, engine::SceneObject& host,
                         F::Option<engine::Handle<LevelEffects::FinishPlaceCounter>> finishPlaceCounter,
                         F::Option<std::uint32_t> minimum,
                         std::shared_ptr<R::IRxVal<PlayScreen::PlayState>> playState,
                         std::function<void(const Models::FinishData&)> onPlaceReported) {
  create(tracker, host, std::move(finishPlaceCounter), minimum, std::move(playState),
         std::move(onPlaceReported), opponentsInLoadedScenes());
}

void FinishPlace::create(F::DisposableTracker& tracker, engine::SceneObject& host,
                         F::Option<engine::Handle<LevelEffects::FinishPlaceCounter>> finishPlaceCounter,
                         F::Option<std::uint32_t> minimum,
                         std::shared_ptr<R::IRxVal<PlayScreen::PlayState>> playState,
                         std::function<void(const Models::FinishData&)> onPlaceReported,
                         Opponents opponents) {
  auto finished = R::Subject<Models::FinishData>::a();
  // The run hears of the place before the display shows it.
  finished->subscribe(tracker, [onPlaceReported](const Models::FinishData& d) {
    if (onPlaceReported) onPlaceReported(d);
  });
  auto place = std::make_shared<std::uint32_t>(1);
  // The opponents are all in their scenes by the next frame.
  F::DisposableTracker* t = &tracker;
  // The next-frame callback holds a bare pointer to the tracker, which may be gone by then.
  // `Ended` is tracked like a subscription, so disposing the tracker clears this flag and the
  // callback returns before it uses the pointer.
  auto alive = std::make_shared<bool>(true);
  struct Ended final : ::IDisposable {
    std::shared_ptr<bool> alive;
    void Dispose() override { *alive = false; }
  };
  auto ended = std::make_shared<Ended>();
  ended->alive = alive;
  tracker.track(ended);
  com::quillbeam::WrenLib::Concurrent::ASync::NextFrame(host, [t, alive, place, opponents] {
    // An empty `opponents` function is allowed: the place then stays 1.
    if (!*alive || !opponents) return;
    for (const auto& finishedFlag : opponents())
      if (finishedFlag)
        finishedFlag->subscribe(*t, [place](const bool& done) {
          // A flag that reports false counts nothing; two opponents done before the player make
          // the place 3.
          if (done) ++*place;
        });
  });
  // The place is fixed when the player finishes; opponents finishing later change nothing.
  auto reported = std::make_shared<bool>(false);
  playState->subscribe(tracker, [finished, place, minimum, reported](const PlayScreen::PlayState& s) {
    // The latch makes a second FINISHED, after a revival for instance, report nothing.
    if (s != PlayScreen::PlayState::FINISHED || *reported) return;
    *reported = true;
    finished->push(Models::FinishData{*place, isWinner(*place, minimum)});
  });
  // Without a display, or with one already destroyed, the run still gets its place.
  if (finishPlaceCounter.isSome())
    if (auto* counter = finishPlaceCounter.get().get()) counter->init(finished);
}

}  // namespace Assets::Code::Screens
