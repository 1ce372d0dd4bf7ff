/*
 * Keeps the completion state and its callbacks. `complete` and `fail` both set the done state
 * first and then run the list, so a callback added during that run is called at once instead of
 * being queued.
 */
#include "engine/core/AsyncOperation.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/Log.hpp"

namespace engine {

int AsyncOperation::onCompleted(Callback callback) {
  const int token = nextToken_++;
  if (done_) {
    try {
      callback(*this);
    } catch (const std::exception& e) {
      Log::exception(e);
    }
    return token;
  }
  callbacks_.emplace_back(token, std::move(callback));
  return token;
}

void AsyncOperation::removeCompleted(int token) {
  std::erase_if(callbacks_, [token](const auto& p) { return p.first == token; });
}

void AsyncOperation::setProgress(float progress) {
  if (done_) return;
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (progress > progress_) progress_ = progress;
}

void AsyncOperation::complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  runCallbacks();
}

void AsyncOperation::fail(std::string error) {
  if (done_) return;
  // failed() tests for a non-empty text, so an empty one is replaced to keep the failure visible.
  error_ = error.empty() ? std::string("failed") : std::move(error);
  done_ = true;
  progress_ = 1.0f;
  runCallbacks();
}

void AsyncOperation::runCallbacks() {
  // Callbacks may add or remove callbacks: run a snapshot and drop the list first.
  auto callbacks = std::move(callbacks_);
  // A moved-from vector has unspecified contents; clearing makes it empty for certain.
  callbacks_.clear();
  for (auto& [token, callback] : callbacks) {
    // Caught per callback, so one that throws a std::exception does not keep the rest from
    // running.
    try {
      callback(*this);
    } catch (const std::exception& e) {
      Log::exception(e);
    }
  }
}

std::shared_ptr<AsyncOperation> completedOperation() {
  auto op = std::make_shared<AsyncOperation>();
  op->complete();
  return op;
}

}  // namespace engine
