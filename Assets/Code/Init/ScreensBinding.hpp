#pragma once
// ScreensBinding::Init: every screen of the game, assembled once by the screens part. The start screen is
// built at once; every other screen on its first use, through the builder it was given, and then kept.
// The car select, level select and result screens are world-bound: built for the selected world when first
// used and rebuilt whenever the selected world changes (the previous one ended and its object destroyed).
//
// Every built screen (the about screen excepted) is deactivated and handed to `runOnEveryScreen`; the
// additional screens are first moved under the start screen's parent, at sibling index 1. The edition
// shows either a season-and-episode select (left) or a world select followed by the world-bound level
// select (right); both sides of `seasonLevelSelectEither` follow `seasonWorldSelectEither`, and forcing
// the level select forces the world select first.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Init {

class ScreensBinding final : public engine::Component {
 public:
  // Full-screen veil images behind the menus, tinted per world by the screens part.
  engine::Handle<engine::Image> blackBackground;
  engine::Handle<engine::Image> whiteBackground;

  void fields(engine::FieldVisitor& v) override {
    v.field("blackBackground", blackBackground);
    v.field("whiteBackground", whiteBackground);
  }

  template <class A>
  using Lazy = std::shared_ptr<com::quillbeam::WrenLib::Functional::LazyVal<A>>;
  template <class A>
  using Rx = ScreensPart::Rx<A>;
  template <class A>
  using Ptr = std::shared_ptr<A>;
  using Screen = ScreensPart::Screen;
  using WorldPtr = ScreensPart::WorldPtr;

  // How each screen is made; the world-bound ones for a world. Each builder returns a screen whose
  // object is already placed in the UI (cloned from its template where it has one).
  struct Builders {
    Fn<Ptr<ScreensPart::IStartScreen>> start;
    // Left: the season-and-episode select; right: the world select.
    using SeasonWorldSelect =
        com::quillbeam::WrenLib::Functional::Either<Fn<Ptr<ScreensPart::ISeasonEpisodeSelectScreen>>,
                                                    Fn<Ptr<ScreensPart::IWorldSelectScreen>>>;
    SeasonWorldSelect seasonWorldSelect =
        SeasonWorldSelect::Right(Fn<Ptr<ScreensPart::IWorldSelectScreen>>{});
    Fn<const WorldPtr&, Ptr<ScreensPart::ICarSelectScreen>> carSelect;
    Fn<const WorldPtr&, Ptr<ScreensPart::ILevelSelectScreen>> levelSelect;
    Fn<const WorldPtr&, Ptr<ScreensPart::ILevelFinishedScreen>> levelFinished;
    Fn<Ptr<ScreensPart::IWorldUnlockScreen>> worldUnlock;
    Fn<Ptr<ScreensPart::IPlayScreen>> play;
    Fn<Ptr<ScreensPart::IParentalGate>> parentalGate;
    Fn<Screen> settings;
    Fn<Screen> about;
    // The finished-all-levels screen of the more-games module.
    Fn<Screen> finishedAllLevels;
    // The scene's component, for its background images; none where the scene has no such object.
    engine::Handle<ScreensBinding> backing;
  };

  class Init {
   public:
    Init(Builders builders, std::vector<Lazy<Screen>> additionalScreens, Rx<WorldPtr> selectedWorld,
         Act<const Screen&> runOnEveryScreen);
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;
    ~Init();

    const Ptr<ScreensPart::IStartScreen>& start() const { return start_; }
    engine::Image* blackBackground() const { return backing_ ? backing_->blackBackground.get() : nullptr; }
    engine::Image* whiteBackground() const { return backing_ ? backing_->whiteBackground.get() : nullptr; }

    com::quillbeam::WrenLib::Functional::Either<Lazy<Ptr<ScreensPart::ISeasonEpisodeSelectScreen>>,
                                                Lazy<Ptr<ScreensPart::IWorldSelectScreen>>>
        seasonWorldSelectEither;
    com::quillbeam::WrenLib::Functional::Either<Lazy<Ptr<ScreensPart::ISeasonEpisodeSelectScreen>>,
                                                Lazy<Rx<Ptr<ScreensPart::ILevelSelectScreen>>>>
        seasonLevelSelectEither;
    Lazy<Rx<Ptr<ScreensPart::ICarSelectScreen>>> carSelect;
    Lazy<Rx<Ptr<ScreensPart::ILevelFinishedScreen>>> levelFinished;
    Lazy<Ptr<ScreensPart::IWorldUnlockScreen>> worldUnlock;
    Lazy<Ptr<ScreensPart::IPlayScreen>> play;
    Lazy<Ptr<ScreensPart::IParentalGate>> parentalGate;
    Lazy<Screen> settings;
    Lazy<Screen> about;
    Lazy<Screen> finishedAllLevels;
    // The start screen, the season or world select, world unlock, settings, finished-all-levels, then the
    // additional screens.
    std::vector<Lazy<Screen>> allScreens;

   private:
    template <class T>
    Rx<Ptr<T>> worldBound(Fn<const WorldPtr&, Ptr<T>> build);

    engine::Handle<ScreensBinding> backing_;
    Ptr<ScreensPart::IStartScreen> start_;
    Rx<WorldPtr> selectedWorld_;
    Act<const Screen&> runOnEveryScreen_;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
  };
};

}  // namespace Assets::Code::Init
