/*
 * Fills the engine's type registry with the classes behind the world and level select templates,
 * each under a fixed string name. The work sits in the initialiser of a function-local static, so
 * the first call does it and later calls return at once. Two other registration functions run
 * first, then the data asset type and the components are added directly.
 */
#include "Assets/Code/Screens/LevelSelect/LevelSelectTypes.hpp"

#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButton.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonCubeland.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonTumble.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelBase.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelMap.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"
#include "Assets/Code/Screens/MoreGames/FinishedAllLevelsScreen.hpp"
#include "Assets/Code/Screens/ScreenElements/ControllerScrolling.hpp"
#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"
#include "Assets/Code/Screens/ScreenElements/ExtraLevelButton.hpp"
#include "Assets/Code/Screens/ScreenElements/WorldButton.hpp"
#include "Assets/Code/Screens/WorldSelectScreen.hpp"
#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::Screens::LevelSelect {

void registerLevelSelectTypes() {
  // C++ makes concurrent callers wait until this initialiser ends. If a registration throws, the
  // static stays uninitialised and the next call starts again from the top. Nothing called in here
  // may call registerLevelSelectTypes again, because re-entering a static's initialiser is
  // undefined behaviour.
  static const bool once = [] {
    // The worlds' data and the page dots.
    registerLevelsTypes();
    Assets::modules::legacy_block_bar::registerLegacyBlockBarTypes();
    // GraphicStyle is a data asset and not a component, so it goes through the data asset
    // registration.
    engine::registerDataAssetType<com::quillbeam::WrenLib::Utilities::GraphicStyle>("GraphicStyle");
    // The registered name leaves out the template brackets: data refers to plain "Carousel".
    engine::registerComponentType<com::quillbeam::WrenLib::Components::ui::Carousel<>>("Carousel");
    engine::registerComponentType<LevelButton>("LevelButton");
    engine::registerComponentType<LevelButtonCubeland>("LevelButtonCubeland");
    engine::registerComponentType<LevelButtonTumble>("LevelButtonTumble");
    engine::registerComponentType<LevelSelectPanelGrid>("LevelSelectPanelGrid");
    engine::registerComponentType<LevelSelectPanelMap>("LevelSelectPanelMap");
    // The string is independent of the C++ class name, so renaming the class must leave it as it
    // is or templates that use it no longer find their type.
    engine::registerComponentType<LevelSelectScreen>("LevelSelectScreen");
    engine::registerComponentType<ScreenElements::ExtraLevelButtonTumble>("ExtraLevelButtonTumble");
    engine::registerComponentType<WorldButton>("WorldButton");
    engine::registerComponentType<WorldSelectScreen>("WorldSelectScreen");
    engine::registerComponentType<MoreGames::FinishedAllLevelsScreen>("FinishedAllLevelsScreen");
    engine::registerComponentType<ScreenElements::CustomScrollRect>("CustomScrollRect");
    engine::registerComponentType<ScreenElements::BorderScrolling>("BorderScrolling");
    engine::registerComponentType<ScreenElements::ControllerScrolling>("ControllerScrolling");
    engine::registerComponentType<ScreenElements::ControllerScrollingSceneObject>(
        "ControllerScrollingSceneObject");
    // The value carries no meaning; it gives the static something to be initialised with.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::Screens::LevelSelect
