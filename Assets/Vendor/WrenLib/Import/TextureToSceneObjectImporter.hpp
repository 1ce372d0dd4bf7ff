// TextureToSceneObjectImporter: the settings asset of the editor's importer that places copies of palette
// templates per pixel colour of a texture. Only the data and its defaults exist at run time.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color32.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Texture2D.hpp"

namespace com::quillbeam::WrenLib::import {

class TextureToSceneObjectImporter : public engine::DataAsset {
 public:
  // One palette entry: the pixel colour and what is placed for it.
  struct Data {
    engine::Color32 color;
    engine::Handle<engine::Template> sceneObject;
    std::vector<engine::Handle<engine::Template>> otherObjects;

    void fields(engine::FieldVisitor& v);
    // "#FF8000 -> crate,coin": the colour's hex text, then the names of sceneObject and of each other
    // object ("none" for a missing one), joined by ",".
    std::string ToString() const;
  };

  // A new asset: the default holder name and a random seed in [1, 4294967295] from a generator seeded
  // with the current time.
  TextureToSceneObjectImporter();

  engine::Handle<engine::Texture2D> texture;
  engine::Vector3 startPoint;
  engine::Vector2 spacing;
  std::vector<Data> pallete;
  std::vector<engine::Color32> ignoredColors;
  std::string holderSceneObjectName = "Generated from Texture";
  std::uint64_t randomSeed = 0;

  void fields(engine::FieldVisitor& v) override;
};

inline std::string toString(const TextureToSceneObjectImporter::Data& d) {
  return d.ToString();
}
inline std::ostream& operator<<(std::ostream& os, const TextureToSceneObjectImporter::Data& d) {
  return os << d.ToString();
}

}  // namespace com::quillbeam::WrenLib::import
