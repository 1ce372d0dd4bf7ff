/*
 * Runs a draw from play() to the back event that leaves the screen. play() deals locked cars to
 * the boxes by index, so randomCars_[i] belongs to boxes_[i]. The first boxTap() pays and unlocks,
 * openInWave() then books itself again until closedBox() finds nothing, and endDraw() plays the
 * boxes out. The four flags carry the stage between these steps, and delayed steps go through
 * later(), which ties them to their draw.
 */
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Code/Screens/Core/ScreenTag.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::Lottery {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Functional::Unit;
using Action = FT::FunTweenManager::Action;

namespace {
void setActive(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
void showAndPlay(const engine::Handle<engine::ParticleSystem>& p) {
  if (auto* x = p.get()) {
    x->sceneObject().setActive(true);
    x->play();
  }
}
// The animation made again from its data and played from its start.
void restart(const LotteryBoxBinding::Animation& a) {
  if (auto* m = a.get()) {
    m->invalidate();
    m->run(Action::Rewind);
    m->run(Action::PlayForwards);
  }
}
}  // namespace

const std::shared_ptr<const Events::ScreenEventBackClicked>& LotteryScreen::Init::backEvent() {
  static const auto one = std::make_shared<const Events::ScreenEventBackClicked>(
      Events::ScreenEventBackClicked::Tags({ScreenTag::SkipWhenGoingBackFromLottery}));
  return one;
}

LotteryScreen::Init::Init(LotteryScreen& b, Args a)
    : DefaultScreen(ScreensEnum::Lottery, ""), backing(b), args(std::move(a)) {
  // play() and endDraw() use the great button without a null test, and play() deals at most three
  // cars, so both are settled here.
  if (!b.prefab.get() || !b.greatButton.get() || b.targets.size() != 3)
    throw std::runtime_error("LotteryScreen template: a box, a great button and three places are needed");
  if (!args.gameCoins || !args.gameFreeBoxesModel || !args.eventStream || !args.selectedWorld)
    throw std::runtime_error(
        "LotteryScreen: the coins, the free boxes, the screen events and the world are needed");
  b.prefab->sceneObject().setActive(false);
  b.onUpdate->subscribe(tracker_, [this](const Unit&) {
    auto* e = engine::Engine::current();
    const float dt = e ? e->time().deltaTime() : 0;
    for (auto& box : boxes_)
      if (auto* x = box.get())
        if (auto* shine = x->spinningShine.get()) {
          auto angles = shine->localEulerAngles();
          // Scaled by the frame time, so the speed doesn't depend on the frame rate: a frame of
          // 0.02 seconds adds 0.3.
          angles.z += 15 * dt;
          shine->setLocalEulerAngles(angles);
        }
  });
  for (std::size_t i = 0; i < b.targets.size(); ++i) {
    auto* target = b.targets[i].get();
    auto* box = engine::instantiate(*b.prefab, target);
    if (!box || !box->carButton.get()) throw std::runtime_error("LotteryScreen: a box did not build");
    box->sceneObject().setActive(true);
    box->sceneObject().setName(fmt::format("Box {0}", i));
    // A box that fails to build ends construction above, so boxes_ has no gaps and i names the
    // same box in boxTap() and carTap().
    boxes_.emplace_back(*box);
    if (auto* click = box->sceneObject().getComponent<W::Components::ui::UIClickForwarder>())
      click->onClick()->subscribe(tracker_, [this, i](const Unit&) { boxTap(i); });
    if (auto* click = box->carButton->click.get())
      click->onClick()->subscribe(tracker_, [this, i](const Unit&) { carTap(i); });
  }
  b.greatButton->onClick()->subscribe(tracker_, [this](const Unit&) { endDraw(); });
  backClickOnGreatShown->subscribe(tracker_, [this](const Unit&) { endDraw(); });
}

LotteryScreen::Init::~Init() {
  *alive_ = false;
  tracker_.Dispose();
}

engine::Handle<engine::SceneObject> LotteryScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

// Runs act after the delay only if this object still exists and no play() has come in between:
// work left in draw 4 is dropped once draw_ is 5.
void LotteryScreen::Init::later(float seconds, std::function<void()> act) {
  const std::weak_ptr<bool> live = alive_;
  const auto draw = draw_;
  W::Concurrent::ASync::WithDelay(seconds, [this, live, draw, act = std::move(act)] {
    // The life test must come first, because reading draw_ already goes through this.
    if (!live.expired() && draw == draw_) act();
  });
}

void LotteryScreen::Init::play() {
  // Raised before prepare() books the shakes: steps still waiting from the last draw lose their
  // number, and the new ones get the current one.
  ++draw_;
  boxesOpened_ = allBoxesOpened_ = greatPressed_ = backEventPushed_ = false;
  backing->greatButton->sceneObject().setActive(false);
  std::vector<CarPtr> candidates;
  if (const auto world = args.selectedWorld->value())
    for (const auto& car : world->carsSkinModelsWithoutDefaultCars)
      if (!car->isUnlocked->value()) candidates.push_back(car);
  // With two locked cars n is 2 and the third box is hidden below. With no world, or nothing left
  // to unlock, n is 0 and no box shows.
  const std::size_t n = std::min<std::size_t>(candidates.size(), 3);
  auto& random = args.random ? *args.random : engine::Random::global();
  randomCars_.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const auto at = static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(candidates.size())));
    randomCars_.push_back(candidates[at]);
    // Taking the pick out keeps one entry from being drawn twice: from A, B, C a pick at 1 gives B
    // and leaves A, C.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto* box = boxes_[i].get();
    if (!box) continue;
    box->sceneObject().setActive(i < n);
    if (i < n) prepare(*box);
  }
}

void LotteryScreen::Init::prepare(LotteryBoxBinding& box) {
  box.opened = false;
  for (const auto* p : {&box.openingFlash, &box.openingFlashBang})
    if (auto* x = p->get()) x->sceneObject().setActive(false);
  // The box may still show its car from the previous draw, so the car is hidden and the closed
  // picture brought back.
  box.carButton->sceneObject().setActive(false);
  setActive(box.box, true);
  if (auto* g = box.glitter.get()) g->play();
  if (auto* glide = box.boxGlide.get()) {
    glide->transform().setLocalScale({1, 1, 1});
    restart(box.boxGlide);
  }
  const engine::Handle<LotteryBoxBinding> handle(box);
  auto& random = args.random ? *args.random : engine::Random::global();
  // Each box draws its own delay, which spreads the shakes instead of starting them together.
  later(random.range(0.25f, 2.0f), [handle] {
    if (auto* b = handle.get()) restart(b->boxShake);
  });
}

// Skips inactive boxes, so those play() hid for want of a car don't hold up the wave. Gives -1
// when no shown box is left to open.
int LotteryScreen::Init::closedBox() const {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (const auto* b = boxes_[i].get(); b && !b->opened && b->sceneObject().activeSelf())
      return static_cast<int>(i);
  return -1;
}

// The first tap in a draw buys. Later taps only open a box ahead of the wave and cost nothing,
// since its car must still be paid for in carTap().
void LotteryScreen::Init::boxTap(std::size_t i) {
  auto* box = i < boxes_.size() ? boxes_[i].get() : nullptr;
  if (!box || box->opened || i >= randomCars_.size()) return;
  if (boxesOpened_) return open(i, false);
  auto& boxes = *args.gameFreeBoxesModel;
  auto& coins = *args.gameCoins;
  if (boxes.isFreeBoxAvailable()) {
    boxes.setBoxes(boxes.boxes() - 1);
  } else if (coins.value() >= boxPrice) {
    // Exactly 500 coins are enough and leave 0.
    coins.setValue(coins.value() - boxPrice);
  } else {
    // Never a car for less than the box price, whoever started the draw.
    args.eventStream->push(Events::ScreenEventNeedMoreCoins::instance());
    return;
  }
  // Unlocked at payment, not when the car appears: the delayed steps are dropped if the screen
  // goes, and the player must still have the car.
  randomCars_[i]->unlockPermanently();
  if (args.gameCoinsView) args.gameCoinsView(true);
  open(i, true);
  // The delayed step that open() has just booked gives up while this is false, so it has to be set
  // before that step runs.
  boxesOpened_ = true;
  later(waveDelay, [this] { openInWave(); });
}

void LotteryScreen::Init::open(std::size_t i, bool flashBang) {
  auto* box = boxes_[i].get();
  if (!box) return;
  // Marked at once, though the car appears 0.25 seconds later, so neither a second tap nor the
  // wave opens the same box again.
  box->opened = true;
  if (flashBang) showAndPlay(box->openingFlashBang);
  showAndPlay(box->openingFlash);
  const engine::Handle<LotteryBoxBinding> handle(*box);
  later(0.25f, [this, handle, i] {
    auto* b = handle.get();
    if (!b || !boxesOpened_ || i >= randomCars_.size()) return;
    setActive(b->box, false);
    const auto& car = randomCars_[i];
    auto& button = *b->carButton;
    button.showCarSprite->setValue(true);
    button.setModel(car, additionalCarPrice, args.carLooks);
    button.sceneObject().setActive(true);
    // handleBack() waits for this flag before it lets the back key end the draw.
    if (closedBox() < 0) allBoxesOpened_ = true;
  });
}

// Each call opens one box and books the next call. With three boxes and a purchase at 0 seconds,
// the others open at 1.5 and 3 and the great button comes at 4.5. Boxes the player has tapped
// meanwhile are passed over, which brings the button sooner.
void LotteryScreen::Init::openInWave() {
  // A draw already ending (the back key) gets no great button again.
  if (!boxesOpened_ || greatPressed_) return;
  const int k = closedBox();
  if (k < 0) {
    auto& great = backing->greatButton->sceneObject();
    great.setActive(true);
    const engine::Handle<engine::Transform> t(great.transform());
    auto grow =
        FT::TweenManagerExts::managed(FT::TweenTimeline::single(FT::Tweener<>::tweenScale(
                                          t, engine::Vector3::zero(), {1, 1, 1}, FT::Eases::backOut, 0.25f)),
                                      FT::TweenTime::OnUpdate);
    tracker_.track(grow);
    grow->play(true);
    return;
  }
  if (static_cast<std::size_t>(k) >= randomCars_.size()) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               fmt::format("LotteryScreen bad index: [{0}], {1}.Count == [{2}]", k,
                                           "randomCars", randomCars_.size()));
    return;
  }
  open(static_cast<std::size_t>(k), false);
  later(waveDelay, [this] { openInWave(); });
}

void LotteryScreen::Init::carTap(std::size_t i) {
  if (i >= randomCars_.size()) return;
  const auto& car = randomCars_[i];
  // Covers the car won with the box as well as one bought here before, so neither is charged for
  // again.
  if (car->isUnlocked->value()) return;
  auto& coins = *args.gameCoins;
  if (coins.value() < additionalCarPrice) {
    args.eventStream->push(Events::ScreenEventNeedMoreCoins::instance());
    return;
  }
  if (auto* box = boxes_[i].get()) showAndPlay(box->openingFlashBang);
  coins.setValue(coins.value() - additionalCarPrice);
  // No label is touched here: the button hears of the unlock through the subscription made in its
  // setModel().
  car->unlockPermanently();
}

// Reached from the great button and, through backClickOnGreatShown, from the back key. The flag
// lets only the first of them through in a draw.
void LotteryScreen::Init::endDraw() {
  if (greatPressed_) return;
  greatPressed_ = true;
  auto& great = backing->greatButton->sceneObject();
  const engine::Handle<engine::Transform> t(great.transform());
  auto shrink = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenScale(t, great.transform().localScale(),
                                                          engine::Vector3::zero(), FT::Eases::quadIn, 0.25f)),
      FT::TweenTime::OnUpdate);
  const std::weak_ptr<bool> live = alive_;
  const auto draw = draw_;
  shrink->onEnd()->subscribe(tracker_, [this, live, draw](const FT::TweenManager::Event&) {
    // This callback doesn't pass through later(), so it makes the same life and draw tests itself.
    if (live.expired() || draw != draw_) return;
    auto& g = backing->greatButton->sceneObject();
    g.setActive(false);
    g.transform().setLocalScale({1, 1, 1});
    float longest = 0;
    for (auto& box : boxes_)
      if (auto* b = box.get())
        if (auto* glide = b->boxGlide.get()) {
          glide->run(Action::PlayBackwards);
          longest = std::max(longest, glide->manager().timeline->duration());
        }
    // The back event waits for the longest box animation, but at least one second: lengths of 0.4
    // and 0.6 wait 1, a length of 1.8 waits 1.8.
    later(std::max(longest, 1.0f), [this] {
      backEventPushed_ = true;
      args.eventStream->push(backEvent());
    });
  });
  tracker_.track(shrink);
  shrink->play(true);
}

// Before a purchase, and again once the back event is out, the base class handles the key. In
// between it is swallowed, so the screen isn't left while boxes open; when all are open it ends
// the draw as the great button would.
bool LotteryScreen::Init::handleBack() {
  if (backEventPushed_ || !boxesOpened_) return DefaultScreen::handleBack();
  if (allBoxesOpened_ && !greatPressed_) backClickOnGreatShown->push(Unit{});
  return true;
}

}  // namespace Assets::Code::Screens::Lottery
