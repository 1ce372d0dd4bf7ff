/*
 * Connects a terrain's vertex colour to the serialized tweener base, which receives colour
 * defaults, colour arithmetic, a getter and the mutator below.
 */
#include "Assets/Code/Terra2DT/Terra2DT_PathTerrain_VertexColor.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Terra2DT {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
using TerrainH = engine::Handle<engine::Terrain2D>;

// A relative change adds to the terrain's present colour, while an absolute one replaces it. The
// rebuild follows the assignment so that the mesh picks up the new colour.
const FT::TweenMutator<engine::Color, TerrainH> Terra2DT_PathTerrain_VertexColor::vertexColor =
    [](const engine::Color& v, const TerrainH& t, bool relative) {
      t->setVertexColor(relative ? t->vertexColor() + v : v);
      t->rebuild(false);
    };

Terra2DT_PathTerrain_VertexColor::Terra2DT_PathTerrain_VertexColor()
    : SerializedTweener(
          FT::Defaults::color, FT::Defaults::color, FT::TweenOps::color, FT::SerializedTweenerOps::Add::color,
          [](const TerrainH& t) { return t->vertexColor(); }, vertexColor) {}

// The function-local static makes repeated calls harmless: the type is registered on the first
// one.
void registerTerra2DTTypes() {
  [[maybe_unused]] static const bool once = [] {
    engine::registerComponentType<Terra2DT_PathTerrain_VertexColor>("Terra2DT_PathTerrain_VertexColor");
    return true;
  }();
}

}  // namespace Assets::Code::Terra2DT
