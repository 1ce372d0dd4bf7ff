// The daily rewards' builder (editions with coins): shown on the way from the start screen from the
// second session on; its coins fly to the menu's counter in the bottom right corner.
#include <stdexcept>

#include "Assets/Code/Daily/DailyRewards.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Screens/Coins/CoinTransferAnimation.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace Coins = Assets::Code::Screens::Coins;

namespace {

// The coins that fly: images of the edition's coin under the canvas (a gold square without one).
std::shared_ptr<Coins::CoinTransferAnimation::Pool> coinPool(const ScreenBuildContext& st) {
  auto* canvas = st.canvas();
  const auto* economy = st.economy();
  const auto sprite = economy ? economy->coinsModule()._currencySprite : engine::Handle<engine::Sprite>();
  return Coins::CoinTransferAnimation::Pool::a(Coins::CoinTransferAnimation::Pool::Init::withReparenting(
      "Daily Coins", [canvas, sprite]() -> engine::Handle<engine::SceneObject> {
        auto& c = canvas->sceneObject().createChild("Coin");
        c.addComponent<engine::RectTransform>().setSizeDelta({60, 60});
        auto& image = c.addComponent<engine::Image>();
        // Assets stay loaded for the run.
        if (auto* s = sprite.get()) {
          auto shared = s->weak_from_this().lock();
          image.setSprite(shared ? shared : std::shared_ptr<engine::Sprite>(s, [](engine::Sprite*) {}));
        } else {
          image.setColor({1, 0.8f, 0.1f, 1});
        }
        return engine::Handle<engine::SceneObject>(c);
      }));
}

}  // namespace

void Builders::dailyRewardsScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  auto coins = st->coins;
  if (!coins) return;
  auto& vox = slots.vox;
  auto analytics = st->args.analytics;
  if (!vox.freeBoxes) vox.freeBoxes = std::make_shared<Models::GameFreeBoxesModel>();
  vox.dailyRewardsModel = std::make_shared<Models::DailyRewardsModel>(analytics);
  auto freeBoxes = vox.freeBoxes;
  auto daily = vox.dailyRewardsModel;
  vox.dailyRewards = [st, coins, freeBoxes, daily,
                      analytics]() -> std::shared_ptr<ScreensPart::IDailyRewardsScreen> {
    auto& o = st->clone("Screens/DailyRewards");
    auto* backing = o.getComponent<Daily::DailyRewards>();
    if (!backing) throw std::runtime_error("GameScreensPart: the daily rewards template has no DailyRewards");
    Daily::DailyRewards::Init::Args d;
    d.dailyRewards = daily;
    d.freeBoxes = freeBoxes;
    d.coins = coins->modelPtr();
    // The coins fly to the menu's counter in the bottom right corner.
    auto scene = &st->scene();
    d.coinsTarget = [scene] {
      if (auto* corner = scene->findObject("Coins Counter Corner", true))
        return corner->transform().position();
      return engine::Vector3{};
    };
    d.buyBoxButtonActive = W::Reactive::RxRef<bool>::a(false);
    d.boxTarget = d.coinsTarget;
    d.eventStream = st->args.eventStream;
    d.coinPool = coinPool(*st);
    d.ads = st->ads ? st->ads->rewardedAds : nullptr;
    d.freeCoinsPopupPrefab = engine::Handle<engine::Template>(loadTemplate("Screens/FreeCoinsPopup"));
    d.worlds = st->args.commonArgs.modelsInitPart->wModels;
    // The edition decides whether every fifth day gives a surprise box instead of coins.
    if (const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(st->edition()))
      d.dailyCarRewardEnabled = vox->dailyCarRewardEnabled().value;
    d.analytics = analytics;
    auto screen = std::make_shared<Daily::DailyRewards::Init>(*backing, d);
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
