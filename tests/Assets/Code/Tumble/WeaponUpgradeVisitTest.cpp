// The weapon screen with the chosen car: the selected weapon on the car, the upgrade show (back presses
// refused while it plays, the new level's menu events only at its end), the popup's picture of the next
// level, and the upgrade buttons' tutorial putting the buttons back on the first tap.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeVisit.hpp"
#include "Assets/Code/Tumble/TumbleTypes.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace weapon_upgrade_visit_test {
namespace {

using namespace Assets::Code::Weapons;
namespace T = Assets::Code::Tumble;
namespace C = Assets::Code::Cars;
namespace Ev = Assets::modules::code_events::Events;
namespace W = com::quillbeam::WrenLib;
using Screen = WeaponUpgradeScreen::Init;

// Which weapon copies ran their menu events (copies keep only their data, so the journal is shared).
std::vector<std::string>& journal() {
  // The list outlives each test, so the fixture's constructor empties it before anything can
  // record.
  static std::vector<std::string> j;
  return j;
}

class Record final : public Ev::CodeEvent {
 public:
  std::string label;
  void onEvent() override { journal().push_back(label); }
  // The label has to be visited here to be written into the template and read back into each copy.
  // Without it the copies would journal empty names.
  void fields(engine::FieldVisitor& v) override { v.field("label", label); }
};

// Never offers a rewarded ad and gives no result if one is asked for, which leaves gems as the
// means to pay in these tests.
class NoAds final : public com::quillbeam::WrenGame::AdNetworks::RewardedAds {
 public:
  using Availability = com::quillbeam::WrenGame::AdNetworks::AdAvailability;
  std::shared_ptr<W::Reactive::IRxVal<Availability>> rewardedAdAvailable(
      const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement&) override {
    return W::Reactive::RxRef<Availability>::a(Availability::NotAvailable);
  }
  W::Functional::Option<com::quillbeam::WrenGame::AdNetworks::RewardedAdResult> showRewarded(
      const std::string&, const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement&) override {
    return {};
  }
};

// Builds two unlocked weapons with two levels each, then open() puts the real screen template on
// the canvas and adds the car's parts to it. The fixture owns everything the screen and the visit
// point to, so both must go before its members do.
class WeaponUpgradeVisitTest : public dialog_test::DialogFixture {
 protected:
  WeaponUpgradeVisitTest() {
    // Reset here and again in the destructor, so what WeaponModel keeps outside its instances
    // passes neither into a test nor out of it.
    WeaponModel::resetForTests();
    journal().clear();
    C::registerCarTypes();
    C::registerCarPartDataTypes();
    // All types are registered before the data is loaded and before weaponTemplate() writes its
    // first object tree.
    engine::registerComponentType<Record>("VisitTestRecord");
    WeaponUpgradeData::registerType();
    registerWeaponScreenTypes();
    T::registerTumbleTypes();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    data = engine::Resources::instance().load<WeaponUpgradeData>("Weapons/WeaponUpgradeData");
    // Two weapons with a template per level: "<sku> <level>", each with its menu event recorded.
    for (const char* sku : {"cannon", "saw"}) {
      auto w = std::make_unique<Weapon>();
      w->sku = sku;
      w->label = sku;
      for (int level = 0; level < 2; ++level) {
        WeaponUpgrade u;
        u.gemPrice = 1;
        // The names come out as "cannon 0", "cannon 1", "saw 0" and "saw 1"; the tests recognise a
        // weapon and its level by them.
        u.prefab = weaponTemplate(std::string(sku) + " " + std::to_string(level));
        w->weaponUpgrades.push_back(u);
      }
      // The endless upgrade reuses the last level's template, here level 1.
      w->endlessWeaponUpgrade.prefab = w->weaponUpgrades.back().prefab;
      auto m = std::make_shared<WeaponModel>(*w, file.storage());
      m->unlock();
      models.push_back(m);
      // Moving the unique_ptr leaves the Weapon at the same address, so the model made from it
      // above is not left with a stale reference.
      weaponAssets.push_back(std::move(w));
    }
  }
  ~WeaponUpgradeVisitTest() override {
    // The visit was made from the screen, so it is dropped first, and both go while the models,
    // gems and storage still exist.
    visit.reset();
    screen.reset();
    WeaponModel::resetForTests();
  }

  // Builds a weapon object in the scene, writes it out as a template and removes the original. The
  // returned pointer is borrowed: templates owns the object, and growth of that vector moves only
  // the owning pointers.
  engine::Template* weaponTemplate(const std::string& name) {
    auto& root = canvasRect->sceneObject().createChild(name);
    auto& binding = root.addComponent<WeaponUpgradeBinding>();
    auto& barrel = root.createChild("Barrel");
    // The barrel is the part whose scale the upgrade show changes; the first test checks that it
    // ends at 1.
    binding.scalers.emplace_back(&barrel.transform());
    auto& rec = root.addComponent<Record>();
    rec.label = name;
    binding.onActivateUI.emplace_back(&rec);
    templates.push_back(
        std::make_unique<engine::Template>(name, "test:" + name, engine::writeObjectTree(root)));
    // Removed at once, so a weapon found later is a copy and not this original.
    root.destroyImmediate();
    return templates.back().get();
  }

  // A failed ASSERT in here returns only from open(), and the calling test goes on.
  void open(std::int32_t withGems) {
    gems.setValue(withGems);
    auto* tmpl = data->weaponUpgradeScreen.get();
    ASSERT_NE(tmpl, nullptr);
    auto* obj = tmpl->instantiate(*canvasRect);
    ASSERT_NE(obj, nullptr);
    auto& ui = *obj->getComponent<WeaponUpgradeScreen>();
    // The car's pieces of the screen.
    auto& carCard = obj->createChild("Car Preview");
    carCard.addComponent<engine::RectTransform>();
    ui.carPreview = &carCard.addComponent<C::CarSpritesDisplay>();
    auto& popupCard = ui.popupParent->createChild("Upgrade Preview");
    popupCard.addComponent<engine::RectTransform>();
    auto& popupDisplay = popupCard.addComponent<C::CarSpritesDisplay>();
    auto& preview = popupCard.addComponent<T::WeaponPreviewBinding>();
    preview.carSpritesDisplay = &popupDisplay;
    ui.upgradeWeaponPreview = &preview;
    auto& show = obj->createChild("Upgrade Show");
    show.addComponent<engine::RectTransform>();
    auto& anim = show.addComponent<T::WeaponUpgradeAnimationBinding>();
    ui.upgradeAnimation = &anim;
    auto& holder = show.createChild("Car Holder");
    holder.addComponent<engine::RectTransform>();
    anim.carHolder = &holder.transform();
    anim.beforeUpgrade = &show.createChild("Before");
    anim.afterUpgrade = &show.createChild("After");
    anim.tint = &show.addComponent<engine::Image>();
    // The alpha of 0.6 is the resting value that the first test expects back when the show has
    // ended.
    anim.tint->setColor({0, 0, 0, 0.6f});
    // With 0.2 s in and 0.2 s out, the show is short enough for the limited frame loop in the
    // test.
    anim.scaleInAnimDuration = 0.2f;
    anim.scaleOutAnimDuration = 0.2f;
    // Added only where the screen's template does not already have one, to avoid a second tutorial
    // component.
    if (!ui.tutorial->getComponent<T::WeaponTutorial>()) ui.tutorial->addComponent<T::WeaponTutorial>();

    Screen::Deps d;
    d.weapons = models;
    // The gems and ads are passed as plain pointers to fixture members, which outlive the screen
    // because the destructor releases it first.
    d.gems = &gems;
    d.screenEvents = W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a();
    d.storage = file.storage();
    d.ads = &ads;
    screen = std::make_shared<Screen>(ui, d);
    screen->onEnter();
    car = std::make_shared<Assets::Code::Models::CarsSkinModel>(
        std::make_shared<game_state_test::TestCar>("DemoJeep"), W::Reactive::RxRef<bool>::a(false),
        file.storage());
    // The last argument is a factory: given the screen and a flag for switching back presses off,
    // it makes the visit that handles the car.
    visit = std::make_unique<Screen::Refresh>(
        screen, [] {},
        [this](Screen& s, bool& backOff) {
          T::WeaponUpgradeVisit::Car c;
          c.car = car;
          c.looks = [](const Assets::Code::Models::CarsSkinModel& m) {
            C::CarMenuLook look;
            // An id that is not found leaves the look at its defaults; a found one supplies the
            // sprites' prefab and the parts to spawn.
            Assets::Code::Init::CarCustomization::lookById(m.binding->uniqueIdentifier())
                .voidFold([] {},
                          [&look](const C::BaseCar::CarInitData& i) {
                            look.prefab = i.carSpritesPrefab;
                            look.spawnParts = i.spawnCarParts;
                          });
            return look;
          };
          c.gemCounterPosition = {100, 600, 0};
          auto v = std::make_unique<T::WeaponUpgradeVisit>(s, c, backOff);
          // Taken before ownership is handed over by the return. The pointer is valid only while
          // visit holds the object.
          carVisit = v.get();
          return v;
        });
    frames(3);
    // An error logged while the screen was being built fails the test, even if all later
    // expectations hold.
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Error) ADD_FAILURE() << r.message;
  }
  // The weapon shown on the car: the name of its template copy.
  std::string onCar() {
    auto* w = carVisit->weaponInstance();
    return w ? w->sceneObject().name() : "none";
  }
  std::string journalText() const {
    std::string s;
    for (const auto& e : journal()) s += (s.empty() ? "" : ",") + e;
    return s;
  }

  // Members are created in this order: gems takes its storage from file, so file has to stay above
  // it.
  game_state_test::StoreFile file;
  NoAds ads;
  Assets::Code::Models::PremiumCurrencyModel gems{file.storage()};
  const WeaponUpgradeData* data = nullptr;
  std::vector<std::unique_ptr<Weapon>> weaponAssets;
  std::vector<std::unique_ptr<engine::Template>> templates;
  std::vector<std::shared_ptr<WeaponModel>> models;
  std::shared_ptr<Assets::Code::Models::CarsSkinModel> car;
  std::shared_ptr<Screen> screen;
  std::unique_ptr<Screen::Refresh> visit;
  T::WeaponUpgradeVisit* carVisit = nullptr;
};

TEST_F(WeaponUpgradeVisitTest, TheCarShowsTheSelectedWeaponAndAnUpgradeOnlyThroughItsShow) {
  // Marks the tutorial as already seen, so the upgrade buttons stay in their rows and can be
  // clicked there.
  file.storage()->boolean(Screen::tutorialKey, false)->setValue(true);
  open(5);
  ASSERT_NE(screen->backing->carPreview->carSprites(), nullptr) << "the car's look";
  EXPECT_EQ(onCar(), "cannon 0");
  EXPECT_EQ(carVisit->weaponInstance()->sceneObject().layer(), T::kUiLayer);
  // The whole journal is compared, so the events must have run exactly once for the first weapon
  // and not at all for others.
  EXPECT_EQ(journalText(), "cannon 0") << "its menu events ran";

  clickAt(screen->weaponButtons[1]->backing->weaponButton->sceneObject());
  EXPECT_EQ(onCar(), "saw 0");
  EXPECT_EQ(screen->backing->carPreview->carSprites()->transform().childCount() > 0, true);

  // Buying the saw's next level: the popup shows it on the car.
  clickAt(screen->weaponButtons[1]->backing->upgradeBtn->sceneObject());
  ASSERT_TRUE(screen->popupOpen());
  frames(2);
  auto* popupPreview = screen->backing->upgradeWeaponPreview.get();
  ASSERT_NE(popupPreview->carSpritesDisplay->carSprites(), nullptr);
  EXPECT_FLOAT_EQ(popupPreview->carSpritesDisplay->scale(), 30);
  // Emptied after the popup has opened, so what its preview recorded until now cannot satisfy the
  // check at the end.
  journal().clear();
  render->readScreen().savePng(testOut() + "/weapon-upgrade-popup.png");
  clickAt(screen->backing->popupYes->sceneObject());
  EXPECT_TRUE(visit->backIsDisabled) << "the show plays";
  EXPECT_TRUE(visit->handleBack()) << "a back press does nothing then";
  EXPECT_TRUE(screen->backing->upgradeAnimation->sceneObject().activeSelf());
  // This pointer is kept to show that the same car object is moved into the show and later moved
  // back, rather than copied.
  auto* carSprites = &screen->backing->carPreview->carSprites()->transform();
  EXPECT_EQ(carSprites->parent(), screen->backing->upgradeAnimation->carHolder.get());
  EXPECT_EQ(onCar(), "saw 0") << "the old level shrinks first";

  // The limit of 60 frames turns a show that never ends into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 60 && visit->backIsDisabled; ++i) frame();
  EXPECT_FALSE(visit->backIsDisabled);
  EXPECT_EQ(onCar(), "saw 1");
  // The popup's preview ran the next level's events before; the car's new level runs its own at the end.
  EXPECT_EQ(journal().back(), "saw 1");
  EXPECT_EQ(carSprites->parent(), &screen->backing->carPreview->transform()) << "the car is back";
  EXPECT_FALSE(screen->backing->upgradeAnimation->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(screen->backing->upgradeAnimation->tint->color().a, 0.6f);
  // The show scales the weapon out and in, so a value other than 1 would mean it stopped part way.
  EXPECT_FLOAT_EQ(carVisit->weaponInstance()->scalers[0]->localScale().x, 1);
  render->readScreen().savePng(testOut() + "/weapon-upgrade-car.png");
}

TEST_F(WeaponUpgradeVisitTest, TheTutorialLiftsTheUpgradeButtonsUntilTheFirstTap) {
  open(5);
  // These references stay good throughout, because the tutorial reparents the buttons and does not
  // create new ones.
  auto& firstUpgrade = screen->weaponButtons[0]->backing->upgradeBtn->transform();
  auto& secondUpgrade = screen->weaponButtons[1]->backing->upgradeBtn->transform();
  ASSERT_NE(carVisit->tutorial(), nullptr);
  auto& tutorialT = screen->backing->tutorial->transform();
  EXPECT_EQ(firstUpgrade.parent(), &tutorialT);
  EXPECT_EQ(secondUpgrade.parent(), &tutorialT);
  EXPECT_TRUE(screen->backing->tutorial->activeSelf());
  render->readScreen().savePng(testOut() + "/weapon-upgrade-tutorial.png");

  // The first tap puts both back in their rows.
  clickAt(secondUpgrade.sceneObject());
  // The search starts at the button's new parent and must reach its own row, so two buttons put
  // back in each other's rows would be caught.
  EXPECT_EQ(firstUpgrade.parent()->sceneObject().getComponentInParent<WeaponButtonWithText>(),
            screen->weaponButtons[0]->backing.get());
  EXPECT_EQ(secondUpgrade.parent()->sceneObject().getComponentInParent<WeaponButtonWithText>(),
            screen->weaponButtons[1]->backing.get());
  EXPECT_FALSE(screen->backing->tutorial->activeSelf());
  // The first tap also stores the tutorial as seen, under the same key the other test sets to skip
  // it.
  EXPECT_TRUE(file.storage()->boolean(Screen::tutorialKey, false)->value());
}

}  // namespace
}  // namespace weapon_upgrade_visit_test
