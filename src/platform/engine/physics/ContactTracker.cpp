#include "platform/engine/physics/ContactTracker.h"

#include <algorithm>
#include <cassert>

#include <box2d/b2_distance.h>

#include "platform/engine/core/ContactDispatch.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/EdgeContactSmoother.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 VelocityOf(b2Fixture* fixture) {
  const b2Vec2 v = fixture->GetBody()->GetLinearVelocity();
  return {v.x, v.y};
}

// Shapes this close count as touching, as in engines that keep a contact offset: a ball
// resting on a line under light gravity hovers at the very edge of touching, and Box2D's
// manifold would otherwise flicker between touching and not from one step to the next.
constexpr float kContactOffset = 0.01f;

float Distance(b2Fixture* a, b2Fixture* b) {
  b2DistanceInput input;
  input.proxyA.Set(a->GetShape(), 0);
  input.proxyB.Set(b->GetShape(), 0);
  input.transformA = a->GetBody()->GetTransform();
  input.transformB = b->GetBody()->GetTransform();
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace

bool ContactTracker::WithinContactOffset(const Pair& pair, b2ContactFilter* filter) {
  const Collider2D* a = pair.a.Get();
  const Collider2D* b = pair.b.Get();
  if (a == nullptr || b == nullptr) return false;
  for (b2Fixture* fa : a->fixtures_) {
    for (b2Fixture* fb : b->fixtures_) {
      if (filter != nullptr && !filter->ShouldCollide(fa, fb)) continue;
      if (Distance(fa, fb) < kContactOffset) return true;
    }
  }
  return false;
}

std::uint64_t ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  assert(a.id() < (1ull << 32) && b.id() < (1ull << 32) && "ContactTracker: collider ids overflowed");
  return (a.id() << 32) | b.id();
}

void ContactTracker::BeginContact(b2Contact* contact) {
  // A line's contact is told apart in PreSolve, which follows in the same update.
  if (!EdgeContactSmoother::Applies(*contact)) Touch(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  // A shape removed or rebuilt under a sleeping body must not leave it hanging in the air.
  for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
    if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
  }
  Untouch(contact);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
  if (!EdgeContactSmoother::Applies(*contact)) return;
  // The manifold before this update is the smoothed one of the last (none when Box2D's own
  // contact was not touching): it tells whether this contact touched until now.
  const bool wasTouching = oldManifold->pointCount > 0;
  const bool touching = EdgeContactSmoother::Smooth(*contact, *oldManifold);
  if (!touching) {
    contact->SetEnabled(false);
    smoothedOut_.push_back(contact);
  }
  if (touching == wasTouching) return;
  // As Box2D does when its own contact starts or stops touching.
  contact->GetFixtureA()->GetBody()->SetAwake(true);
  contact->GetFixtureB()->GetBody()->SetAwake(true);
  if (touching) {
    Touch(contact);
  } else {
    Untouch(contact);
  }
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/) {
  if (smoothedOut_.empty()) return;
  const b2Body* a = contact->GetFixtureA()->GetBody();
  const b2Body* b = contact->GetFixtureB()->GetBody();
  // Only contacts of this island's moving bodies: an island not yet solved must not meet a
  // contact without points.
  std::erase_if(smoothedOut_, [&](b2Contact* c) {
    const b2Body* ca = c->GetFixtureA()->GetBody();
    const b2Body* cb = c->GetFixtureB()->GetBody();
    const bool ours = (a->GetType() != b2_staticBody && (ca == a || cb == a)) ||
                      (b->GetType() != b2_staticBody && (ca == b || cb == b));
    if (ours) c->SetEnabled(true);
    return ours;
  });
}

void ContactTracker::Touch(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  const bool flipped = cb->id() < ca->id();
  if (flipped) std::swap(ca, cb);
  const std::uint64_t key = KeyOf(*ca, *cb);
  auto [it, inserted] = index_.try_emplace(key, pairs_.size());
  if (inserted) {
    Pair pair;
    pair.a = Ref<Collider2D>(ca);
    pair.b = Ref<Collider2D>(cb);
    pair.key = key;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pairs_.push_back(std::move(pair));
  }
  Pair& pair = pairs_[it->second];
  if (std::find(pair.contacts.begin(), pair.contacts.end(), contact) != pair.contacts.end()) return;
  pair.touchedThisStep = true;
  pair.endedByRemoval = false;
  if (pair.contacts.empty()) {
    // The velocities before the solver runs: the speed of the impact.
    b2Fixture* fa = flipped ? contact->GetFixtureB() : contact->GetFixtureA();
    b2Fixture* fb = flipped ? contact->GetFixtureA() : contact->GetFixtureB();
    pair.relativeVelocity = VelocityOf(fb) - VelocityOf(fa);
  }
  pair.contacts.push_back(contact);
  if (!pair.notified[0] && !pair.trigger) {
    // Kept in case the pair stops touching within this step, before anyone heard of it.
    pair.enterPoints.clear();
    AppendPoints(pair, pair.enterPoints);
  }
}

void ContactTracker::Untouch(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (cb->id() < ca->id()) std::swap(ca, cb);
  auto it = index_.find(KeyOf(*ca, *cb));
  if (it == index_.end()) return;
  Pair& pair = pairs_[it->second];
  auto& list = pair.contacts;
  const auto found = std::find(list.begin(), list.end(), contact);
  if (found == list.end()) return;
  list.erase(found);
  if (!list.empty()) return;
  b2Fixture* fa = ColliderOf(contact->GetFixtureA()) == ca ? contact->GetFixtureA() : contact->GetFixtureB();
  b2Fixture* fb = fa == contact->GetFixtureA() ? contact->GetFixtureB() : contact->GetFixtureA();
  pair.relativeVelocity = VelocityOf(fb) - VelocityOf(fa);
  if (removalDepth_ > 0) {
    pair.endedByRemoval = true;
    removedPending_ = true;
  }
}

void ContactTracker::AppendPoints(const Pair& pair, std::vector<ContactPoint2D>& out) const {
  const Collider2D* a = pair.a.Get();
  for (b2Contact* contact : pair.contacts) {
    const b2Manifold* manifold = contact->GetManifold();
    if (manifold->pointCount == 0) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from fixture A to fixture B; ours, on side a, from b toward a.
    const float sign = ColliderOf(contact->GetFixtureA()) == a ? -1.0f : 1.0f;
    for (int i = 0; i < manifold->pointCount; ++i) {
      ContactPoint2D p;
      p.point = {world.points[i].x, world.points[i].y};
      p.normal = {world.normal.x * sign, world.normal.y * sign};
      p.separation = world.separations[i];
      p.normalImpulse = manifold->points[i].normalImpulse;
      out.push_back(p);
    }
  }
}

void ContactTracker::Gather(Pair& pair, std::size_t pairIndex, b2ContactFilter* filter) {
  Pending p{pairIndex, !pair.contacts.empty(), points_.size(), 0};
  // A solid pair that touched until now and still lies within the contact offset goes on.
  if (!p.alive && !pair.trigger && !pair.endedByRemoval && pair.notified[0] && pair.notified[1]) {
    p.alive = WithinContactOffset(pair, filter);
  }
  if (!pair.trigger) {
    scratch_.clear();
    if (p.alive) {
      AppendPoints(pair, scratch_);
      const Collider2D* a = pair.a.Get();
      const Collider2D* b = pair.b.Get();
      if (a != nullptr && b != nullptr && a->body_ != nullptr && b->body_ != nullptr) {
        const b2Vec2 va = a->body_->GetLinearVelocity();
        const b2Vec2 vb = b->body_->GetLinearVelocity();
        if (pair.notified[0] && pair.notified[1]) pair.relativeVelocity = {vb.x - va.x, vb.y - va.y};
      }
    } else {
      scratch_ = pair.enterPoints;
    }
    p.count = scratch_.size();
    points_.insert(points_.end(), scratch_.begin(), scratch_.end());
    for (const ContactPoint2D& c : scratch_) {
      ContactPoint2D flipped = c;
      flipped.normal = -c.normal;
      points_.push_back(flipped);
    }
  }
  pending_.push_back(p);
}

void ContactTracker::Deliver(b2ContactFilter* filter) {
  // Everything is read before the first call: a call may remove shapes and their contacts.
  pending_.clear();
  points_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i].closed) Gather(pairs_[i], i, filter);
  }
  for (const Pending& p : pending_) {
    Pair& pair = pairs_[p.pair];
    for (int side = 0; side < 2 && !pair.closed; ++side) {
      if (p.alive) {
        if (!pair.notified[side]) {
          pair.notified[side] = true;  // first, so that an exit flushed from inside the call reaches it
          Notify(Hook::Enter, pair, side, &p);
        } else {
          Notify(Hook::Stay, pair, side, &p);
        }
      } else if (pair.notified[side]) {
        Notify(Hook::Exit, pair, side, nullptr);
      } else if (pair.touchedThisStep) {
        Notify(Hook::Enter, pair, side, &p);
        if (!pair.closed) Notify(Hook::Exit, pair, side, nullptr);
      }
    }
    pair.touchedThisStep = false;
    if (!p.alive && !pair.closed) Close(pair);
  }
  pending_.clear();
  Compact();
}

void ContactTracker::EndRemoval() {
  assert(removalDepth_ > 0 && "ContactTracker: EndRemoval without BeginRemoval");
  if (--removalDepth_ > 0 || !removedPending_) return;
  FlushRemoved();
}

void ContactTracker::EndPairsOf(const Collider2D& collider) {
  assert(removalDepth_ > 0 && "ContactTracker: EndPairsOf outside a removal");
  for (Pair& pair : pairs_) {
    if (pair.closed || !pair.contacts.empty()) continue;
    if (pair.a.Get() != &collider && pair.b.Get() != &collider) continue;
    pair.endedByRemoval = true;
    removedPending_ = true;
  }
}

void ContactTracker::FlushRemoved() {
  removedPending_ = false;
  // Indexed: a call may remove more shapes, which appends nothing but closes more pairs.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& pair = pairs_[i];
    if (pair.closed || !pair.endedByRemoval || !pair.contacts.empty()) continue;
    Close(pair);
    for (int side = 0; side < 2; ++side) {
      if (pair.notified[side]) Notify(Hook::Exit, pair, side, nullptr);
    }
  }
}

void ContactTracker::Close(Pair& pair) {
  pair.closed = true;
  index_.erase(pair.key);
  ++closedCount_;
}

void ContactTracker::Compact() {
  if (closedCount_ == 0) return;
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.closed; }),
               pairs_.end());
  closedCount_ = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) index_[pairs_[i].key] = i;
}

void ContactTracker::Notify(Hook call, Pair& pair, int side, const Pending* pending) {
  Collider2D* self = side == 0 ? pair.a.Get() : pair.b.Get();
  Collider2D* other = side == 0 ? pair.b.Get() : pair.a.Get();
  if (self == nullptr || other == nullptr) return;
  const auto& components = self->gameObject().components();
  if (pair.trigger) {
    // Indexed and bounded: a call may add components, which join from the next delivery.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
      Component& c = *components[i];
      if (call == Hook::Enter) ContactDispatch::TriggerEnter(c, *other);
      if (call == Hook::Stay) ContactDispatch::TriggerStay(c, *other);
      if (call == Hook::Exit) ContactDispatch::TriggerExit(c, *other);
    }
    return;
  }
  Collision2D collision;
  collision.collider = other;
  collision.otherCollider = self;
  collision.rigidbody = other->attachedRigidbody();
  collision.otherRigidbody = self->attachedRigidbody();
  collision.relativeVelocity = side == 0 ? pair.relativeVelocity : -pair.relativeVelocity;
  if (pending != nullptr && call != Hook::Exit) {
    const std::size_t first = pending->first + (side == 0 ? 0 : pending->count);
    collision.contacts = std::span<const ContactPoint2D>(points_.data() + first, pending->count);
  }
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component& c = *components[i];
    if (call == Hook::Enter) ContactDispatch::CollisionEnter(c, collision);
    if (call == Hook::Stay) ContactDispatch::CollisionStay(c, collision);
    if (call == Hook::Exit) ContactDispatch::CollisionExit(c, collision);
  }
}

}  // namespace engine
