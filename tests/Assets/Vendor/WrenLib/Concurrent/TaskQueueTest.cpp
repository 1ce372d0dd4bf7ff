/*
 * Covers the helpers that schedule work: a queue with a limit on running tasks, a delayed retry, a
 * registry holding one callback per future, and load operations waited on by coroutines. Most
 * queue tests keep the promises their tasks return, so each task ends exactly when the test says.
 * Timed and coroutine parts advance with frames(n), at 0.1 s a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASyncNAtATimeQueue.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/IAsyncOperation.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Retry.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/SingletonActionRegistry.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Concurrent;
using com::quillbeam::WrenLib::Functional::Option;

class TaskQueueTest : public wren_test::HeadlessEngineTest {};

TEST_F(TaskQueueTest, OneAtATimeInArrivalOrder) {
  std::vector<std::shared_ptr<Promise<std::string>>> started;
  std::vector<std::string> names;
  // The task only records its start and hands its promise out, so it counts as running until the
  // test completes it.
  ASyncNAtATimeQueue<std::string, std::string> queue(1, [&](std::string name) {
    names.push_back(name);
    std::shared_ptr<Promise<std::string>> p;
    auto f = Future<std::string>::async(p);
    started.push_back(p);
    return f;
  });
  auto a = queue.enqueue("A");
  auto b = queue.enqueue("B");
  auto c = queue.enqueue("C");
  EXPECT_EQ(names, std::vector<std::string>{"A"});
  EXPECT_EQ(queue.running(), 1u);
  EXPECT_EQ(queue.queued(), 2u);
  // Completing A starts B inside this very call; no frame is needed between them.
  started[0]->complete("a done");
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
  started[1]->complete("b done");
  started[2]->complete("c done");
  EXPECT_EQ(a.value(), Option<std::string>("a done"));
  EXPECT_EQ(b.value(), Option<std::string>("b done"));
  EXPECT_EQ(c.value(), Option<std::string>("c done"));
  EXPECT_EQ(queue.running(), 0u);
}

TEST_F(TaskQueueTest, ImmediateTasksDrainWithinEnqueue) {
  // The limit is 2, but each task completes its promise before it returns, so the running count is
  // back at 0 after every enqueue; 3 gives 6 at once.
  auto queue = ASyncNAtATimeQueue<int, int>::a(
      [](int p, std::shared_ptr<Promise<int>> promise) { promise->complete(p * 2); }, 2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(queue->enqueue(i).value(), Option<int>(i * 2));
    EXPECT_EQ(queue->running(), 0u);
  }
}

TEST_F(TaskQueueTest, DisposeStopsTheQueue) {
  std::vector<std::shared_ptr<Promise<int>>> started;
  auto queue = std::make_unique<ASyncNAtATimeQueue<int, int>>(1, [&](int) {
    std::shared_ptr<Promise<int>> p;
    auto f = Future<int>::async(p);
    started.push_back(p);
    return f;
  });
  auto first = queue->enqueue(1);
  auto second = queue->enqueue(2);
  queue->Dispose();
  // A task already running still delivers its result after Dispose, but the waiting one is not
  // started and its future stays open.
  started[0]->complete(10);
  EXPECT_EQ(first.value(), Option<int>(10));
  EXPECT_EQ(started.size(), 1u);
  EXPECT_FALSE(second.isCompleted());
  // The count stays at 1 because a disposed queue no longer takes note of completions.
  EXPECT_EQ(queue->running(), 1u);
  // A queue dropped with a task in flight: the task's completion no longer reaches it.
  auto other = std::make_unique<ASyncNAtATimeQueue<int, int>>(1, [&](int) {
    std::shared_ptr<Promise<int>> p;
    auto f = Future<int>::async(p);
    started.push_back(p);
    return f;
  });
  other->enqueue(3);
  other.reset();
  // Completing after the queue is destroyed must not reach into it.
  started.back()->complete(30);
}

TEST_F(TaskQueueTest, RetryRunsAgainAfterTheDelayThenFails) {
  int tries = 0;
  std::vector<std::string> failures;
  // Two retries are allowed after the first run, so three runs in all, each retry 0.25 s after its
  // failure.
  Retry<std::string> retry(
      2, 0.25f, [&] { ++tries; }, [&](std::string why) { failures.push_back(why); });
  retry.start();
  EXPECT_EQ(tries, 1);
  int resultCalls = 0;
  auto result = [&] {
    ++resultCalls;
    return std::string("gave up");
  };
  retry.failure(result);
  // 0.2 s is still short of the 0.25 s delay.
  frames(2);
  EXPECT_EQ(tries, 1);
  frames(1);  // 0.3 s of real time
  EXPECT_EQ(tries, 2);
  retry.failure(result);
  frames(3);
  EXPECT_EQ(tries, 3);
  // No retries are left, so this failure is reported. The reason is computed only now: the two
  // earlier failures never called result, hence one call.
  retry.failure(result);
  EXPECT_EQ(failures, std::vector<std::string>{"gave up"});
  EXPECT_EQ(resultCalls, 1);
  // Each further failure is reported again but starts no new run.
  retry.failure(result);
  EXPECT_EQ(failures.size(), 2u);
  frames(5);
  EXPECT_EQ(tries, 3);
}

TEST_F(TaskQueueTest, SingletonActionRegistryKeepsTheLatestCallback) {
  SingletonActionRegistry<int> registry;
  auto impl = std::make_shared<FutureImpl<int>>();
  // The registry is keyed by this interface pointer, while impl stays at hand to count listeners
  // and complete the future.
  std::shared_ptr<com::quillbeam::WrenLib::Functional::IHeapFuture<int>> heap = impl;
  std::vector<std::string> calls;
  registry.singletonAction(heap, [&](int v) { calls.push_back("first " + std::to_string(v)); });
  registry.singletonAction(heap, [&](int v) { calls.push_back("second " + std::to_string(v)); });
  registry.set(heap, [&](int v) { calls.push_back("third " + std::to_string(v)); });
  // Three registrations share one listener on the future, and the last callback replaces those
  // before it.
  EXPECT_EQ(impl->listenerCount(), 1u);
  impl->complete(5);
  EXPECT_EQ(calls, std::vector<std::string>{"third 5"});

  auto done = std::make_shared<FutureImpl<int>>();
  done->complete(1);
  // A future that is already complete calls back at once and leaves no entry behind, so the size
  // must not change.
  const auto before = registry.size();
  registry.singletonAction(done, [&](int v) { calls.push_back("now " + std::to_string(v)); });
  EXPECT_EQ(calls.back(), "now 1");
  EXPECT_EQ(registry.size(), before);
}

// Stores the priority it is given so that a test can read it back. Its wait is that of the fake
// operation, so any frames spent in a join come from the join itself.
class PriorityProbe final : public IAsyncOperation {
 public:
  int priority = 0;
  void setPriority(int p) override { priority = p; }
  std::shared_ptr<engine::StepSequence> yieldInstruction() override {
    return ASyncOperationFake::instance()->yieldInstruction();
  }
};

// Waits on the given sequence, then notes the frame in which it was resumed. The coroutine keeps
// the raw pointers, so both targets must outlive its last step.
engine::Steps waitOn(std::shared_ptr<engine::StepSequence> wait, int* resumedAt, engine::Engine* e) {
  co_yield wait;
  *resumedAt = e->time().frameCount();
}

TEST_F(TaskQueueTest, LoadOperations) {
  struct Row {
    std::string name;
    std::shared_ptr<IAsyncOperation> op;
    int resumedAt;  // frame; 0 is inside the start
  };
  std::vector<std::shared_ptr<IAsyncOperation>> three = {std::make_shared<PriorityProbe>(),
                                                         std::make_shared<PriorityProbe>(),
                                                         std::make_shared<PriorityProbe>()};
  const std::vector<Row> rows = {
      {"fake: no wait", ASyncOperationFake::instance(), 0},
      {"joined three: a frame each, loads or not", IAsyncOperationExts::join(three), 3},
      {"joined none: at once", IAsyncOperationExts::join(std::vector<std::shared_ptr<IAsyncOperation>>{}), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // -1 means not resumed yet, since 0 is a valid answer for an operation that does not wait.
    int resumedAt = -1;
    // The frame count runs on from row to row, so each row is measured from its own start.
    const int start = eng().time().frameCount();
    ASync::StartCoroutine(
        std::make_shared<engine::Steps>(waitOn(row.op->yieldInstruction(), &resumedAt, &eng())));
    // Five frames are more than the longest expected wait of three, and they finish the coroutine
    // before resumedAt goes out of scope.
    frames(5);
    EXPECT_EQ(resumedAt - start, row.resumedAt);
  }
  // Setting the priority on the join passes it on to every member.
  IAsyncOperationExts::join(three)->setPriority(7);
  for (const auto& op : three) EXPECT_EQ(std::static_pointer_cast<PriorityProbe>(op)->priority, 7);
}

TEST_F(TaskQueueTest, AWrappedRequestWaitsForTheLoad) {
  auto request =
      std::make_shared<engine::ResourceRequest>("Cars/Red", engine::AssetType::of<engine::Object>());
  WrappedResourceRequest wrapped(request);
  wrapped.setPriority(3);
  EXPECT_EQ(request->priority(), 3);
  EXPECT_TRUE(wrapped.asset().isNone());
  int resumedAt = -1;
  ASync::StartCoroutine(
      std::make_shared<engine::Steps>(waitOn(wrapped.yieldInstruction(), &resumedAt, &eng())));
  frames(3);
  // Three frames pass without a resume, as the request has not been completed.
  EXPECT_EQ(resumedAt, -1);
  request->complete();
  frames(1);
  // Frames 1 to 3 were spent waiting; the first frame after completion is the fourth.
  EXPECT_EQ(resumedAt, 4);
}

}  // namespace
