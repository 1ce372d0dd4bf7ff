/*
 * Wraps a loader so that its item passes through a mapper, either straight away in loadSync or
 * when the inner future completes in loadASync. Nothing is cached here, so loading twice asks the
 * inner loader twice and maps twice. The asset variant also passes on the inner loader's resource
 * path, and the two `map` functions build shared const instances of one or the other.
 */
#pragma once

// A loader whose item goes through a function. The function is held as a shared function object, so
// two mapped loaders are equal when they map equal loaders through the same function object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ILoader.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

template <class A, class B>
class LoaderMapped : public virtual ILoader<B> {
 public:
  using Mapper = std::shared_ptr<const std::function<B(const A&)>>;
  using Loading = typename ILoader<B>::Loading;

  LoaderMapped(std::shared_ptr<const ILoader<A>> loader, Mapper mapper)
      : loader(std::move(loader)), mapper(std::move(mapper)) {}

  const std::shared_ptr<const ILoader<A>> loader;
  const Mapper mapper;

  B loadSync() const override { return (*mapper)(loader->loadSync()); }
  Loading loadASync() const override {
    auto inner = loader->loadASync();
    // The callback holds its own share of the mapper, so the function stays alive if this loader
    // is destroyed before the item arrives.
    auto m = mapper;
    // The inner operation is returned unchanged, so a priority set on it reaches the request that
    // is really running.
    return {inner._1, inner._2.map([m](const A& a) { return (*m)(a); })};
  }

  bool equals(const ILoader<B>& other) const override {
    if (this == &other) return true;
    // ILoader is a virtual base, so only dynamic_cast can go down from it. An AssetLoaderMapped
    // also matches here, and may equal a plain LoaderMapped with the same parts.
    const auto* o = dynamic_cast<const LoaderMapped*>(&other);
    if (o == nullptr) return false;
    // The pointer test comes first and also covers two null loaders; distinct objects are then
    // compared by their own equality.
    const bool loadersEqual = loader == o->loader || (loader && o->loader && *loader == *o->loader);
    return loadersEqual && mapper == o->mapper;
  }
  // (loader's hash) × 397 XOR (mapper's hash).
  std::int32_t hashCode() const override {
    // Unsigned arithmetic lets the product wrap, where signed overflow would be undefined.
    const auto l = static_cast<std::uint32_t>(loader ? loader->hashCode() : 0);
    const auto m = static_cast<std::uint32_t>(
        mapper ? static_cast<std::int32_t>(std::hash<const void*>{}(static_cast<const void*>(mapper.get())))
               : 0);
    return static_cast<std::int32_t>((l * 397u) ^ m);
  }
  std::string ToString() const override {
    return "LoaderMapped(loader: " + loader->ToString() +
           ", mapper: " + Functional::typeName<std::function<B(const A&)>>() + ")";
  }
};

template <class A, class B>
class AssetLoaderMapped final : public LoaderMapped<A, B>, public IAssetLoader<B> {
 public:
  // The base is initialised first and copies the pointer, so moving the parameter into the member
  // afterwards is fine.
  AssetLoaderMapped(std::shared_ptr<const IAssetLoader<A>> assetLoader,
                    typename LoaderMapped<A, B>::Mapper mapper)
      : LoaderMapped<A, B>(assetLoader, std::move(mapper)), assetLoader(std::move(assetLoader)) {}

  // The same object as `loader`, kept under its asset type because ILoader has no resource path.
  const std::shared_ptr<const IAssetLoader<A>> assetLoader;

  Filesystem::PathStr assetRuntimeResourcePath() const override {
    return assetLoader->assetRuntimeResourcePath();
  }
};

namespace LoaderExts {
template <class A, class B>
std::shared_ptr<const ILoader<B>> map(std::shared_ptr<const ILoader<A>> loader,
                                      std::shared_ptr<const std::function<B(const A&)>> mapper) {
  return std::make_shared<const LoaderMapped<A, B>>(std::move(loader), std::move(mapper));
}
}  // namespace LoaderExts

namespace AssetLoaderExts {
template <class A, class B>
std::shared_ptr<const IAssetLoader<B>> map(std::shared_ptr<const IAssetLoader<A>> loader,
                                           std::shared_ptr<const std::function<B(const A&)>> mapper) {
  return std::make_shared<const AssetLoaderMapped<A, B>>(std::move(loader), std::move(mapper));
}
}  // namespace AssetLoaderExts

}  // namespace com::quillbeam::WrenLib::ResourceReference
