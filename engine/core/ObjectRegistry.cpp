#include "engine/core/ObjectRegistry.hpp"

#include <atomic>

namespace engine {

ObjectRegistry& ObjectRegistry::instance() {
  // Lives to the end of the process: objects of static lifetime may unregister late.
  static ObjectRegistry* registry = new ObjectRegistry();
  return *registry;
}

int ObjectRegistry::nextInstanceId() {
  static std::atomic<int> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t ObjectRegistry::add(Object* object, std::uint32_t& generationOut) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Entry& e = slots_[slot];
  e.object = object;
  // Generation 0 marks an empty handle, so skip it when the counter wraps.
  if (++e.generation == 0) e.generation = 1;
  generationOut = e.generation;
  ++live_;
  return slot;
}

void ObjectRegistry::remove(std::uint32_t slot) {
  if (slot >= slots_.size() || !slots_[slot].object) return;
  Entry& e = slots_[slot];
  e.object = nullptr;
  // Bump now, so handles to the dead object stop matching even before the slot is reused.
  if (++e.generation == 0) e.generation = 1;
  free_.push_back(slot);
  --live_;
}

}  // namespace engine
