/*
 * Clones the economy's templates into the lottery button, the box offer and the lottery screen,
 * and ties the button to the screens controller. The two builders only return closures, so their
 * screens are cloned when those are called, while join makes the button at once. Its click and
 * active-screen subscriptions share one tracker, which must be disposed before the button is
 * freed.
 */
#include "Assets/Code/Init/LotteryPart.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
using S::ScreensEnum;

std::unique_ptr<LotteryPart> LotteryPart::create(Args args) {
  const auto* e = args.economy;
  // The other methods use these arguments and templates without checking them again, so one
  // missing piece means no part at all. The selected world, the analytics and the button's parent
  // may be null and are tested where they are used.
  if (!e || !args.canvas || !args.coins || !args.freeBoxes || !e->_lotteryScreen.get() ||
      !e->_lotteryButton.get() || !e->_buyBoxScreen.get())
    return nullptr;
  return std::unique_ptr<LotteryPart>(new LotteryPart(std::move(args)));
}

LotteryPart::~LotteryPart() {
  leave();
}

void LotteryPart::leave() {
  // The subscriptions hold a raw pointer to the button's Init, so they end before it is freed. The
  // destructor comes here as well, after any earlier call.
  tracker_.Dispose();
  button_.reset();
}

engine::SceneObject& LotteryPart::clone(const engine::Handle<engine::Template>& t, const std::string& what,
                                        engine::Transform* parent) const {
  engine::DataReport report;
  // Without a parent the clone goes on the canvas. An empty handle and a failed build both end in
  // the throw below, so callers get a real object.
  if (!parent) parent = args_.canvas;
  auto* o = t.get() ? t->instantiate(parent->sceneObject().scene(), parent, report) : nullptr;
  if (!o) throw std::runtime_error("GameScreensPart: " + what + " did not build: " + report.text());
  return *o;
}

Fn<std::shared_ptr<ScreensPart::ILotteryScreen>> LotteryPart::lotteryBuilder() {
  // The closure keeps this, so the part must outlive it. The clone is switched off once Init has
  // been built over it.
  return [this]() -> std::shared_ptr<ScreensPart::ILotteryScreen> {
    auto& o = clone(args_.economy->_lotteryScreen, "the lottery screen");
    auto* backing = o.getComponent<S::Lottery::LotteryScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the lottery template has no LotteryScreen");
    S::Lottery::LotteryScreen::Init::Args a;
    a.gameCoins = args_.coins;
    a.gameCoinsView = args_.showCoins;
    a.gameFreeBoxesModel = args_.freeBoxes;
    a.eventStream = args_.eventStream;
    a.selectedWorld = args_.selectedWorld;
    a.carLooks = args_.looks;
    auto screen = std::make_shared<S::Lottery::LotteryScreen::Init>(*backing, std::move(a));
    o.setActive(false);
    return screen;
  };
}

Fn<ScreensPart::Screen> LotteryPart::buyBoxBuilder() {
  return [this]() -> ScreensPart::Screen {
    auto& o = clone(args_.economy->_buyBoxScreen, "the surprise box offer");
    auto* backing = o.getComponent<S::Coins::BuyBoxScreen>();
    if (!backing) throw std::runtime_error("GameScreensPart: the box offer template has no BuyBoxScreen");
    auto screen = std::make_shared<S::Coins::BuyBoxScreen::Init>(*backing, args_.eventStream);
    o.setActive(false);
    return screen;
  };
}

void LotteryPart::join(ScreensInitPartVOX& part) {
  auto& o = clone(args_.economy->_lotteryButton, "the lottery box button", args_.buttonParent);
  o.setName("LotteryButton");
  auto* binding = o.getComponent<Currency::BuyBoxButton>();
  if (!binding) throw std::runtime_error("GameScreensPart: the lottery button template has no BuyBoxButton");
  // The price comes from a default-made argument struct, not from this part's own arguments.
  button_ = std::make_unique<Currency::BuyBoxButton::Init>(
      engine::Handle<Currency::BuyBoxButton>(binding), args_.coins->rx(),
      ScreensInitPartVOX::ScreensInitPartArgsVOX{}.boxPrice, args_.freeBoxes->rxBoxes());
  auto* button = button_.get();
  auto* vox = &part;
  button->uiClick->subscribe(tracker_, [this, button, vox](const W::Functional::Unit&) {
    auto& sc = vox->sc();
    const auto active = sc.active()->value();
    // A click while the lottery is already the active screen is dropped before it is reported or
    // hides the button.
    if (active && active->screenType() == ScreensEnum::Lottery) return;
    const auto world = args_.selectedWorld ? args_.selectedWorld->value() : nullptr;
    if (args_.analytics)
      args_.analytics->report(
          AE_UIButtonClick("Lottery button clicked", world ? W::Functional::Option<std::string>(world->name())
                                                           : W::Functional::Option<std::string>()));
    button->isActive->setValue(false);
    auto offer = vox->buyBoxScreen->strict();
    sc.goToNextScreen(offer);
    // An offer of another type still opens, just without the animation. The flag tells whether a
    // free box is saved: 0 boxes give false, 2 give true.
    if (auto* box = dynamic_cast<S::Coins::BuyBoxScreen::Init*>(offer.get()))
      if (auto* t = button->transform.get()) box->showAnimated(*t, args_.freeBoxes->savedBoxes() > 0);
  });
  // On the car select screen, while the world still has a car to win.
  const bool enabled = args_.dailyCarReward;
  auto worlds = args_.selectedWorld;
  part.sc().active()->subscribe(tracker_, [button, enabled, worlds](const ScreensPart::Screen& screen) {
    // Worked out each time the active screen is reported, with the world and its locks read at
    // that moment. One locked car is enough: unlocked states true, false, true turn locked on at
    // the second car and it stays on. No world, or an empty car list, hides the button.
    bool show = enabled && screen && screen->screenType() == ScreensEnum::CarSelect;
    if (show) {
      const auto world = worlds ? worlds->value() : nullptr;
      bool locked = false;
      if (world)
        for (const auto& car : world->carsSkinModelsWithoutDefaultCars)
          locked = locked || !car->isUnlocked->value();
      show = locked;
    }
    // Made before the canvas had its size: laid out again over it as it shows.
    if (show)
      if (auto* t = button->transform.get())
        if (auto* r = dynamic_cast<engine::RectTransform*>(t)) {
          const auto size = r->sizeDelta();
          // The width changes and comes back, for example 200 to 201 to 200, so the final size is
          // the same as before.
          r->setSizeDelta({size.x + 1, size.y});
          r->setSizeDelta(size);
        }
    button->isActive->setValue(show);
  });
}

}  // namespace Assets::Code::Init
