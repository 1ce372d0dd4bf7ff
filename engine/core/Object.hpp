#pragma once
// Base of every engine object: scene objects, components, scenes and assets.
//
// Each object gets a process-unique instance id and a slot in the object registry. Destroying an object
// bumps its slot's generation, so every Handle to it reads as absent from that moment on, even while its
// memory is still held until the end of the frame.

#include <cstdint>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique per process, never reused; positive.
  int instanceId() const { return instanceId_; }

  virtual const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }

  // False once the object has been destroyed (its handles then read as absent).
  bool alive() const { return !destroyed_; }
  bool destroyed() const { return destroyed_; }

  // Registry slot and generation, the identity a Handle stores.
  std::uint32_t registrySlot() const { return slot_; }
  std::uint32_t registryGeneration() const { return generation_; }

 protected:
  // Marks the object dead and releases its registry slot; the memory stays valid until its owner frees it.
  // Idempotent.
  void markDestroyed();
  // The same for another engine object (for owners that tear down a tree of objects).
  static void markDestroyedOf(Object& o) { o.markDestroyed(); }

 private:
  std::string name_;
  int instanceId_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool destroyed_ = false;
};

}  // namespace engine
