// ASyncNAtATimeQueue<Params, Return>: runs future-returning tasks with at most maxTasks in flight and
// queues the rest in arrival order. Tasks that complete at once drain the queue within one enqueue.
//
// Dispose cancels the completion listeners: tasks in flight still complete their own futures, but no
// queued task starts and the futures handed out for queued tasks never complete. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

template <class Params, class Return>
class ASyncNAtATimeQueue final : public IDisposable {
 public:
  struct QueueEntry {
    Params p;
    std::shared_ptr<Promise<Return>> promise;
  };

  // maxTasks must be at least 1: with 0 every task waits for good.
  ASyncNAtATimeQueue(std::uint32_t maxTasks, Fn<Params, Future<Return>> execute)
      : maxTasks_(maxTasks), execute_(std::move(execute)) {}
  ASyncNAtATimeQueue(const ASyncNAtATimeQueue&) = delete;
  ASyncNAtATimeQueue& operator=(const ASyncNAtATimeQueue&) = delete;
  // Cancels the listeners, which reach the queue by address.
  ~ASyncNAtATimeQueue() override { tracker_.Dispose(); }

  // A queue whose task makes a future and runs execute(p, promise) in it.
  static std::shared_ptr<ASyncNAtATimeQueue> a(Act<Params, std::shared_ptr<Promise<Return>>> execute,
                                               std::uint16_t maxTasks = 1) {
    return std::make_shared<ASyncNAtATimeQueue>(maxTasks, [execute = std::move(execute)](Params p) {
      return Future<Return>::async([&](std::shared_ptr<Promise<Return>> promise) { execute(p, promise); });
    });
  }

  // The task's own future when it can start now, else a future that follows the task once it has run.
  Future<Return> enqueue(Params p) {
    if (running_ < maxTasks_) return runTask(std::move(p));
    std::shared_ptr<Promise<Return>> promise;
    auto f = Future<Return>::async(promise);
    queue_.push_back(QueueEntry{std::move(p), std::move(promise)});
    return f;
  }

  std::uint32_t running() const { return running_; }
  std::uint32_t queued() const { return static_cast<std::uint32_t>(queue_.size()); }

  void Dispose() override { tracker_.Dispose(); }

 private:
  Future<Return> runTask(Params p) {
    ++running_;
    auto f = execute_(std::move(p));
    // The listener reaches the queue by address; Dispose and the destructor cancel it.
    FutureExts::onCompleteCancellable<Return>(f, tracker_, [this](Return) { taskCompleted(); });
    return f;
  }

  void taskCompleted() {
    --running_;
    if (queue_.empty()) return;
    QueueEntry entry = std::move(queue_.front());
    queue_.pop_front();
    auto f = runTask(std::move(entry.p));
    FutureExts::onCompleteCancellable<Return>(
        f, tracker_, [promise = entry.promise](Return r) { promise->complete(std::move(r)); });
  }

  Functional::DisposableTracker tracker_;
  std::deque<QueueEntry> queue_;
  std::uint32_t maxTasks_;
  Fn<Params, Future<Return>> execute_;
  std::uint32_t running_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
