/*
 * Builds the loaders that lead from a part definition to its visual template. Each loader works in
 * two steps: it loads the holder asset named by a guid, then maps the holder to the template it
 * points at. partLoader and uiOverrideLoader keep their result on the part definition itself, so
 * later calls reuse it.
 */
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"

#include <stdexcept>

#include "Assets/Code/Cars/MotoCharacterBinding.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/AssetLoader.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/LoaderMapped.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Cars {

namespace RR = com::quillbeam::WrenLib::ResourceReference;
using Item = engine::Handle<engine::Template>;

namespace CarPartSpritesLoaders {
namespace {
template <class Reference>
TemplateLoader make(const std::string& name, const char* folder) {
  // The folder is given twice, as the resource folder and as the project path: "CarParts" also
  // becomes "Assets/Resources/CarParts".
  auto holders = std::make_shared<const RR::AssetLoader<Reference>>(
      name, std::string(folder),
      com::quillbeam::WrenLib::Filesystem::PathStr(std::string("Assets/Resources/") + folder));
  auto mapper = std::make_shared<const std::function<Item(const engine::Handle<Reference>&)>>(
      [](const engine::Handle<Reference>& h) {
        // A holder that is not there maps to an empty handle.
        auto* holder = h.get();
        return holder ? RR::ResourceReference<void>::getReferenceFromResource<engine::Template>(*holder)
                      : Item();
      });
  return RR::AssetLoaderExts::map<engine::Handle<Reference>, Item>(holders, mapper);
}
}  // namespace

TemplateLoader partLoader(const CarPartBinding& part) {
  // The cache is assigned after make returns, so a throw leaves it empty and the next call tries
  // again.
  if (!part.partLoaderCache)
    part.partLoaderCache = make<CarPartSpritesReference>(part.guid().text(), partsFolder);
  // This cast is not checked at run time: the cache must hold nothing but a loader from make.
  return std::static_pointer_cast<const TemplateLoader::element_type>(part.partLoaderCache);
}

PartOption<TemplateLoader> uiOverrideLoader(const CarPartBinding& part) {
  const auto data = part.uiOverride();
  if (data.isNone()) return {};
  // A failure is not remembered: each later call tries, and logs, once more.
  if (!part.uiOverrideLoaderCache) try {
      part.uiOverrideLoaderCache =
          make<CarPartSpritesUIOverrideReference>(data.get().guid().text(), uiOverrideFolder);
    } catch (const std::exception& e) {
      com::quillbeam::WrenLib::Logger::ILogExts::error(
          *com::quillbeam::WrenLib::Logger::Log::d(),
          std::string("Error while setting up UIOverrideData loader ") + e.what());
      // No current engine counts as not playing, so the caller then gets none instead of the
      // exception.
      const auto* eng = engine::Engine::current();
      if (eng != nullptr && eng->isPlaying()) throw;
      return {};
    }
  return PartOption<TemplateLoader>(
      std::static_pointer_cast<const TemplateLoader::element_type>(part.uiOverrideLoaderCache));
}

}  // namespace CarPartSpritesLoaders

void registerCarPartSpritesReferenceTypes() {
  static const bool registered = [] {
    engine::registerDataAssetType<CarPartSpritesReference>("CarPartSpritesReference");
    engine::registerDataAssetType<CarPartSpritesUIOverrideReference>("CarPartSpritesUIOverrideReference");
    engine::registerComponentType<MotoCharacterBinding>("MotoCharacterBinding");
    return true;
  }();
  (void)registered;
}

}  // namespace Assets::Code::Cars
