#include "Assets/Vendor/WrenLib/ResourceReference/ResourceLoader.hpp"

#include "Assets/Vendor/WrenLib/ResourceReference/ResourceReference.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

// Registered here, beside code every loader uses, so the registrations are linked in with it.
ENGINE_DATA_ASSET(SpriteResourceReference);
ENGINE_DATA_ASSET(Texture2DResourceReference);

Logger::ErrorMsg ResourceLoader::notFound(const std::string& typeFullName, const std::string& path) {
  return Logger::ErrorMsg(fmt::format("Resource of type {0} not found at: {1}", typeFullName, path));
}

}  // namespace com::quillbeam::WrenLib::ResourceReference
