#pragma once
// Terra2DT_PathTerrain_VertexColor: an authored tweener of a path terrain's vertex colour. Each change
// rebuilds the terrain's mesh only (its curve and collider stay).

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code::Terra2DT {

class Terra2DT_PathTerrain_VertexColor
    : public com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweener<engine::Color,
                                                                          engine::Handle<engine::Terrain2D>> {
 public:
  static const com::quillbeam::WrenLib::Tween::fun_tween::TweenMutator<engine::Color,
                                                                       engine::Handle<engine::Terrain2D>>
      vertexColor;

  Terra2DT_PathTerrain_VertexColor();
};

void registerTerra2DTTypes();

}  // namespace Assets::Code::Terra2DT
