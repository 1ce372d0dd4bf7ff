#include "Assets/Code/Screens/EconomyScreenTypes.hpp"

#include "Assets/Code/Daily/DailyRewards.hpp"
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

void registerEconomyScreenTypes() {
  static const bool once = [] {
    engine::registerComponentType<Unlock::WorldUnlockScreen>("WorldUnlockScreen");
    engine::registerComponentType<Daily::DailyRewards>("DailyRewards");
    engine::registerComponentType<Daily::DailyRewardDayBinding>("DailyRewardDayBinding");
    // The widgets they use (the same types, again, are fine).
    engine::registerComponentType<com::quillbeam::WrenLib::Components::UIDownScale>("UIDownScale");
    engine::registerComponentType<com::quillbeam::WrenLib::Components::SinusoidScale>("SinusoidScale");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::Screens
