/*
 * Assembles the screens from their builders as lazy values and keeps the world-bound ones matched
 * to the selected world. Plain screens go through `named`, and those in `allScreens` get
 * completion handlers that hide them and pass them to the hook. World-bound screens go through
 * `worldBound`, which subscribes to the selected world and publishes each rebuilt screen in a
 * reactive holder, doing the hiding and the hook itself. The lazy values and handlers refer back
 * to the `Init` object, so they must not be forced or triggered after it is gone.
 */
#include "Assets/Code/Init/ScreensBinding.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogHelpers.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Init {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
using ScreensPart::Screen;

namespace {

// Null when the screen's object is gone or has no parent; an additional screen then stays where it
// was built.
engine::Transform* parentOf(const Screens::GameUsableScreen& screen) {
  auto* o = screen.sceneObject().get();
  return o ? o->transform().parent() : nullptr;
}

template <class T>
ScreensBinding::Lazy<std::shared_ptr<T>> named(const std::string& name, Fn<std::shared_ptr<T>> build) {
  // A missing builder is not an error until the screen is asked for. An edition without, say, a
  // parental gate still starts, and the exception names the screen if something opens it.
  if (!build) {
    return F::F::lazy([name]() -> std::shared_ptr<T> {
      throw std::logic_error("The edition has no " + name + ": nothing builds it");
    });
  }
  return F::F::loggedLazy(name, [build = std::move(build)] { return build(); });
}

}  // namespace

// Only the start builder is required here. The two Right(nullptr) values are placeholders, and the
// body replaces both before the constructor ends.
ScreensBinding::Init::Init(Builders b, std::vector<Lazy<Screen>> additionalScreens,
                           Rx<WorldPtr> selectedWorld, Act<const Screen&> runOnEveryScreen)
    : seasonWorldSelectEither(decltype(seasonWorldSelectEither)::Right(nullptr)),
      seasonLevelSelectEither(decltype(seasonLevelSelectEither)::Right(nullptr)),
      selectedWorld_(std::move(selectedWorld)),
      runOnEveryScreen_(std::move(runOnEveryScreen)) {
  if (!b.start) throw std::invalid_argument("ScreensBinding.Init: no start screen builder");
  backing_ = b.backing;
  start_ = b.start();

  // The choice after the start screen, and where levels are picked.
  if (b.seasonWorldSelect.isLeft()) {
    auto season = named<ScreensPart::ISeasonEpisodeSelectScreen>("SeasonEpisodeSelectScreen",
                                                                 b.seasonWorldSelect.unsafeGetLeft());
    // Both members share one lazy value, so the same season screen serves as world choice and
    // level choice and is built once.
    seasonWorldSelectEither = decltype(seasonWorldSelectEither)::Left(season);
    seasonLevelSelectEither = decltype(seasonLevelSelectEither)::Left(season);
  } else {
    auto world =
        named<ScreensPart::IWorldSelectScreen>("WorldSelectScreen", b.seasonWorldSelect.unsafeGetRight());
    seasonWorldSelectEither = decltype(seasonWorldSelectEither)::Right(world);
    // Copied because the lambda runs long after `b` is gone.
    auto levelSelectBuilder = b.levelSelect;
    seasonLevelSelectEither = decltype(seasonLevelSelectEither)::Right(F::LazyValExts::lazyMap(
        world, [this, levelSelectBuilder](const std::shared_ptr<ScreensPart::IWorldSelectScreen>&) {
          return worldBound<ScreensPart::ILevelSelectScreen>(levelSelectBuilder);
        }));
  }
  worldUnlock = named<ScreensPart::IWorldUnlockScreen>("WorldUnlockScreen", b.worldUnlock);
  play = named<ScreensPart::IPlayScreen>("PlayScreen", b.play);
  parentalGate = named<ScreensPart::IParentalGate>("ParentalGateScreen", b.parentalGate);
  settings = named<Screens::GameUsableScreen>("SettingsScreen", b.settings);
  about = named<Screens::GameUsableScreen>("AboutScreen", b.about);
  finishedAllLevels = named<Screens::GameUsableScreen>("FinishedAllLevelsScreen", b.finishedAllLevels);

  // The screen list: each one is deactivated and handed to the hook once built.
  allScreens.push_back(F::F::lazy([s = start_]() -> Screen { return s; }));
  // `start()` returns the screen without touching this lazy value, so it is forced here; otherwise
  // its handlers below would wait until something else forced it.
  allScreens.back()->strict();
  seasonWorldSelectEither.voidFold(
      [&](const auto& l) { allScreens.push_back(F::LazyValExts::upcast<Screen>(l)); },
      [&](const auto& r) { allScreens.push_back(F::LazyValExts::upcast<Screen>(r)); });
  allScreens.push_back(F::LazyValExts::upcast<Screen>(worldUnlock));
  allScreens.push_back(settings);
  allScreens.push_back(finishedAllLevels);
  for (const auto& extra : additionalScreens) {
    // Registered before the general handler below, so that the move under the start screen's
    // parent comes ahead of the hiding and the hook.
    extra->onComplete([start = start_](const Screen& s) {
      auto* o = s->sceneObject().get();
      if (!o) return;
      if (auto* parent = parentOf(*start)) {
        o->transform().setParent(parent, false);
        o->transform().setSiblingIndex(1);
      }
    });
    allScreens.push_back(extra);
  }
  // Covers only the listed screens. Play, parental gate and about are not in the list, and the
  // world-bound screens get the same treatment in `worldBound`.
  for (const auto& lazy : allScreens) {
    lazy->onComplete([this](const Screen& s) {
      if (auto* o = s->sceneObject().get()) o->setActive(false);
      if (runOnEveryScreen_) runOnEveryScreen_(s);
    });
  }

  auto carSelectBuilder = b.carSelect;
  // The check for a missing builder is inside `worldBound`, so an absent car select fails on first
  // use and not here.
  carSelect = F::F::loggedLazy("CarSelectScreen", [this, carSelectBuilder] {
    return worldBound<ScreensPart::ICarSelectScreen>(carSelectBuilder);
  });
  auto levelFinishedBuilder = b.levelFinished;
  levelFinished = F::F::loggedLazy("LevelFinishedScreen", [this, levelFinishedBuilder] {
    return worldBound<ScreensPart::ILevelFinishedScreen>(levelFinishedBuilder);
  });
}

ScreensBinding::Init::~Init() {
  // Ends the world subscriptions, whose handlers use this object; a later change of world must not
  // reach them.
  tracker_.Dispose();
}

template <class T>
ScreensBinding::Rx<std::shared_ptr<T>> ScreensBinding::Init::worldBound(
    Fn<const WorldPtr&, std::shared_ptr<T>> build) {
  if (!build) throw std::logic_error("The edition's worlds have no template for this screen");
  auto holder = R::RxRef<std::shared_ptr<T>>::a(nullptr);
  auto make = [this, build, holder](const WorldPtr& world) {
    // The old screen ends its own world-bound work first, while its object still exists, and only
    // then is the object destroyed. On the first run the holder is empty and this is skipped.
    if (auto before = holder->value()) {
      if (auto* bounded = dynamic_cast<Screens::IWorldBoundedScreen*>(before.get()))
        bounded->disposeWorldBoundedScreen();
      if (auto* o = before->sceneObject().get()) o->destroy();
    }
    std::shared_ptr<T> screen = build(world);
    if (auto* o = screen->sceneObject().get()) {
      // Elements learn their world before the hook sees the screen. The world is dereferenced
      // here, so the selected world must not be null.
      for (auto* element :
           o->template getComponentsInChildren<Screens::IWorldBoundedScreenElement<Models::WorldModel>>(true))
        element->init(*world);
    }
    // Here the hook runs while the screen is still active, unlike the listed screens, which are
    // hidden first.
    if (runOnEveryScreen_) runOnEveryScreen_(screen);
    if (auto* o = screen->sceneObject().get()) o->setActive(false);
    // Set last, so that whoever follows the holder receives a screen that is bound to its world,
    // has passed the hook and is hidden.
    holder->setValue(screen);
  };
  // The subscription delivers the current world as well as later ones, which is how the first
  // screen gets built.
  selectedWorld_->subscribe(tracker_, make);
  return holder;
}

}  // namespace Assets::Code::Init
