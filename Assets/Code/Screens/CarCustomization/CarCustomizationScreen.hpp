#pragma once
// CarCustomizationScreen: the car customisation editor. `Init` is the long-lived screen, built once per run;
// `RefreshInit` is one visit for one car: it shows the tab buttons of the car's part groups, the open tab's
// tiles, reset and randomise, and ends with one CustomizationResult on confirm, back or play.
//
// The car itself is drawn by the caller's `ShowCar` under `carDisplayParent` for each new choice (the car's
// look from parts lives with the car looks).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarsGroup.hpp"
#include "Assets/Code/Screens/Bindings/SettingsToggles.hpp"
#include "Assets/Code/Screens/CarCustomization/CarCustomizationGarageBinding.hpp"
#include "Assets/Code/Screens/CarCustomization/CarCustomizationVisit.hpp"
#include "Assets/Code/Screens/CarCustomization/CarTitle.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::CarCustomization {

using Cars::CarPartSelectionTab;
using ClickForwarder = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

// Shared by both tile kinds: the tile's root, its set mark and its coloured background.
class CarPartListItemBase : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> baseRect;
  engine::Handle<engine::SceneObject> setPartGO;
  engine::Handle<engine::SceneObject> coloredBackgroundGO;
  float selectedScale = 1.2f;
  void fields(engine::FieldVisitor& v) override;
  // Shows `look`: marks, background, drawn on top and grown while selected.
  void applyLook(const TileLook& look);
};

class CarPartListItemSelect final : public CarPartListItemBase {
 public:
  engine::Handle<engine::SceneObject> lockedGO;
  engine::Handle<engine::SceneObject> lockedSelectedGO;
  engine::Handle<engine::SceneObject> _unlockWithAdGO;
  // Where the part's picture goes: with the menu shadow, or without it (the shadowed place is optional).
  engine::Handle<engine::RectTransform> _visualsParentShadowed, _visualsParentBig;
  engine::Handle<ClickForwarder> _selectClick, _unlockWithCoins, _unlockWithAd;
  engine::Handle<engine::Text> priceText;
  void fields(engine::FieldVisitor& v) override;

  // What the tile shows: the loader of the part's picture template and the colour to tint it with.
  struct LoaderData {
    Cars::CarPartSpritesLoaders::TemplateLoader loader;
    Cars::PartOption<const Cars::ColorData*> maybeColorData;
    friend bool operator==(const LoaderData& a, const LoaderData& b) {
      const bool sameLoader = a.loader == b.loader || (a.loader && b.loader && *a.loader == *b.loader);
      return sameLoader && a.maybeColorData == b.maybeColorData;
    }
  };

  // A new picture request: the shown picture goes at once; the template is loaded now and waits to be
  // placed by `tryInitElement`. None forgets the request.
  void setLoader(const com::quillbeam::WrenLib::Functional::Option<LoaderData>& data,
                 Cars::ICarMaterialFactory* materialFactory = nullptr);
  // Places a waiting template in the tile; false when none waits.
  bool tryInitElement();
  // Forgets the picture and the request.
  void reset();
  bool pictureWaiting() const { return spritesPrefabToInitialize_.alive(); }
  Cars::CarPartSpritesBase* currentSprites() const { return currentSprites_.get(); }
  const com::quillbeam::WrenLib::Functional::Option<LoaderData>& currentLoader() const {
    return currentLoader_;
  }

 private:
  void destroyPicture();
  com::quillbeam::WrenLib::Functional::Option<LoaderData> currentLoader_;
  engine::Handle<engine::Template> spritesPrefabToInitialize_;
  engine::Handle<Cars::CarPartSpritesBase> currentSprites_;
  Cars::ICarMaterialFactory* materialFactory_ = nullptr;
};
std::string toString(const CarPartListItemSelect::LoaderData& d);

class CarPartListItemRemove final : public CarPartListItemBase {
 public:
  engine::Handle<ClickForwarder> _selectButton;
  void fields(engine::FieldVisitor& v) override;
};

class VerticalLayoutSeparator final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> baseTransform;
  engine::Handle<engine::Text> text;
  void fields(engine::FieldVisitor& v) override;
};

class CarCustomizationScreen final : public engine::Component {
 public:
  engine::Handle<ClickForwarder> confirmButton, playButton, resetButton, randomizeButton;
  engine::Handle<Bindings::AnimatedToggleBinding> accessoriesButton, wheelsButton, bodyButton,
      characterButton, visualEffectsButton;
  // Inactive prototypes in the template, copied for each tile.
  engine::Handle<CarPartListItemSelect> partLayoutItemPrefab;
  engine::Handle<CarPartListItemRemove> removeLayoutItemPrefab;
  engine::Handle<VerticalLayoutSeparator> separatorPrefab;
  engine::Handle<engine::RectTransform> partsLayout;
  CarTitleOpt _carTitleOpt;
  engine::Handle<engine::RectTransform> carDisplayParent;
  // Where the world's garage background goes.
  engine::Handle<engine::Transform> bgParent;
  engine::Handle<engine::SceneObject> loadingSpinner, _carShadow, mainPanel, bottomButtonsParent, tint;
  engine::Handle<com::quillbeam::WrenLib::Binding::ToggleBinding> resetButtonToggle;
  // The tutorial's pointing hand (an inactive prototype, copied for each tutorial), the hole kept around the
  // car and the hole that moves to what the hand points at; the tint cuts both out of its veil.
  engine::Handle<engine::SceneObject> _tutorialHandPrefab;
  engine::Handle<engine::RectTransform> _tutorialHole1, _tutorialHole2;
  // The scroll view of the part list, centred on the tile the tutorial asks for.
  engine::Handle<engine::ScrollRect> partsScroll;
  // Layout of the part list, in list units per tile row.
  float rowUnit = 1.0f;
  // Pushed once a frame, in the late phase.
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      onLateUpdate =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();

  void fields(engine::FieldVisitor& v) override;
  void lateUpdate() override { onLateUpdate->push({}); }

  // Whether the tutorial was watched, and the developer's override of the configuration's tutorial flag.
  static std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> tutorialWatched(
      com::quillbeam::WrenLib::Data::PrefValStorage& storage) {
    return storage.boolean("customization-tutorial-watched", false);
  }
  static std::string devForceTutorialKey() { return "CarCustomizationScreen_devForceTutorial"; }

  class Init;
};

class CarCustomizationScreen::Init final : public DefaultScreen, public GameUsableScreen {
 public:
  // `cfg` is the game configuration's customisation section; none fails with "#get on None!".
  Init(CarCustomizationScreen& backing, com::quillbeam::WrenLib::Functional::Option<CarCustomizationCfg> cfg);
  ~Init() override;

  const engine::Handle<CarCustomizationScreen> backing;
  const CarCustomizationCfg cfg;

  bool recordInHistory(const IScreenT<ScreensEnum>&) const override { return true; }
  bool backButtonEnabled() const override { return false; }
  engine::Handle<engine::SceneObject> sceneObject() const override;
  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return {};
  }
  void Dispose() override {}
  void disableAllTabButtons();
  std::vector<Bindings::AnimatedToggleBinding*> allToggleButtons() const;

  class RefreshInit;
};

class CarCustomizationScreen::Init::RefreshInit final : public ForwardedScreen<CarCustomizationScreen::Init>,
                                                        public GameUsableScreen,
                                                        public IScreenWithCoinsView {
 public:
  using ShowCar = std::function<void(const PartModelsForSingleCar&, engine::RectTransform& parent)>;
  struct Args {
    std::string carId;
    std::string carTitle;
    FittingPartsData fitting;
    PartModelsForSingleCar initialParts;
    PartModelsForSingleCar defaultParts;
    bool hasRightWheels = true, hasLeftWheels = true;
    RxBool everythingUnlocked;
    // The world's garage background (none: the screen's own backdrop) and whether the car casts a shadow.
    Cars::CustomizationBackgroundData backgroundData;
    CarCustomizationVisit::Services services;
    ShowCar showCar;
    // The stored "watched" flag (none: no tutorial) and the developer's override of the configuration.
    std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> tutorialWatched;
    std::optional<bool> devForceTutorial;
  };
  RefreshInit(std::shared_ptr<CarCustomizationScreen::Init> screen, Args args);
  ~RefreshInit() override;

  static int refreshCount;

  // The world's garage background shown behind the car, when it has one.
  CarCustomizationGarageBinding* garageBg() const { return garageBg_.get(); }

  CarCustomizationVisit& visit() { return *visit_; }
  bool handleBack() override { return visit_->handleBack(); }
  bool tutorialRunning() const { return tutorialRunning_; }
  // The tutorial's hand while the visit has one (it stays at the play button after the tutorial).
  engine::SceneObject* tutorialHand() const { return tutorialHand_.get(); }
  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
  }
  void Dispose() override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override;

  // The open tab; opening another one replaces its tiles.
  CarPartSelectionTab openTab() const { return openTab_; }
  void openTabList(CarPartSelectionTab tab);
  // The open list's live tiles, in list order, for tests and the tutorial.
  struct PlacedTile {
    PanelEntry entry;
    engine::SceneObject* object = nullptr;
  };
  const std::vector<PlacedTile>& placedTiles() const { return tiles_; }

 private:
  void refreshTiles();
  void clearList();
  void placeEntries(const std::vector<PanelEntry>& entries);
  void showPartPicture(CarPartListItemSelect& tile, const CarPartData& data);
  void initPanels();
  void runAnimations();
  bool runTutorial();
  void tutorialStep(std::size_t index);
  void endTutorial();
  // Places the hand at `world` and pops it in; the tween is kept in `handTween_`.
  void createHandAnimation(engine::Vector3 world);
  // Hides the hand, moves the moving hole to where `where` says, then pops the hand in there.
  void animateHoleAndHand(std::function<engine::Vector3()> where);
  // Scrolls the part list so that `item` sits in the middle of its view, as far as the list allows.
  void centerScrollRectToItem(engine::RectTransform& item);

  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  com::quillbeam::WrenLib::Functional::DisposableTracker listDt_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tutorialDt_;
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> tutorialWatched_;
  std::vector<TutorialItem> tutorialSteps_;
  bool tutorialRunning_ = false;
  bool tutorialListShown_ = false;
  engine::Handle<engine::SceneObject> tutorialHand_;
  engine::Vector3 handScale_{1, 1, 1};
  float tintAlpha_ = 1;
  bool handAtPlay_ = false;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> carHoleTween_, holeTween_,
      handTween_;
  std::unique_ptr<CarCustomizationVisit> visit_;
  std::unique_ptr<RadioGroup> radio_;
  CarPartSelectionTab openTab_ = CarPartSelectionTab::Wheels;
  std::vector<PlacedTile> tiles_;
  ShowCar showCar_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> entrance_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> coinsAndBackPressEnabled_ =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(true);
  // Part tiles whose pictures wait to be placed, a few each late frame.
  PlacedTileQueue placedPartItemContainers_{&PlacedTileQueue::engineRealtime};
  engine::Handle<CarCustomizationGarageBinding> garageBg_;
  engine::Handle<engine::SceneObject> garageObject_;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Screens::CarCustomization
