#pragma once
// The simulated Java runtime: the registry of fake classes, the call log and the named executors that
// stand for Java threads. One per process (`instance()`); tests reset it.
//
// How a test or a fake package scripts it:
//   auto& jvm = engine::java::Jvm::instance();
//   auto cls = jvm.defineClass("com.example.Sdk");
//   cls->staticMethod("ready", [](const Args&) -> Value { return true; });
//   ... native code calls JavaClass::forName("com.example.Sdk")->callStatic("ready") ...
//   EXPECT_EQ(jvm.callLog().count("com.example.Sdk.ready"), 1u);
//   jvm.executor("sdk").post([proxy] { proxy->call("onDone", {}); });   // a callback from a Java thread
//   jvm.runAllExecutors();                                              // deliver it

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/java/CallLog.hpp"
#include "engine/platform/java/Executor.hpp"
#include "engine/platform/java/FakeClass.hpp"

namespace engine::java {

class Jvm {
 public:
  static Jvm& instance();

  // Defines the class (replacing one of the same name) and returns it for filling in. The super class,
  // when named, must be defined already.
  std::shared_ptr<FakeClass> defineClass(std::string name, std::string_view superName = {});
  void removeClass(std::string_view name);
  // nullptr when there is no such class.
  std::shared_ptr<const FakeClass> findClass(std::string_view name) const;

  CallLog& callLog() { return log_; }

  // The executor of that name, made on first use; valid until the next reset.
  Executor& executor(std::string_view name);
  std::vector<std::string> executorNames() const;
  std::size_t pendingTasks() const;
  // Pumps every executor, over and over, until none has work; returns how many tasks ran. A loop of
  // tasks that keep posting work stops with std::logic_error after 10,000 rounds.
  std::size_t runAllExecutors();
  // A new Java thread: an executor named "java-thread-<n>" with `body` queued; returns its name.
  std::string startThread(std::function<void()> body);

  // Object handles not yet released: lets tests see that native code gives back what it took.
  std::size_t liveObjectHandles() const { return liveHandles_.load(); }
  void handleOpened() { ++liveHandles_; }
  void handleReleased() { --liveHandles_; }

  // Keeps a fake package's state alive until the next reset (its classes refer to it weakly).
  void keepAlive(std::shared_ptr<void> state);

  // Drops every class, executor (with its pending work), kept state and logged call; thread numbers
  // restart at 1.
  void resetForTests();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<FakeClass>, std::less<>> classes_;
  std::map<std::string, std::shared_ptr<Executor>, std::less<>> executors_;
  std::vector<std::shared_ptr<void>> keptAlive_;
  int nextThread_ = 1;
  CallLog log_;
  std::atomic<long> liveHandles_{0};
};

}  // namespace engine::java
