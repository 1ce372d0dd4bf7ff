// The lottery's builder (editions with coins): the lottery box button with the counters in the menus'
// button panel, its surprise-box offer and the lottery itself, with the day's car reward where the
// edition gives one.
#include "Assets/Code/Init/ScreenBuilders.hpp"

namespace Assets::Code::Init {

void Builders::lotteryScreens(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  auto coins = st->coins;
  if (!coins) return;
  auto& vox = slots.vox;
  // The boxes the daily rewards give and the lottery opens.
  vox.freeBoxes = std::make_shared<Models::GameFreeBoxesModel>();
  LotteryPart::Args l;
  l.canvas = st->canvas();
  // The lottery box button sits with the counters in the menus' button panel.
  l.buttonParent = st->args.additionalButtonsPanel.get();
  if (!l.buttonParent) l.buttonParent = st->main().canvasForeground.get();
  l.economy = st->economy();
  l.coins = coins->modelPtr();
  l.showCoins = [coins](bool show) { coins->showCounter(show); };
  l.freeBoxes = vox.freeBoxes;
  l.eventStream = st->args.eventStream;
  l.selectedWorld = st->selectedWorld;
  l.looks = menuLooks();
  l.analytics = st->args.analytics;
  const auto* vx = dynamic_cast<const GameType::DataForGameTypeVOX*>(st->edition());
  l.dailyCarReward = vx && vx->dailyCarRewardEnabled().value;
  st->lottery = LotteryPart::create(std::move(l));
  if (auto* lottery = st->lottery.get()) {
    vox.lotteryScreen = lottery->lotteryBuilder();
    vox.buyBoxScreen = lottery->buyBoxBuilder();
  }
}

}  // namespace Assets::Code::Init
