#pragma once
// LoaderLogo: the logo template of the first scene, an editor asset. The loader scene places its logo
// itself; the asset is kept so that editions can name theirs.

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

class LoaderLogo final : public engine::DataAsset {
 public:
  engine::Handle<engine::Template> logo;

  void fields(engine::FieldVisitor& v) override { v.field("logo", logo); }
};

}  // namespace Assets::Code::Init
