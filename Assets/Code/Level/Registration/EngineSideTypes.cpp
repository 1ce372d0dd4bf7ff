/*
 * Registers a handful of small components for data, the first time it is called and not again.
 */
#include "Assets/Code/Level/Registration/EngineSideTypes.hpp"

#include "Assets/Code/Terra2DT/Terra2DT_PathTerrain_VertexColor.hpp"
#include "Assets/Code/UI/PerformanceTest.hpp"
#include "Assets/Code/UI/UIDownUp.hpp"
#include "Assets/Code/UI/UIScaleOnChage.hpp"
#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code {

void registerEngineSideTypes() {
  // The lambda runs while the static is initialised, so later calls skip it; the attribute
  // silences the warning about a variable nobody reads.
  [[maybe_unused]] static const bool once = [] {
    engine::registerComponentType<UI::UIScaleOnChage>("UIScaleOnChage");
    engine::registerComponentType<UI::UIDownUp>("UIDownUp");
    engine::registerComponentType<PerformanceTest>("PerformanceTest");
    registerScreenDirtDataType();
    Terra2DT::registerTerra2DTTypes();
    return true;
  }();
}

}  // namespace Assets::Code
