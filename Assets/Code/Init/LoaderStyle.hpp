#pragma once
// LoaderStyle: the look of the first scene's loading bar, an editor asset.
//
// In data: {"kind": "asset", "type": "LoaderStyle", "loadingBarStyle": {"asset": "…GraphicStyle.json"}}

#include "Assets/Vendor/WrenLib/Components/ui/GraphicStyle.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::Init {

class LoaderStyle final : public engine::DataAsset {
 public:
  // Applied to the bar's fill once the framework has started.
  engine::Handle<com::quillbeam::WrenLib::Utilities::GraphicStyle> loadingBarStyle;

  void fields(engine::FieldVisitor& v) override { v.field("loadingBarStyle", loadingBarStyle); }
};

}  // namespace Assets::Code::Init
