/*
 * Holds the process-wide state of the simulated runtime: classes and executors by name, the call
 * log and objects kept alive. One mutex guards the maps, which hold shared_ptrs so that a class or
 * executor can be used after the lock is dropped. Tasks run outside that lock, since they may look
 * up classes or start threads themselves.
 */
#include "engine/platform/java/Jvm.hpp"

#include <stdexcept>
#include "engine/core/ResetRegistry.hpp"

namespace engine::java {

Jvm& Jvm::instance() {
  // A static initialiser, so the reset hook is joined once however often instance() is called.
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join([] { Jvm::instance().resetForTests(); });
  // Never destroyed: Java threads may still be reporting while the process exits.
  static Jvm* jvm = new Jvm();
  return *jvm;
}

std::shared_ptr<FakeClass> Jvm::defineClass(std::string name, std::string_view superName) {
  std::lock_guard lock(mutex_);
  std::shared_ptr<const FakeClass> super;
  if (!superName.empty()) {
    auto it = classes_.find(superName);
    if (it == classes_.end())
      throw std::logic_error("fake Java class " + name + ": super class " + std::string(superName) +
                             " is not defined");
    // The new class holds this very super class: defining the super again later does not change
    // classes already derived from the old one.
    super = it->second;
  }
  auto cls = std::make_shared<FakeClass>(name, std::move(super));
  classes_.insert_or_assign(std::move(name), cls);
  return cls;
}

void Jvm::removeClass(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto it = classes_.find(name);
  if (it != classes_.end()) classes_.erase(it);
}

std::shared_ptr<const FakeClass> Jvm::findClass(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

Executor& Jvm::executor(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto it = executors_.find(name);
  if (it == executors_.end())
    it = executors_.emplace(std::string(name), std::make_shared<Executor>(std::string(name))).first;
  // The map owns the executor, so this reference must not be kept across resetForTests.
  return *it->second;
}

std::vector<std::string> Jvm::executorNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, e] : executors_) names.push_back(name);
  return names;
}

std::size_t Jvm::pendingTasks() const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& [name, e] : executors_) n += e->pending();
  return n;
}

std::size_t Jvm::runAllExecutors() {
  std::size_t total = 0;
  // A task may post to an executor already passed in this round, so rounds repeat until one runs
  // nothing. If "b" posts to an idle "a", round 1 runs b's task, round 2 runs a's, and round 3
  // finds nothing and returns 2. The cap turns executors that keep feeding each other into an
  // error.
  for (int round = 0; round < 10000; ++round) {
    // The snapshot leaves the lock free for the tasks, and its shared_ptrs keep each executor
    // alive if the map is emptied while they run.
    std::vector<std::shared_ptr<Executor>> snapshot;
    {
      std::lock_guard lock(mutex_);
      for (const auto& [name, e] : executors_) snapshot.push_back(e);
    }
    std::size_t ran = 0;
    for (const auto& e : snapshot) ran += e->runAll();
    total += ran;
    if (ran == 0) return total;
  }
  throw std::logic_error("Java executors still busy after 10000 rounds");
}

std::string Jvm::startThread(std::function<void()> body) {
  std::string name;
  {
    std::lock_guard lock(mutex_);
    name = "java-thread-" + std::to_string(nextThread_++);
  }
  // executor() takes mutex_ itself, which is why the block above ends first. The body only waits
  // in the queue until that executor is run.
  executor(name).post(std::move(body));
  return name;
}

void Jvm::keepAlive(std::shared_ptr<void> state) {
  std::lock_guard lock(mutex_);
  keptAlive_.push_back(std::move(state));
}

void Jvm::resetForTests() {
  // Released outside the lock: their destructors may reach the runtime.
  std::map<std::string, std::shared_ptr<FakeClass>, std::less<>> classes;
  std::map<std::string, std::shared_ptr<Executor>, std::less<>> executors;
  std::vector<std::shared_ptr<void>> kept;
  // Must come after the three locals: they are destroyed in reverse order, so the lock goes first
  // and the old contents are freed without it.
  std::lock_guard lock(mutex_);
  classes.swap(classes_);
  executors.swap(executors_);
  kept.swap(keptAlive_);
  // Thread names begin again at java-thread-1, so a test sees the same names whatever ran before
  // it.
  nextThread_ = 1;
  log_.clear();
}

}  // namespace engine::java
