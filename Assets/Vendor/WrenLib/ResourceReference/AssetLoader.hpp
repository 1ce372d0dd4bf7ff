#pragma once

// A loader of one named asset: its name, the resource folder it is loaded from at run time, and the
// project folder its file lives in (used only in texts).

#include <fmt/format.h>

#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ILoader.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ResourceLoader.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

template <class A>
class AssetLoader final : public IAssetLoader<engine::Handle<A>> {
 public:
  using Item = engine::Handle<A>;
  using Loading = typename ILoader<Item>::Loading;

  AssetLoader(std::string assetName, std::string assetRuntimeResourceDirectory,
              Filesystem::PathStr assetEditorResourceDirectory)
      : assetName(std::move(assetName)),
        assetRuntimeResourceDirectory(std::move(assetRuntimeResourceDirectory)),
        assetEditorResourceDirectory(std::move(assetEditorResourceDirectory)) {}

  const std::string assetName;
  const std::string assetRuntimeResourceDirectory;
  const Filesystem::PathStr assetEditorResourceDirectory;

  Filesystem::PathStr assetRuntimeResourcePath() const override {
    return Filesystem::PathStr(assetRuntimeResourceDirectory) / assetName;
  }
  Filesystem::PathStr assetEditorResourcePath() const {
    return assetEditorResourceDirectory / fmt::format("{0}.asset", assetName);
  }

  // Throws WrongEitherSideException when the asset is missing.
  Item loadSync() const override {
    return ResourceLoader::load<A>(assetRuntimeResourcePath()).rightOrThrow();
  }

  // A missing asset is logged and its future never completes.
  Loading loadASync() const override {
    auto [op, future] = ResourceLoader::loadAsync<A>(assetRuntimeResourcePath());
    auto items = future.flatMap([](const ResourceLoader::Result<A>& r) {
      if (r.isRight()) return Concurrent::Future<Item>::successful(r.unsafeGetRight());
      Logger::ILogExts::error(Logger::Log::d(), r.leftOrThrow().toLogEntry());
      return Concurrent::Future<Item>::unfulfilled();
    });
    return {op, items};
  }

  // "AssetLoader(engine::Sprite @ Assets/Resources/CarParts/Parts.asset)".
  std::string ToString() const override {
    return fmt::format("{0}({1} @ {2})", "AssetLoader", Functional::typeFullName<A>(),
                       assetEditorResourcePath().path());
  }
};

}  // namespace com::quillbeam::WrenLib::ResourceReference
