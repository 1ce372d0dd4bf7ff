#pragma once

// Named resources of the packed resource folders (a path under a resource folder, without extension),
// loaded at once or in the background, with an error message in place of a missing object. An object
// of a type derived from the one asked for counts; anything else is not found.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/IAsyncOperation.hpp"
#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Logger/ErrorMsg.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Resources.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

class ResourceLoader final {
 public:
  ResourceLoader() = delete;

  template <class A>
  using Result = Functional::Either<Logger::ErrorMsg, engine::Handle<A>>;

  // "Resource of type {0} not found at: {1}", marked for error reporting.
  template <class A>
  static Logger::ErrorMsg notFound(const std::string& path) {
    return notFound(Functional::typeFullName<A>(), path);
  }
  static Logger::ErrorMsg notFound(const std::string& typeFullName, const std::string& path);

  template <class A>
  static Result<A> load(const Filesystem::PathStr& loadPath) {
    const std::string path = loadPath.stagePath();
    A* a = engine::Resources::instance().load<A>(path);
    if (a == nullptr) return Result<A>::Left(notFound<A>(path));
    return Result<A>::Right(engine::Handle<A>(a));
  }

  // Starts the background load; the future completes in the frame after the engine has finished it.
  template <class A>
  static Tpl<std::shared_ptr<Concurrent::IAsyncOperation>, Concurrent::Future<Result<A>>> loadAsync(
      const Filesystem::PathStr& loadPath) {
    const std::string path = loadPath.stagePath();
    auto request = std::make_shared<Concurrent::WrappedResourceRequest>(
        engine::Resources::instance().loadAsync<A>(path));
    auto future =
        Concurrent::Future<Result<A>>::async([&](std::shared_ptr<Concurrent::Promise<Result<A>>> p) {
          Concurrent::ASync::StartCoroutine(waitForLoadCoroutine<A>(request, std::move(p), path));
        });
    return {request, future};
  }

  // Waits for the request, then completes the promise with the asset or the not-found message.
  template <class A>
  static std::shared_ptr<engine::StepSequence> waitForLoadCoroutine(
      std::shared_ptr<Concurrent::WrappedResourceRequest> request,
      std::shared_ptr<Concurrent::Promise<Result<A>>> promise, std::string path) {
    return std::make_shared<engine::Steps>(
        waitForLoad<A>(std::move(request), std::move(promise), std::move(path)));
  }

 private:
  template <class A>
  static engine::Steps waitForLoad(std::shared_ptr<Concurrent::WrappedResourceRequest> request,
                                   std::shared_ptr<Concurrent::Promise<Result<A>>> promise,
                                   std::string path) {
    co_yield request->yieldInstruction();
    auto asset = request->asset();
    A* a = asset.isSome() ? dynamic_cast<A*>(asset.get().get()) : nullptr;
    promise->complete(a != nullptr ? Result<A>::Right(engine::Handle<A>(a))
                                   : Result<A>::Left(notFound<A>(path)));
  }
};

}  // namespace com::quillbeam::WrenLib::ResourceReference
