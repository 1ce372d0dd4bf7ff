#pragma once
// StageOptionTerra2DTerrainMaterial: an editor-set optional terrain look (the path-terrain kit's style), the
// type of the world settings' terrain material.

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/terrain/TerrainStyle.hpp"

namespace Assets::Code {

class StageOptionTerra2DTerrainMaterial final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::TerrainStyle>> {
  using Base =
      com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::TerrainStyle>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code
