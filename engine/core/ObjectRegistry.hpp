#pragma once
// The table of live engine objects: slot -> (object, generation).
//
// Handles store a slot and a generation; a lookup answers the object only while the slot still holds the same
// generation. Slots of dead objects are reused with a higher generation, so a stale handle is caught instead
// of followed. The table is process-wide (assets may exist before or without an Engine) and main-thread only.

#include <cstdint>
#include <vector>

namespace engine {

class Object;

class ObjectRegistry {
 public:
  static ObjectRegistry& instance();

  // The object in `slot` when it still has `generation`, else nullptr. Generation 0 never matches.
  Object* lookup(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    const Entry& e = slots_[slot];
    return (e.generation == generation && generation != 0) ? e.object : nullptr;
  }

  // Number of registered (not yet destroyed) objects.
  std::size_t liveCount() const { return live_; }

  // Internal to Object.
  std::uint32_t add(Object* object, std::uint32_t& generationOut);
  void remove(std::uint32_t slot);
  static int nextInstanceId();

 private:
  struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Entry> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace engine
