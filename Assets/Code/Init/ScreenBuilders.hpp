#pragma once
// The game's screen builders, one per screen and each kept beside its screen (Screens/.../*Builder.cpp),
// registered in one table keyed by the screen type. A builder reads the edition's data through the build
// context and fills its screen's slot among the screens part's builders; the screen itself is made on its
// first use. The game screens part installs them in the table's order (the start screen is made at once,
// so the table's order is the order the screens' objects are placed under the canvas).
//
// To add a screen: write its builder beside it, declare it below and add its row to the table
// (ScreenBuilders.cpp).

#include <memory>
#include <vector>

#include "Assets/Code/Init/ScreenBuildContext.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"

namespace Assets::Code::Init {

using ScreenBuilder = void (*)(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);

struct ScreenBuilderEntry {
  Screens::ScreensEnum type;
  ScreenBuilder install;
};

// Every screen the game builds, in installation order.
const std::vector<ScreenBuilderEntry>& screenBuilders();

// The builders, each in the file beside its screen.
namespace Builders {
void startScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void worldSelectScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void seasonEpisodeSelectScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void carSelectScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void levelSelectScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void levelFinishedScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void worldUnlockScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void playScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void parentalGateScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void settingsScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void aboutScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void finishedAllLevelsScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void weaponUpgradeScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void shopScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void lotteryScreens(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void dailyRewardsScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
void carCustomizationScreen(const std::shared_ptr<ScreenBuildContext>& context, ScreenBuilderSlots& slots);
}  // namespace Builders

}  // namespace Assets::Code::Init
