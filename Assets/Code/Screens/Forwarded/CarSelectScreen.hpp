// Car select: the step between choosing a world and choosing a level. The world's template class picks the
// variant (its `createScreen`):
//   CarSelectScreenBase        the common screen: `carClick` (the picked car) is its only output.
//   CarSelectScreenPaged       a carousel of pages.
//   CarSelectScreen            the standard screen: the world's playable cars, a few per page, then the
//                              timed unlock page when the world offers a car; new cars are presented.
//   CarSelectParallelCarUnlock the base of the brand screens, which unlock cars directly by coins or ad.
//
// Stored per world ({0} = the world's id): "lastCarSku|{0}" (string, the car last picked here) and
// "carToUnlockForWorld|{0}" (optional string, the car offered for unlocking; kept by the world controller).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Cars/CarUnlockBinding.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Code/Screens/Forwarded/WorldCarUnlocksController.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"
#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/Swipe/SwipeBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/Carousel.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::Forwarded {

using CarPtr = std::shared_ptr<Models::CarsSkinModel>;

// What the screens part reads of a car select: a car was clicked.
class ICarSelectScreen : public virtual GameUsableScreen {
 public:
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<CarPtr>> carClick() const = 0;
};

// One car of a page: its picture and title, and the click that picks it.
class CarButton : public Cars::CarSpritesDisplay {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> click;
  // Behind the "NEW!" label that a newly unlocked car shows.
  engine::Handle<engine::SceneObject> greenTextBackground;

  void fields(engine::FieldVisitor& v) override {
    CarSpritesDisplay::fields(v);
    v.field("click", click);
    v.field("greenTextBackground", greenTextBackground);
  }
};

class CarSelectScreenBase : public engine::Component {
 public:
  using SelectedCar = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxRef<com::quillbeam::WrenLib::Functional::Option<CarPtr>>>;
  using LazyController =
      std::shared_ptr<com::quillbeam::WrenLib::Functional::LazyVal<std::shared_ptr<CarUnlocksController>>>;

  // What the screens part gives every variant; each uses what it needs.
  struct CreateArgs {
    std::shared_ptr<Models::WorldModel> world;
    std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
    com::quillbeam::WrenLib::Functional::Option<LazyController> carUnlocksControllerOpt;
    // The promoted car, when a promotion offers one.
    com::quillbeam::WrenLib::Functional::Option<Ads::GreedyGame::GreedyGamePromotion::PromoCarData>
        promoCarData;
    // Pictures and titles of the cars (in place of the car material factory and look loader).
    Cars::CarMenuLooks looks;
    // The game's selected car, owned by the screens part.
    SelectedCar selectedCar;
    Models::Storage storage = Models::StoredValues::player();
    std::shared_ptr<const Models::Clock> clock = Models::Clock::system();
    WorldCarUnlocksController::Pick pick;
  };

  class Init;
  virtual std::shared_ptr<Init> createScreen(const CreateArgs& args) = 0;
};

class CarSelectScreenBase::Init : public DefaultScreen, public ICarSelectScreen, public IWorldBoundedScreen {
 public:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<CarPtr>> carClick() const override {
    return _carClick;
  }

  void onEnter() override;
  void disable() override;
  // Leaving the history ends nothing of this screen; the world change does.
  void Dispose() override {}
  void disposeWorldBoundedScreen() override { tracker.Dispose(); }

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> enabled =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);

 protected:
  Init() : DefaultScreen(ScreensEnum::CarSelect, "") {}
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarPtr>> _carClick =
      com::quillbeam::WrenLib::Reactive::Subject<CarPtr>::a();
};

class CarSelectScreenPaged : public CarSelectScreenBase {
 public:
  using Carousel = com::quillbeam::WrenLib::Components::ui::Carousel<>;
  engine::Handle<Carousel> carousel;

  void fields(engine::FieldVisitor& v) override { v.field("carousel", carousel); }

  class Init : public CarSelectScreenBase::Init {
   public:
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> pageCount =
        com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(1);
  };
};

class CarSelectScreen final : public CarSelectScreenPaged {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

  engine::Handle<engine::SceneObject> gridPrefab;
  engine::Handle<CarButton> buttonPrefab;
  engine::Handle<Click> nextButton, prevButton;
  engine::Handle<Assets::modules::legacy_block_bar::BlockBarLegacy> pagination;
  engine::Handle<Cars::CarUnlockBinding> carUnlockPrefab;
  engine::Handle<engine::Image> darkenBackground;
  float darkenBackgroundTweenDurationS = 0.3f;
  engine::Handle<engine::SceneObject> leftArrow, rightArrow;
  engine::Handle<com::quillbeam::WrenLib::Components::SwipeBehaviour> swipe;

  void fields(engine::FieldVisitor& v) override;
  void update() override;

  // The scale of one car button: twice the size with one car per page.
  static engine::Vector3 carButtonSize(std::int32_t itemsPerPage) {
    return itemsPerPage == 1 ? engine::Vector3{2, 2, 2} : engine::Vector3{1, 1, 1};
  }
  // The world's cars that can be driven (unlocked, or among its free cars), in world order, except that the
  // car last picked moves to the end when it is not already on the last page.
  static std::vector<CarPtr> getPlayableCarList(const std::vector<CarPtr>& worldCars,
                                                std::int32_t unlockedCarCount,
                                                const std::string& lastUniqueId, std::int32_t itemsPerPage);

  std::shared_ptr<CarSelectScreenBase::Init> createScreen(const CreateArgs& args) override;

  // A promoted car and where its promotion overlay opens (the template's own transform).
  using GreedyGameCarSelectData = Cars::CarUnlockBinding::PromotionData;
  // The promotion data of a screen over `backing`: none without a promoted car.
  static com::quillbeam::WrenLib::Functional::Option<GreedyGameCarSelectData> greedyGameCarSelectData(
      const CreateArgs& args, engine::Transform& backing);

  class Init;
  class PageInstantiator;

 private:
  friend class Init;
  // The screen's own timed animations (darkening fades, the new car growing in), stepped by its frames.
  struct Anim {
    float duration = 0, time = 0;
    std::function<void(float)> tick;
    std::function<void()> done;
  };
  // Replaces a running animation of the same slot.
  void animate(std::size_t slot, Anim anim);
  // Moves the pages beside the shown one out past the screen's edges, however wide the screen, and fits
  // the shown page into a narrow one: a page shows whole cards only, and no card of another page peeks in
  // cut at an edge.
  void keepOtherPagesOffScreen();
  std::vector<std::unique_ptr<Anim>> anims_;
  // The tuned distance to the pages beside the shown one and the tuned distance past which pages are
  // switched off; the screen's width only ever widens them.
  float leastAdjacentSpacing_ = 0;
  float leastDisableDistance_ = 0;
  float tunedSelectedScale_ = 1;
};

class CarSelectScreen::PageInstantiator {
 public:
  using GridPool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<engine::SceneObject>>;
  using ButtonPool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<CarButton>>;

  PageInstantiator(std::int32_t itemsPerPage, std::shared_ptr<GridPool> gridPool,
                   std::shared_ptr<ButtonPool> buttonPool, engine::Transform& gridParent,
                   std::function<void(std::int32_t)> buttonClicked, Cars::CarMenuLooks looks);
  // The buttons' click subscriptions end with the pages, also when the screen goes without a reset.
  ~PageInstantiator();
  PageInstantiator(const PageInstantiator&) = delete;
  PageInstantiator& operator=(const PageInstantiator&) = delete;

  CarButton& addNewCar(const CarPtr& car);
  void resetState();

  const std::int32_t itemsPerPage;
  std::vector<engine::Handle<engine::SceneObject>> grids;
  std::vector<
      std::pair<engine::Handle<CarButton>, std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>>>
      buttons;

 private:
  std::shared_ptr<GridPool> gridPool;
  std::shared_ptr<ButtonPool> buttonPool;
  engine::Handle<engine::Transform> gridParent;
  std::function<void(std::int32_t)> buttonClicked;
  Cars::CarMenuLooks looks_;
  std::int32_t currentIndex = 0;
  engine::Handle<engine::SceneObject> currentGrid;
};

class CarSelectScreen::Init final : public CarSelectScreenPaged::Init, public IScreenWithCoinsView {
 public:
  Init(CarSelectScreen& backing, const CreateArgs& args, std::shared_ptr<CarUnlocksController> controller);
  ~Init() override;

  engine::Handle<engine::SceneObject> sceneObject() const override;
  bool handleBack() override;
  void onEnter() override;
  void onLeave() override;
  void disposeWorldBoundedScreen() override;
  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override;

  // Called by the world controller once it has unlocked the offered car.
  void unlockedNewCar(const CarPtr& newCar);
  void buttonClicked(std::int32_t index);

  const engine::Handle<CarSelectScreen> backing;
  const std::shared_ptr<Models::WorldModel> world;
  const SelectedCar selectedCar;
  const std::int32_t itemsPerPage;
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<std::string>> lastUniqueId;
  const std::shared_ptr<
      com::quillbeam::WrenLib::Data::PrefVal<com::quillbeam::WrenLib::Functional::Option<std::string>>>
      carToUnlockForWorld;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> turnOffControls =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> darkenBackgroundActive =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      onDarkenFadeOut =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  std::vector<CarPtr> cars;
  bool whenLeavingScreenWasOnCarUnlockPage = false;
  bool movementEnabled = true;

  Cars::CarUnlockBinding* unlockPage() const { return unlockPage_.get(); }
  WorldCarUnlocksController& carUnlocksData() { return *carUnlocksData_; }
  PageInstantiator& pageInstantiator() { return *pageInstantiator_; }
  CarSelectScreenPaged::Carousel& carousel() const { return *backing->carousel; }

 private:
  void initPages();
  std::int32_t commitCarouselPages();
  void refreshVisibleCars(std::int32_t activePage);
  void forceUnlock();
  void darken(bool on);

  engine::Handle<Cars::CarUnlockBinding> unlockPage_;
  std::shared_ptr<WorldCarUnlocksController> carUnlocksData_;
  std::unique_ptr<PageInstantiator> pageInstantiator_;
  std::shared_ptr<PageInstantiator::GridPool> gridPool_;
  std::shared_ptr<PageInstantiator::ButtonPool> buttonPool_;
  bool darkened_ = false;
  com::quillbeam::WrenLib::Functional::DisposableTracker presentationTracker_;
};

// The base of the brand screens: cars unlock directly, by coins (the purchases part follows
// `unlockCarWithCoins`) or by a rewarded ad.
class CarSelectParallelCarUnlock : public CarSelectScreenBase {
 public:
  engine::Handle<Assets::modules::module_sounds::SoundInfo> carUnlockedSound;

  void fields(engine::FieldVisitor& v) override { v.field("carUnlockedSound", carUnlockedSound); }

  class Init : public CarSelectScreenBase::Init, public IScreenWithCoinsView {
   public:
    // The world's free cars are always drivable.
    bool isCarUnlocked(std::int32_t idxInWorld) const;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<CarPtr>> unlockCarWithCoins() const {
      return _unlockCarWithCoins;
    }
    // Plays the screen's car-unlocked sound, when it has one (full volume).
    virtual void playCarUnlockedSound();

    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
    }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
        const override;

    const std::shared_ptr<Models::WorldModel> world;

   protected:
    explicit Init(std::shared_ptr<Models::WorldModel> world,
                  engine::Handle<Assets::modules::module_sounds::SoundInfo> sound = {})
        : world(std::move(world)), sound_(sound) {}
    const engine::Handle<Assets::modules::module_sounds::SoundInfo> sound_;
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarPtr>> _unlockCarWithCoins =
        com::quillbeam::WrenLib::Reactive::Subject<CarPtr>::a();
  };
};

}  // namespace Assets::Code::Screens::Forwarded
