// ASyncOperationExts: engine asynchronous operations as futures.
// Kept beside the futures it makes; the namespace is still the extensions'.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/AsyncOperation.hpp"

namespace com::quillbeam::WrenLib::Extensions::ASyncOperationExts {

// Completed with the operation itself once it reports it is done; polled every frame by a routine on the
// scheduler (the first check is at once).
template <class Op>
requires std::is_base_of_v<engine::AsyncOperation, Op> Concurrent::Future<std::shared_ptr<Op>> toFuture(
    std::shared_ptr<Op> op) {
  return Concurrent::Future<void>::fromBusyLoop<std::shared_ptr<Op>>([op]() {
    return op->isDone() ? Functional::Option<std::shared_ptr<Op>>(op)
                        : Functional::Option<std::shared_ptr<Op>>();
  });
}

}  // namespace com::quillbeam::WrenLib::Extensions::ASyncOperationExts
