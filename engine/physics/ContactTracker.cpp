/*
 * Folds Box2D contact callbacks into one record per pair of shapes and turns the records into
 * notices. The begin and end callbacks keep each record's contact list and count; collect, run
 * after the step, compares the count with what the previous collect saw and emits enter, stay or
 * exit. Records sit in reused slots, found by shape ids through one map and by episode serial
 * through another, and both entries go when the slot is released.
 */
#include "engine/physics/ContactTracker.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/PhysicsShape.hpp"

namespace engine {

std::uint64_t ContactTracker::key(const PhysicsShape* x, const PhysicsShape* y) {
  // The smaller id takes the high half, so ids 7 and 3 give (3 << 32) | 7 in either order.
  auto lo = std::min(x->id, y->id);
  auto hi = std::max(x->id, y->id);
  return (std::uint64_t{lo} << 32) | hi;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  PhysicsShape* sa = PhysicsShape::of(contact->GetFixtureA());
  PhysicsShape* sb = PhysicsShape::of(contact->GetFixtureB());
  if (sa == nullptr || sb == nullptr) return;
  // Box2D may list the fixtures either way round; the lower id becomes `a`, so that normals and
  // velocities keep a fixed side.
  if (sb->id < sa->id) std::swap(sa, sb);
  const auto k = key(sa, sb);
  auto it = index_.find(k);
  std::uint32_t slot;
  if (it == index_.end()) {
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(pairs_.size());
      pairs_.emplace_back();
    }
    Pair& p = pairs_[slot];
    p.a = sa;
    p.b = sb;
    p.serial = nextSerial_++;
    p.touching = 0;
    p.live = true;
    p.wasTouching = false;
    p.began = false;
    p.contacts.clear();
    index_.emplace(k, slot);
    serialSlot_.emplace(p.serial, slot);
  } else {
    slot = it->second;
  }
  Pair& p = pairs_[slot];
  p.contacts.push_back(contact);
  p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // Only the first contact of an episode takes the start snapshot. A pair that drops to zero and
  // touches again within one step keeps its flags, so it continues as a stay instead of entering
  // twice.
  if (p.touching++ == 0 && !p.wasTouching && !p.began) {
    p.began = true;
    snapshot(p, contact, p.start);
  }
}

void ContactTracker::EndContact(b2Contact* contact) {
  PhysicsShape* sa = PhysicsShape::of(contact->GetFixtureA());
  PhysicsShape* sb = PhysicsShape::of(contact->GetFixtureB());
  if (sa == nullptr || sb == nullptr) return;
  auto it = index_.find(key(sa, sb));
  if (it == index_.end()) return;
  const std::uint32_t slot = it->second;
  Pair& p = pairs_[slot];
  auto c = std::find(p.contacts.begin(), p.contacts.end(), contact);
  if (c == p.contacts.end()) return;
  p.contacts.erase(c);
  --p.touching;
  // During a step a pair at zero keeps its slot: it may touch again, and collect still has to
  // report it.
  if (!inStep_ && p.touching == 0) {
    // Outside a step the pair ends now: the caller is removing a shape and reports the exit right away.
    if (p.wasTouching) immediate_.push_back(notice(ContactPhase::Exit, p));
    release(slot);
  }
}

void ContactTracker::snapshot(const Pair& p, const b2Contact* c, ContactSnapshot& out) const {
  const b2Fixture* fa = c->GetFixtureA();
  const b2Fixture* fb = c->GetFixtureB();
  // Box2D's normal runs from fixture A to fixture B, but the pair is ordered by id. When the
  // orders differ, the bodies are swapped here and the normal is negated below.
  const bool flipped = PhysicsShape::of(fa) != p.a;
  const b2Body* ba = (flipped ? fb : fa)->GetBody();
  const b2Body* bb = (flipped ? fa : fb)->GetBody();
  out.velocityA = ba->GetLinearVelocity();
  out.velocityB = bb->GetLinearVelocity();
  out.pointCount = 0;
  if (fa->IsSensor() || fb->IsSensor()) {
    out.normal.SetZero();
    return;
  }
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  out.pointCount = c->GetManifold()->pointCount;
  out.normal = flipped ? -wm.normal : wm.normal;
  for (int i = 0; i < out.pointCount && i < 2; ++i) {
    out.points[i] = wm.points[i];
    out.separations[i] = wm.separations[i];
  }
}

ContactNotice ContactTracker::notice(ContactPhase phase, const Pair& p) const {
  ContactNotice n;
  n.phase = phase;
  n.a = p.a;
  n.b = p.b;
  n.idA = p.a->id;
  n.idB = p.b->id;
  n.trigger = p.trigger;
  n.serial = p.serial;
  return n;
}

void ContactTracker::release(std::uint32_t slot) {
  Pair& p = pairs_[slot];
  index_.erase(key(p.a, p.b));
  serialSlot_.erase(p.serial);
  p.live = false;
  p.contacts.clear();
  free_.push_back(slot);
}

void ContactTracker::collect(std::vector<ContactNotice>& out) {
  for (std::uint32_t slot = 0; slot < pairs_.size(); ++slot) {
    Pair& p = pairs_[slot];
    if (!p.live) continue;
    if (p.touching > 0) {
      if (p.wasTouching) {
        ContactNotice n = notice(ContactPhase::Stay, p);
        snapshot(p, p.contacts.front(), n.snapshot);
        out.push_back(n);
      } else {
        ContactNotice n = notice(ContactPhase::Enter, p);
        n.snapshot = p.start;
        out.push_back(n);
      }
      p.wasTouching = true;
      p.began = false;
    } else {
      // The touch began and ended inside this step. Its contact list is empty by now, so the start
      // snapshot is the only geometry left for the enter notice.
      if (p.began && !p.wasTouching) {
        ContactNotice n = notice(ContactPhase::Enter, p);
        n.snapshot = p.start;
        out.push_back(n);
      }
      if (p.began || p.wasTouching) out.push_back(notice(ContactPhase::Exit, p));
      // Releasing inside the loop is possible because the slot stays in pairs_ and only its index
      // goes to free_.
      release(slot);
    }
  }
}

std::vector<ContactNotice> ContactTracker::takeImmediate() {
  std::vector<ContactNotice> out;
  out.swap(immediate_);
  return out;
}

bool ContactTracker::live(std::uint64_t serial) const {
  return serialSlot_.count(serial) != 0;
}

}  // namespace engine
