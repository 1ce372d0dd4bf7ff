// The shop's builder: where the edition has coins, a shop screen and a shop dialog; the player's coins,
// the rewarded ads and the dialogs.
#include <stdexcept>

#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/Init/ShopScreenPart.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;

namespace {

std::shared_ptr<ScreensPart::IShopScreen> buildShop(const ScreenBuildContext& st) {
  const auto* e = st.economy();
  if (!st.hasShop() || !e) throw std::logic_error("GameScreensPart: the edition has no shop");
  ShopScreenArgs s;
  s.screenTemplate = e->_shopScreen.get();
  s.dialogTemplate = e->_shopDialog.get();
  s.parent = st.canvas();
  s.coins = shopCoinsOf(st.coins->module());
  s.adsDisabled = st.args.adsDisabled ? st.args.adsDisabled : W::Reactive::RxVal<bool>::a(false);
  s.rewardedAds = st.ads ? st.ads->rewardedAds.get() : nullptr;
  s.analytics = st.args.analytics.get();
  s.screenEvents = st.args.eventStream;
  auto dialogs = st.args.dialogFactory;
  s.dialogFactory = [dialogs]() -> S::Factories::DialogFactory& { return *dialogs->strict(); };
  return buildShopScreen(s);
}

}  // namespace

void Builders::shopScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  if (st->hasShop()) slots.vox.shopScreen = [st] { return buildShop(*st); };
}

}  // namespace Assets::Code::Init
