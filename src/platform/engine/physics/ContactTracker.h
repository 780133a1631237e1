#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

// Turns Box2D's per-shape contacts into per-collider-pair calls. Box2D reports begin and
// end during the step, where the world must not change, so I only count touching shapes
// here and deliver after the step: enter the first step a pair touches, stay every step
// it still touches, exit the step it stops. A pair whose shapes are rebuilt (new points,
// new radius) keeps its state, so a line redrawn under the ball is not a new contact.
// Removals (disable, deactivate, destroy, simulated off) deliver their exits at once.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Smooths the contacts of drawn lines (EdgeContactSmoother); such a contact touches when its
  // smoothed manifold has points, which may change while Box2D's own stays the same.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  // A smoothed contact left without points sits out its body's solve but not the search for
  // times of impact that follows, as a contact that does not touch: once the island of its
  // body is solved, it is enabled again (Box2D calls this at the end of each island's solve).
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  // Forgets the contacts set aside in the last step (call before each step).
  void BeginStep() { smoothedOut_.clear(); }

  // Calls the hooks of both objects' components for everything that happened in the step.
  // `filter` decides which shapes may touch at all (the layer matrix).
  void Deliver(b2ContactFilter* filter = nullptr);
  // While a removal runs, pairs that stop touching are marked to end at once.
  void BeginRemoval() { ++removalDepth_; }
  void EndRemoval();
  // Inside a removal: pairs of this collider that are not touching right now (their shapes
  // were rebuilt since the last step) end too, so that both sides hear the exit while
  // both colliders still exist.
  void EndPairsOf(const Collider2D& collider);

  std::size_t openPairCount() const { return index_.size(); }

 private:
  enum class Hook { Enter, Stay, Exit };

  struct Pair {
    Ref<Collider2D> a;  // the collider with the smaller id
    Ref<Collider2D> b;
    std::uint64_t key = 0;
    bool trigger = false;
    bool notified[2] = {false, false};  // side has had its enter call
    bool touchedThisStep = false;
    bool endedByRemoval = false;
    bool closed = false;
    Vec2 relativeVelocity;                    // b's velocity minus a's, at the last begin or end
    std::vector<b2Contact*> contacts;         // Box2D contacts of this pair that touch
    std::vector<ContactPoint2D> enterPoints;  // from a's side, taken when the pair began
  };

  // The contact points of one delivery, both sides, gathered before any call is made.
  struct Pending {
    std::size_t pair;
    bool alive;
    std::size_t first;  // into points_: count points for side a, then count for side b
    std::size_t count;
  };

  static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
  // A shape contact starts or stops touching; a contact that was not touching is ignored.
  void Touch(b2Contact* contact);
  void Untouch(b2Contact* contact);
  // True when some shape of one collider lies within the contact offset of the other's.
  static bool WithinContactOffset(const Pair& pair, b2ContactFilter* filter);
  void Gather(Pair& pair, std::size_t pairIndex, b2ContactFilter* filter);
  void AppendPoints(const Pair& pair, std::vector<ContactPoint2D>& out) const;
  void Notify(Hook hook, Pair& pair, int side, const Pending* pending);
  void FlushRemoved();
  void Close(Pair& pair);
  void Compact();

  std::vector<Pair> pairs_;
  std::unordered_map<std::uint64_t, std::size_t> index_;  // open pairs only
  std::vector<Pending> pending_;
  std::vector<ContactPoint2D> points_;
  std::vector<ContactPoint2D> scratch_;
  std::vector<b2Contact*> smoothedOut_;  // disabled in this step by the smoothing
  int removalDepth_ = 0;
  bool removedPending_ = false;
  std::size_t closedCount_ = 0;

  friend class PhysicsWorld;
};

}  // namespace engine
