#pragma once
// A piece of work that finishes over frames (a scene or resource load): progress, done flag, priority and
// completion callbacks. A routine can wait on one (yield the shared_ptr). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  using Callback = std::function<void(AsyncOperation&)>;

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  // 0 to 1; 1 once done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Done without having done its work; error() says why.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Higher runs first among waiting operations of the same kind.
  int priority() const { return priority_; }
  virtual void setPriority(int priority) { priority_ = priority; }

  // Called once when the operation is done; at once when it already is. Returns a token for removal.
  int onCompleted(Callback callback);
  void removeCompleted(int token);

  // For the producer of the operation.
  // Progress is clamped to [0, 1] and never goes back.
  void setProgress(float progress);
  // Marks done (progress 1) and calls the completion callbacks; a second call does nothing.
  void complete();
  // Completes with an error text.
  void fail(std::string error);

 private:
  void runCallbacks();
  float progress_ = 0.0f;
  bool done_ = false;
  int priority_ = 0;
  std::string error_;
  int nextToken_ = 1;
  std::vector<std::pair<int, Callback>> callbacks_;
};

// An operation that is already done.
std::shared_ptr<AsyncOperation> completedOperation();

}  // namespace engine
