#pragma once

// A holder asset through which an object is loaded indirectly: the editor fills `_reference`; loading
// the holder by path gives the object, and the holder itself is unloaded again (the object stays).
// The editor's kinds are registered as data assets under their class names.

#include "Assets/Vendor/WrenLib/ResourceReference/ResourceLoader.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

template <class A = void>
class ResourceReference;

template <class A>
class ResourceReference : public engine::DataAsset {
 public:
  const engine::Handle<A>& reference() const { return _reference; }
  void fields(engine::FieldVisitor& v) override { v.field("_reference", _reference); }

 protected:
  engine::Handle<A> _reference;
};

template <>
class ResourceReference<void> final {
 public:
  ResourceReference() = delete;

  // The object the holder at `path` refers to.
  template <class A>
  static ResourceLoader::Result<A> load(const Filesystem::PathStr& path) {
    auto holder = ResourceLoader::load<ResourceReference<A>>(path);
    if (holder.isLeft()) return ResourceLoader::Result<A>::Left(holder.leftOrThrow());
    return ResourceLoader::Result<A>::Right(getReferenceFromResource(*holder.unsafeGetRight()));
  }

  // Reads the reference, then unloads the holder.
  template <class A>
  static engine::Handle<A> getReferenceFromResource(ResourceReference<A>& holder) {
    engine::Handle<A> reference = holder.reference();
    engine::Resources::instance().unloadAsset(holder);
    return reference;
  }
};

class SpriteResourceReference final : public ResourceReference<engine::Sprite> {};
class Texture2DResourceReference final : public ResourceReference<engine::Texture2D> {};

}  // namespace com::quillbeam::WrenLib::ResourceReference
