#pragma once

// How a part definition finds its visual template: a small holder asset named by the part's guid text in
// the resource folder "CarParts" (a CarPartSpritesReference) points at the CarPartSprites template; a part
// with a lighter menu look has a second holder, named by the override's own guid, in "CarPartsUIOverride"
// (a CarPartSpritesUIOverrideReference). The loaders are made once per definition and kept.

#include <memory>
#include <string>

#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ILoader.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ResourceReference.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {

// Points to a template with CarPartSprites on its root.
class CarPartSpritesReference final
    : public com::quillbeam::WrenLib::ResourceReference::ResourceReference<engine::Template> {};
// Points to a template with CarPartSpritesUIOverride on its root.
class CarPartSpritesUIOverrideReference final
    : public com::quillbeam::WrenLib::ResourceReference::ResourceReference<engine::Template> {};

namespace CarPartSpritesLoaders {

using TemplateLoader = std::shared_ptr<
    const com::quillbeam::WrenLib::ResourceReference::IAssetLoader<engine::Handle<engine::Template>>>;

inline constexpr const char* partsFolder = "CarParts";
inline constexpr const char* uiOverrideFolder = "CarPartsUIOverride";

// The sprite template loader of `part`, made on the first request. Throws std::invalid_argument for a
// malformed guid.
TemplateLoader partLoader(const CarPartBinding& part);
// The menu look's loader, made on the first request; none when the override's guid is malformed (logged
// as "Error while setting up UIOverrideData loader " and the error; raised again while the game runs).
PartOption<TemplateLoader> uiOverrideLoader(const CarPartBinding& part);

}  // namespace CarPartSpritesLoaders

void registerCarPartSpritesReferenceTypes();

}  // namespace Assets::Code::Cars
