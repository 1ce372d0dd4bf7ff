#pragma once
// Turns Box2D's begin/end contact callbacks into per-pair enter, stay and exit notices.
//
// Box2D calls the listener inside `b2World::Step`, while the world is locked, and once per child of a chain
// shape. The tracker only counts during the step: a pair of shapes is "touching" while at least one of its
// Box2D contacts touches. After the step `collect` folds the counts into notices, in a deterministic order
// (the pair table's slot order), and snapshots the contact geometry while the contacts are still valid.
// Contacts that end outside a step (a fixture or body removed, a body switched off) are reported as exit
// notices at once, through `takeImmediate`.

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class b2Contact;

namespace engine {

struct PhysicsShape;

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// The geometry of a pair at one moment, seen from shape `a` of the pair: `normal` points from `a` to `b`.
struct ContactSnapshot {
  b2Vec2 normal{0.0f, 0.0f};
  b2Vec2 points[2]{};
  float separations[2]{0.0f, 0.0f};
  int pointCount = 0;
  // Linear velocities of the two bodies (metres per second).
  b2Vec2 velocityA{0.0f, 0.0f};
  b2Vec2 velocityB{0.0f, 0.0f};
};

struct ContactNotice {
  ContactPhase phase = ContactPhase::Enter;
  // The two shapes, and their ids (still valid to compare after a shape has gone).
  PhysicsShape* a = nullptr;
  PhysicsShape* b = nullptr;
  std::uint32_t idA = 0;
  std::uint32_t idB = 0;
  // True when either shape is a trigger (no contact geometry then).
  bool trigger = false;
  // Identifies one touching episode of the pair; a later episode of the same shapes gets a new serial.
  std::uint64_t serial = 0;
  ContactSnapshot snapshot;
};

class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Brackets one Box2D step.
  void beginStep() { inStep_ = true; }
  void endStep() { inStep_ = false; }

  // Appends the notices of the step just taken: enter for pairs that began touching, stay for pairs that
  // touched before and still do, exit for pairs that stopped (enter then exit for a touch that began and
  // ended within the step).
  void collect(std::vector<ContactNotice>& out);

  // Exit notices of pairs that stopped touching outside a step, oldest first; clears them.
  std::vector<ContactNotice> takeImmediate();

  // True while the episode with this serial is still touching.
  bool live(std::uint64_t serial) const;

  // Number of touching pairs (for tests and diagnostics).
  std::size_t touchingPairs() const { return index_.size(); }

 private:
  struct Pair {
    PhysicsShape* a = nullptr;
    PhysicsShape* b = nullptr;
    std::uint64_t serial = 0;
    int touching = 0;
    bool live = false;
    bool wasTouching = false;
    bool began = false;
    bool trigger = false;
    std::vector<b2Contact*> contacts;
    ContactSnapshot start;
  };

  static std::uint64_t key(const PhysicsShape* x, const PhysicsShape* y);
  void snapshot(const Pair& p, const b2Contact* c, ContactSnapshot& out) const;
  void release(std::uint32_t slot);
  ContactNotice notice(ContactPhase phase, const Pair& p) const;

  std::vector<Pair> pairs_;
  std::vector<std::uint32_t> free_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::unordered_map<std::uint64_t, std::uint32_t> serialSlot_;
  std::vector<ContactNotice> immediate_;
  std::uint64_t nextSerial_ = 1;
  bool inStep_ = false;
};

}  // namespace engine
