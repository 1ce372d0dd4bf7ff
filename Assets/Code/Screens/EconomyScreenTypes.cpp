/*
 * Fills the engine's component type registry with the screen classes, their bindings and the tween
 * and scale widgets that the economy templates use. Each type goes in under a string name equal to
 * its class name without the namespace.
 */
#include "Assets/Code/Screens/EconomyScreenTypes.hpp"

#include "Assets/Code/Daily/DailyRewards.hpp"
#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalEulerAngles.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_LocalScale.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

void registerEconomyScreenTypes() {
  // The function-local static makes the lambda run on the first call, and the language guards that
  // first run when several threads arrive together. If a registration throws, the static stays
  // uninitialised and the next call starts again from the first type, which works because
  // registering a type twice is accepted.
  static const bool once = [] {
    engine::registerComponentType<Unlock::WorldUnlockScreen>("WorldUnlockScreen");
    engine::registerComponentType<Daily::DailyRewards>("DailyRewards");
    engine::registerComponentType<Daily::DailyRewardDayBinding>("DailyRewardDayBinding");
    engine::registerComponentType<Lottery::LotteryScreen>("LotteryScreen");
    engine::registerComponentType<Coins::BuyBoxScreen>("BuyBoxScreen");
    engine::registerComponentType<Currency::BuySupriseBoxBinding>("BuySupriseBoxBinding");
    engine::registerComponentType<Lottery::LotteryBoxBinding>("LotteryBoxBinding");
    engine::registerComponentType<Lottery::CarButtonLottery>("CarButtonLottery");
    // The widgets they use (the same types, again, are fine).
    engine::registerComponentType<com::quillbeam::WrenLib::Components::UIDownScale>("UIDownScale");
    engine::registerComponentType<com::quillbeam::WrenLib::Components::SinusoidScale>("SinusoidScale");
    namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
    engine::registerComponentType<FT::FunTweenManager>("FunTweenManager");
    engine::registerComponentType<FT::Transform_LocalScale>("Transform_LocalScale");
    engine::registerComponentType<FT::Transform_LocalEulerAngles>("Transform_LocalEulerAngles");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::Screens
