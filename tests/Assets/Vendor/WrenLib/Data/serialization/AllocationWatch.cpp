// Replaces the global allocation functions of this test executable so AllocationWatch can see the
// size of every request. Allocation goes to malloc and release to free, as the defaults do.

#include <atomic>
#include <cstdlib>
#include <new>

#include "TestBytes.hpp"

namespace {
std::atomic<bool> watching{false};
std::atomic<std::size_t> largestSeen{0};

void* allocate(std::size_t n) {
  if (watching.load(std::memory_order_relaxed)) {
    std::size_t prev = largestSeen.load(std::memory_order_relaxed);
    while (n > prev && !largestSeen.compare_exchange_weak(prev, n, std::memory_order_relaxed)) {
    }
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
  return allocate(n);
}
void* operator new[](std::size_t n) {
  return allocate(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace serialization_test {
AllocationWatch::AllocationWatch() {
  largestSeen = 0;
  watching = true;
}
AllocationWatch::~AllocationWatch() {
  watching = false;
}
std::size_t AllocationWatch::largest() const {
  return largestSeen.load();
}
}  // namespace serialization_test
