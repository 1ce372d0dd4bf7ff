/*
 * Supplies the step sequences through which a routine waits on a load, on a group of operations or
 * on work already finished. A wrapped request yields the engine's own operation once, so the
 * routine resumes when that load is done. A group instead counts frames, one per member, and keeps
 * a single sequence made at construction, whereas the other two build a fresh one per call.
 */
#include "Assets/Vendor/WrenLib/Concurrent/IAsyncOperation.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

namespace {
// Yields the engine request (resumed when it is done), then ends.
class RequestWait final : public engine::StepSequence {
 public:
  explicit RequestWait(std::shared_ptr<engine::AsyncOperation> op) : op_(std::move(op)) {}
  bool moveNext() override { return step_++ == 0; }
  engine::WaitValue current() const override { return op_; }

 private:
  std::shared_ptr<engine::AsyncOperation> op_;
  int step_ = 0;
};

// One frame per member: the member objects are no engine waits.
class JoinedWait final : public engine::StepSequence {
 public:
  explicit JoinedWait(std::size_t count) : count_(count) {}
  // With two members this answers true, true, false, so the routine spends two frames; an empty
  // group ends at the first step.
  bool moveNext() override { return next_++ < count_; }
  engine::WaitValue current() const override { return engine::NextFrame{}; }

 private:
  std::size_t count_;
  std::size_t next_ = 0;
};

class EndedWait final : public engine::StepSequence {
 public:
  bool moveNext() override { return false; }
  engine::WaitValue current() const override { return engine::NextFrame{}; }
};
}  // namespace

Functional::Option<engine::Handle<engine::Object>> WrappedResourceRequest::asset() const {
  engine::Object* a = request_->asset();
  if (!a) return Functional::None{};
  return Functional::Option<engine::Handle<engine::Object>>(engine::Handle<engine::Object>(*a));
}

std::shared_ptr<engine::StepSequence> WrappedResourceRequest::yieldInstruction() {
  return std::make_shared<RequestWait>(request_);
}

// The count is read from operations_, not from the moved-from parameter; this relies on
// operations_ being declared before yieldInstruction_, since members initialise in declaration
// order.
JoinedAsyncOperation::JoinedAsyncOperation(std::vector<std::shared_ptr<IAsyncOperation>> operations)
    : operations_(std::move(operations)),
      yieldInstruction_(std::make_shared<JoinedWait>(operations_.size())) {}

void JoinedAsyncOperation::setPriority(int priority) {
  for (auto& op : operations_) op->setPriority(priority);
}

const std::shared_ptr<ASyncOperationFake>& ASyncOperationFake::instance() {
  static const auto fake = std::make_shared<ASyncOperationFake>();
  return fake;
}

std::shared_ptr<engine::StepSequence> ASyncOperationFake::yieldInstruction() {
  return std::make_shared<EndedWait>();
}

}  // namespace com::quillbeam::WrenLib::Concurrent
