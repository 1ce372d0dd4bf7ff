#pragma once
// LoadingImage: the picture shown while the game loads, an editor asset that the loader's and the main
// scene's raw-image slots show.
//
// In data: {"kind": "asset", "type": "LoadingImage", "loadingImage": {"asset": "Textures/Loading.png"}}

#include <memory>

#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/RawImage.hpp"

namespace Assets::Code {

class LoadingImage final : public engine::DataAsset {
 public:
  std::shared_ptr<engine::Texture2D> loadingImage;
  void fields(engine::FieldVisitor& v) override;

  // Shows the picture in `slot`; without a picture (or without an asset) the slot is left as it is.
  static void show(const LoadingImage* image, engine::RawImage* slot);
};

void registerLoadingImageTypes();

}  // namespace Assets::Code
