/*
 * Holds one texture set in data and puts it on a raw-image slot.
 */
#include "Assets/Code/UI/LoadingImage.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code {

void LoadingImage::fields(engine::FieldVisitor& v) {
  engine::assetField(v, "loadingImage", loadingImage);
}

void LoadingImage::show(const LoadingImage* image, engine::RawImage* slot) {
  // The asset is checked for null before its picture is read through the pointer.
  if (image == nullptr || slot == nullptr || !image->loadingImage) return;
  slot->setTexture(image->loadingImage);
}

void registerLoadingImageTypes() {
  engine::registerDataAssetType<LoadingImage>("LoadingImage");
}

}  // namespace Assets::Code
