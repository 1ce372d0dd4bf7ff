// Background work that a routine can wait on and that takes a load priority, without naming the engine's
// types. WrappedResourceRequest wraps an engine resource load, JoinedAsyncOperation several operations,
// and ASyncOperationFake stands for work that is already done.
#pragma once

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Resources.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class IAsyncOperation {
 public:
  virtual ~IAsyncOperation() = default;
  // The engine's load priority.
  virtual void setPriority(int priority) = 0;
  // What a routine yields to wait for the operation.
  virtual std::shared_ptr<engine::StepSequence> yieldInstruction() = 0;
};

class IResourceRequest {
 public:
  virtual ~IResourceRequest() = default;
  // The loaded engine object, or None.
  virtual Functional::Option<engine::Handle<engine::Object>> asset() const = 0;
};

class WrappedResourceRequest final : public IResourceRequest, public IAsyncOperation {
 public:
  explicit WrappedResourceRequest(std::shared_ptr<engine::ResourceRequest> request)
      : request_(std::move(request)) {}

  Functional::Option<engine::Handle<engine::Object>> asset() const override;
  void setPriority(int priority) override { request_->setPriority(priority); }
  // A new wait each time: it waits until the load is done.
  std::shared_ptr<engine::StepSequence> yieldInstruction() override;
  const std::shared_ptr<engine::ResourceRequest>& request() const { return request_; }

 private:
  std::shared_ptr<engine::ResourceRequest> request_;
};

// The wait yields each member object itself, which a routine takes as a plain value and resumes at the
// next frame: it takes one frame per member and does not wait for the loads. It is made once, so it can
// be waited on only once.
class JoinedAsyncOperation final : public IAsyncOperation {
 public:
  explicit JoinedAsyncOperation(std::vector<std::shared_ptr<IAsyncOperation>> operations);

  // Sets the priority of every member, in list order.
  void setPriority(int priority) override;
  std::shared_ptr<engine::StepSequence> yieldInstruction() override { return yieldInstruction_; }
  const std::vector<std::shared_ptr<IAsyncOperation>>& operations() const { return operations_; }

 private:
  std::vector<std::shared_ptr<IAsyncOperation>> operations_;
  std::shared_ptr<engine::StepSequence> yieldInstruction_;
};

class ASyncOperationFake final : public IAsyncOperation {
 public:
  static const std::shared_ptr<ASyncOperationFake>& instance();
  void setPriority(int) override {}
  // A new wait each time; it ends at once, so the routine goes on without waiting.
  std::shared_ptr<engine::StepSequence> yieldInstruction() override;
};

namespace IAsyncOperationExts {
template <class Range>
std::shared_ptr<JoinedAsyncOperation> join(const Range& operations) {
  std::vector<std::shared_ptr<IAsyncOperation>> list;
  for (const auto& op : operations) list.push_back(op);
  return std::make_shared<JoinedAsyncOperation>(std::move(list));
}
}  // namespace IAsyncOperationExts

}  // namespace com::quillbeam::WrenLib::Concurrent
