#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayBoundsTest.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Controllers stop this far short of touching an obstacle, so that the next move starts clear.
constexpr float kSkin = 1e-3f;
constexpr int kSlideIterations = 4;
// A cell entered this much beyond the best hit so far can still hold a nearer hit only by
// rounding; the walk goes on to it.
constexpr float kCellSlack = 1e-4f;

// A filed collider's tag: its layer and what it is, so that queries can pass it by in place.
constexpr uint32_t kTagLayer = 31u, kTagTrigger = 1u << 5, kTagGround = 1u << 6, kTagController = 1u << 7;

int TagLayer(uint32_t tag) { return static_cast<int>(tag & kTagLayer); }
bool TagTrigger(uint32_t tag) { return (tag & kTagTrigger) != 0; }
bool TagGround(uint32_t tag) { return (tag & kTagGround) != 0; }
bool TagController(uint32_t tag) { return (tag & kTagController) != 0; }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool UnitDirection(Vector3 direction, Vector3& unit) {
    if (!Finite(direction)) return false;
    float m = direction.Magnitude();
    if (!(m > 1e-12f)) return false;
    unit = direction / m;
    return true;
}

// The ground-plane rectangle a sphere sweeps, unbounded toward an infinite end.
void SweptRect(Vector3 origin, Vector3 d, float radius, float distance, float& minX, float& minZ, float& maxX,
               float& maxZ) {
    auto range = [&](float o, float dir, float& lo, float& hi) {
        float end = dir == 0.0f ? o : (std::isinf(distance) ? (dir > 0 ? INFINITY : -INFINITY) : o + dir * distance);
        lo = std::min(o, end) - radius;
        hi = std::max(o, end) + radius;
    };
    range(origin.x, d.x, minX, maxX);
    range(origin.z, d.z, minZ, maxZ);
}

// The bounds a collider is filed under: its shape's, with a margin for rounding in the quick tests.
Bounds WithRoundingMargin(const Bounds& b) {
    auto pad = [](float lo, float hi) { return 1e-4f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi)); };
    const Vector3 p{pad(b.min.x, b.max.x), pad(b.min.y, b.max.y), pad(b.min.z, b.max.z)};
    return {b.min - p, b.max + p};
}
Bounds FiledBounds(const Shape& shape) { return WithRoundingMargin(shape.GetBounds()); }
// The same for a shape known to be a capsule.
Bounds FiledCapsuleBounds(const Shape& capsule) {
    const Vector3 e{capsule.radius, capsule.halfSegment + capsule.radius, capsule.radius};
    return WithRoundingMargin({capsule.center - e, capsule.center + e});
}

// Sorts a list of (key, value) pairs with keys all different by key, as a sort of the pairs
// would, without the general sort's set-up: the lists are mostly a few entries long.
template <class T> void SortShortByKey(std::vector<T>& list) {
    auto before = [](const T& a, const T& b) { return a.first < b.first; };
    if (list.size() > 16) {
        std::sort(list.begin(), list.end(), before);
        return;
    }
    for (size_t i = 1; i < list.size(); ++i) {
        const T item = list[i];
        size_t j = i;
        for (; j > 0 && before(item, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = item;
    }
}

// Whether two handles share their owner, so that one can stand for the other as it is.
bool SameHandle(const Ref<Collider>& a, const Ref<Collider>& b) {
    return !a.Weak().owner_before(b.Weak()) && !b.Weak().owner_before(a.Weak());
}

// Nearest first; equal distances in collider order.
void SortByDistance(std::vector<std::pair<uint64_t, RaycastHit>>& found, std::vector<RaycastHit>& hits) {
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(std::move(f.second));
}

// The component as a T, asking the type system once per component type rather than each time:
// contact events and body lookups go through every component of an object. Within an object of
// a given type the T sits at a fixed distance from its Component part, so that is what is kept,
// in a small table by the type's address (a type met under two addresses just gets two rows,
// both right). The engine runs on the main thread alone, so one table serves every engine.
template <class T> T* CachedCast(Component& c) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    static std::vector<Known> table(64);
    static size_t used = 0;
    const std::type_info* type = &typeid(c);
    char* const base = reinterpret_cast<char*>(&c);
    auto slot = [](const std::vector<Known>& t, const std::type_info* key) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull) & (t.size() - 1);
    };
    for (size_t i = slot(table, type);; i = (i + 1) & (table.size() - 1)) {
        const Known& k = table[i];
        if (k.type == type) return k.is ? reinterpret_cast<T*>(base + k.offset) : nullptr;
        if (!k.type) break;
    }
    T* cast = dynamic_cast<T*>(&c);
    if ((used + 1) * 2 > table.size()) {
        std::vector<Known> grown(table.size() * 2);
        for (const Known& k : table) {
            if (!k.type) continue;
            size_t i = slot(grown, k.type);
            while (grown[i].type) i = (i + 1) & (grown.size() - 1);
            grown[i] = k;
        }
        table.swap(grown);
    }
    size_t i = slot(table, type);
    while (table[i].type) i = (i + 1) & (table.size() - 1);
    table[i] = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
    ++used;
    return cast;
}

} // namespace

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
    // Most objects in contact (the characters' bodies) have no handler at all.
    if (self.gameObject()->triggerHandlerCount() == 0) return;
    // The handlers as they are now, held: handlers may add or destroy components.
    const size_t first = m_handlers.size();
    for (const auto& c : self.gameObject()->components())
        if (CachedCast<ITriggerHandler>(*c)) m_handlers.push_back(c);
    for (size_t i = first; i < m_handlers.size(); ++i) {
        if (!self.inWorld() || !other.inWorld()) break;
        Component& c = *m_handlers[i];
        if (!c.IsActiveAndEnabled()) continue;
        ITriggerHandler* handler = CachedCast<ITriggerHandler>(c);
        if (enter)
            handler->OnTriggerEnter(other);
        else
            handler->OnTriggerExit(other);
    }
    m_handlers.resize(first);
}

PhysicsWorld::PhysicsWorld() : m_layers(Physics::layerCollisions()) {}
// The engine destroys its objects (and so takes every collider and body out) before its world.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    if (collider.m_world) return;
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_proxies.size());
        m_proxies.emplace_back();
    }
    Proxy& p = m_proxies[slot];
    p = Proxy{};
    p.collider = &collider;
    p.ref = Ref<Collider>(&collider);
    p.role = collider.m_role;
    p.layer = collider.layer();
    p.trigger = collider.m_isTrigger;
    p.hasBody = HasBody(collider.gameObject());
    p.shape = collider.ComputeShape();
    p.bounds = FiledBounds(p.shape);
    collider.HearNextChange();
    p.order = collider.InstanceId();
    m_slotOf[p.order] = slot;
    m_hash.Insert(slot, p.bounds, TagOf(p), Settled(p));
    if (p.trigger) m_triggers.push_back(slot);
    collider.m_world = this;
    collider.m_slot = slot;
    ++m_count;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.m_world != this) return;
    const uint32_t slot = collider.m_slot;
    Proxy& p = m_proxies[slot];
    m_hash.Remove(slot);
    m_slotOf.erase(p.order);
    if (p.trigger) m_triggers.erase(std::find(m_triggers.begin(), m_triggers.end(), slot));
    p = Proxy{};
    m_free.push_back(slot);
    --m_count;
    collider.m_world = nullptr;
    DropContacts(collider.InstanceId());
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider.m_world != this) return;
    Proxy& p = m_proxies[collider.m_slot];
    if (p.dirty) return;
    p.dirty = true;
    m_dirty.push_back(collider.m_slot);
}

void PhysicsWorld::LayerChanged(Collider& collider) {
    if (collider.m_world != this) return;
    Proxy& p = m_proxies[collider.m_slot];
    p.layer = collider.layer();
    m_hash.Update(collider.m_slot, p.bounds, TagOf(p));
}

void PhysicsWorld::SyncTransforms() {
    for (uint32_t slot : m_dirty) {
        Proxy& p = m_proxies[slot];
        if (!p.dirty || !p.collider) continue;
        p.dirty = false;
        p.collider->HearNextChange();
        if (p.role == ColliderRole::Controller) {
            // Mostly just moved or turned since: no call through the collider's table, and only
            // the part of the shape the change reaches is worked out again.
            p.shape = static_cast<const CharacterController*>(p.collider)->FollowShape();
            p.bounds = FiledCapsuleBounds(p.shape);
        } else {
            p.shape = p.collider->ComputeShape();
            p.bounds = FiledBounds(p.shape);
        }
        m_hash.Update(slot, p.bounds, TagOf(p));
    }
    m_dirty.clear();
}

uint32_t PhysicsWorld::TagOf(const Proxy& p) {
    static_assert(kTagTriggerBit == kTagTrigger && kTagLayer == 31u, "Passes reads the tag this way");
    return (static_cast<uint32_t>(p.layer) & kTagLayer) | (p.trigger ? kTagTrigger : 0u) |
           (p.role == ColliderRole::Ground ? kTagGround : 0u) |
           (p.role == ColliderRole::Controller ? kTagController : 0u);
}

// Inline: called, the hit would come back through memory written and read in different pieces.
RaycastHit PhysicsWorld::MakeHit(const Proxy& p, Vector3 origin, Vector3 direction, bool sphere, float radius,
                                 const Shape::CastHit& h) const {
    RaycastHit hit;
    hit.collider = p.ref;
    hit.distance = h.distance;
    hit.normal = h.normal;
    if (sphere && h.distance == 0)
        hit.point = p.shape.ClosestPoint(origin);
    else
        hit.point = origin + direction * h.distance - h.normal * radius;
    return hit;
}

template <bool kAny, class Accept>
std::optional<std::pair<uint32_t, Shape::CastHit>> PhysicsWorld::FirstAlongRay(Vector3 origin, Vector3 direction,
                                                                               float maxDistance, uint64_t allowed,
                                                                               Accept&& accept) {
    std::optional<std::pair<uint32_t, Shape::CastHit>> best;
    float bestDistance = maxDistance;
    auto keep = [&](const SpatialHash::Entry& e, const Proxy& p, const std::optional<Shape::CastHit>& h) {
        if (h && (!best || h->distance < bestDistance ||
                  (h->distance == bestDistance && p.order < m_proxies[best->first].order))) {
            bestDistance = h->distance;
            best.emplace(e.id(), *h);
        }
    };
    auto cast = [&](const SpatialHash::Entry& e) {
        const Proxy& p = m_proxies[e.id()];
        // A ray from inside a round shape never hits it: the test the cast would make first,
        // here, where a caster's own capsule costs no call.
        if (p.shape.kind != ShapeKind::Box && p.shape.RoundContains(origin, 0.0)) return;
        keep(e, p, p.shape.RayCastFromOutside(origin, direction, bestDistance));
    };
    if (direction.x == 0 && direction.z == 0 && direction.y < 0) {
        // Straight down, as ground tests ask: one cell, and only bounds right below.
        const Bounds below{{origin.x, origin.y - maxDistance, origin.z}, {origin.x, origin.y, origin.z}};
        m_hash.ForEachInBox(below, allowed, [&](const SpatialHash::Entry& e) {
            const Bounds& b = e.bounds;
            if (origin.x >= b.min.x && origin.x <= b.max.x && origin.z >= b.min.z && origin.z <= b.max.z &&
                b.min.y <= origin.y && b.max.y >= origin.y - bestDistance && accept(e)) {
                const Proxy& p = m_proxies[e.id()];
                keep(e, p, p.shape.CastDown(origin, direction, bestDistance));
            }
            return !(kAny && best);
        });
        return best;
    }
    const RayBoundsTest quick(origin, direction, maxDistance);
    m_hash.ForEachAlongRay(origin, direction, maxDistance, quick.box(), allowed,
                           [&](const SpatialHash::Entry& e, float enter) {
                               if (best && (kAny || enter > bestDistance + kCellSlack)) return false;
                               if (accept(e) && quick.PassesNotClearOfBox(e, bestDistance)) cast(e);
                               return !(kAny && best);
                           });
    return best;
}

bool PhysicsWorld::PrepareCast(Vector3 origin, Vector3 direction, float maxDistance, float radius, Vector3& unit) {
    Sync();
    return Finite(origin) && UnitDirection(direction, unit) && maxDistance >= 0 && radius >= 0 && std::isfinite(radius);
}

template <class F>
void PhysicsWorld::ForEachSweptCandidate(Vector3 origin, Vector3 direction, float radius, float maxDistance, F&& f) {
    float minX, minZ, maxX, maxZ;
    SweptRect(origin, direction, radius, maxDistance, minX, minZ, maxX, maxZ);
    m_hash.ForEachInRect(minX, minZ, maxX, maxZ, [&](const SpatialHash::Entry& e) {
        f(e.tag, m_proxies[e.id()]);
        return true;
    });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    Vector3 d;
    if (!PrepareCast(origin, direction, maxDistance, 0, d)) return std::nullopt;
    const uint64_t allowed = Allowed(layerMask, triggers);
    auto h = FirstAlongRay(origin, d, maxDistance, allowed,
                           [allowed](const SpatialHash::Entry& e) { return Passes(e.tag, allowed); });
    if (!h) return std::nullopt;
    return MakeHit(m_proxies[h->first], origin, d, false, 0.0f, h->second);
}

bool PhysicsWorld::CheckRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                            QueryTriggerInteraction triggers) {
    Vector3 d;
    if (!PrepareCast(origin, direction, maxDistance, 0, d)) return false;
    const uint64_t allowed = Allowed(layerMask, triggers);
    return FirstAlongRay<true>(origin, d, maxDistance, allowed,
                               [allowed](const SpatialHash::Entry& e) { return Passes(e.tag, allowed); })
        .has_value();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 d;
    if (!PrepareCast(origin, direction, maxDistance, 0, d)) return hits;
    const RayBoundsTest quick(origin, d, maxDistance);
    const uint64_t allowed = Allowed(layerMask, triggers);
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    m_hash.ForEachAlongRay(origin, d, maxDistance, quick.box(), allowed, [&](const SpatialHash::Entry& e, float) {
        if (!Passes(e.tag, allowed) || !quick.PassesNotClearOfBox(e, maxDistance)) return true;
        const Proxy& p = m_proxies[e.id()];
        if (auto h = p.shape.Cast(origin, d, 0.0f, maxDistance, false))
            found.emplace_back(p.order, MakeHit(p, origin, d, false, 0.0f, *h));
        return true;
    });
    SortByDistance(found, hits);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   int32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 d;
    if (!PrepareCast(origin, direction, maxDistance, radius, d)) return std::nullopt;
    const Proxy* best = nullptr;
    Shape::CastHit bestHit{};
    float limit = maxDistance;
    const uint64_t allowed = Allowed(layerMask, triggers);
    ForEachSweptCandidate(origin, d, radius, maxDistance, [&](uint32_t tag, const Proxy& p) {
        if (!Passes(tag, allowed)) return;
        auto h = p.shape.Cast(origin, d, radius, limit, true);
        if (h && (!best || h->distance < limit || (h->distance == limit && p.order < best->order))) {
            limit = h->distance;
            best = &p;
            bestHit = *h;
        }
    });
    if (!best) return std::nullopt;
    return MakeHit(*best, origin, d, true, radius, bestHit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 d;
    if (!PrepareCast(origin, direction, maxDistance, radius, d)) return hits;
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    const uint64_t allowed = Allowed(layerMask, triggers);
    ForEachSweptCandidate(origin, d, radius, maxDistance, [&](uint32_t tag, const Proxy& p) {
        if (!Passes(tag, allowed)) return;
        if (auto h = p.shape.Cast(origin, d, radius, maxDistance, true))
            found.emplace_back(p.order, MakeHit(p, origin, d, true, radius, *h));
    });
    SortByDistance(found, hits);
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                                       QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> out;
    OverlapSphereNonAlloc(center, radius, out, layerMask, triggers);
    return out;
}

size_t PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::vector<Ref<Collider>>& results,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
    Sync();
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) {
        results.clear();
        return 0;
    }
    const Bounds b{center - Vector3{radius, radius, radius}, center + Vector3{radius, radius, radius}};
    const uint64_t allowed = Allowed(layerMask, triggers);
    m_overlaps.clear();
    m_hash.ForEachMeetingBox(b, allowed, [&](const SpatialHash::Entry& e) {
        if (!Passes(e.tag, allowed)) return true;
        const Proxy& p = m_proxies[e.id()];
        if (p.shape.OverlapsSphere(center, radius)) m_overlaps.push_back({p.order, e.id()});
        return true;
    });
    // In collider order, whatever the cells (each collider comes once); the lists are short.
    SortShortByKey(m_overlaps);
    const size_t count = m_overlaps.size();
    // Written over the list's old handles, left alone where it already holds the same one.
    for (size_t i = 0; i < count; ++i) {
        const Ref<Collider>& ref = m_proxies[m_overlaps[i].second].ref;
        if (i >= results.size())
            results.push_back(ref);
        else if (!SameHandle(results[i], ref))
            results[i] = ref;
    }
    results.erase(results.begin() + static_cast<std::ptrdiff_t>(count), results.end());
    return count;
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
    Sync();
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return false;
    const Bounds b{center - Vector3{radius, radius, radius}, center + Vector3{radius, radius, radius}};
    const uint64_t allowed = Allowed(layerMask, triggers);
    bool found = false;
    m_hash.ForEachMeetingBox(b, allowed, [&](const SpatialHash::Entry& e) {
        if (!Passes(e.tag, allowed)) return true;
        found = m_proxies[e.id()].shape.OverlapsSphere(center, radius);
        return !found;
    });
    return found;
}

void PhysicsWorld::SetHeight(Transform& t, float y) {
    Vector3 p = t.position();
    if (p.y == y) return;
    p.y = y;
    t.SetPosition(p);
}

void PhysicsWorld::PlaceAt(Transform& t, Vector3 world, float y) {
    // The height is compared with the world position the first placing would read back, and
    // the second placing starts from that.
    Vector3 placed = t.PositionSetTo(world);
    if (placed.y == y) {
        t.SetPosition(world);
        return;
    }
    placed.y = y;
    t.SetPosition(placed);
}

CollisionFlags PhysicsWorld::Move(CharacterController& controller, Vector3 motion, bool& grounded,
                                  const float* transformY) {
    Sync();
    if (controller.m_world != this) return CollisionFlags::None;
    const uint32_t self = controller.m_slot;
    const Shape start = m_proxies[self].shape;
    CollisionFlags flags = CollisionFlags::None;
    // Where the settling looks down from: at most a step above the foot after the vertical move.
    const float footOffset = start.halfSegment + start.radius;
    float centerY = start.center.y + motion.y;
    const float probeY = centerY - footOffset + controller.stepOffset();
    const Vector2 rest{motion.x, motion.z};

    GatherMoveCandidates(self, start, rest, probeY);
    Vector2 pos{start.center.x, start.center.z};
    if (SlideAlongObstacles(start, rest, pos)) flags |= CollisionFlags::Sides;
    float drop = kInfinity;
    grounded = FindSupport({pos.x, probeY, pos.y}, drop);
    if (grounded) {
        centerY = probeY - drop + footOffset;
        flags |= CollisionFlags::Below;
    }
    PlaceMoved(controller, {pos.x - start.center.x, centerY - start.center.y, pos.y - start.center.z}, transformY);
    return flags;
}

void PhysicsWorld::GatherMoveCandidates(uint32_t self, const Shape& start, Vector2 rest, float probeY) {
    // One look at the grid serves every slide and the settling: they all stay within the
    // motion's length of the start (a little more, for rounding). The height tests of both
    // are the same all along, so they sort the candidates here.
    const float bottom = start.center.y - start.halfSegment - start.radius;
    const float top = start.center.y + start.halfSegment + start.radius;
    const float reach = start.radius + kSkin;
    const float span = rest.Magnitude() * (1 + 1e-5f) + reach + 1e-4f;
    const int layer = m_proxies[self].layer;
    m_near.clear();
    m_supports.clear();
    // Neither list takes what starts above both the top and the probe.
    const float highest = std::isnan(top) || std::isnan(probeY) ? NAN : std::max(top, probeY);
    const Bounds area{{start.center.x - span, -INFINITY, start.center.z - span},
                      {start.center.x + span, highest, start.center.z + span}};
    m_hash.ForEachInBox(area, [&](const SpatialHash::Entry& e) {
        if (TagTrigger(e.tag) || e.id() == self || !m_layers.Collides(layer, TagLayer(e.tag))) return true;
        const Bounds& b = e.bounds;
        if (!TagGround(e.tag) && !(b.min.y > top) && !(b.max.y < bottom)) m_near.push_back(&e);
        if (!TagController(e.tag) && !(b.min.y > probeY)) m_supports.push_back(&e);
        return true;
    });
}

bool PhysicsWorld::SlideAlongObstacles(const Shape& start, Vector2 rest, Vector2& pos) const {
    const float reach = start.radius + kSkin;
    bool held = false;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = rest.Magnitude();
        if (length < 1e-6f) break;
        // Nothing near to slide along: the whole motion, without setting the slide up.
        if (m_near.empty()) {
            pos += rest;
            break;
        }
        const Vector2 u = rest / length;
        Shape moving = start;
        moving.center.x = pos.x;
        moving.center.z = pos.y;
        const float minX = std::min(pos.x, pos.x + rest.x) - reach, maxX = std::max(pos.x, pos.x + rest.x) + reach;
        const float minZ = std::min(pos.y, pos.y + rest.y) - reach, maxZ = std::max(pos.y, pos.y + rest.y) + reach;
        float best = length;
        Vector2 normal;
        const Proxy* hit = nullptr;
        for (const SpatialHash::Entry* near : m_near) {
            const Bounds& b = near->bounds;
            if (b.min.x > maxX || b.max.x < minX || b.min.z > maxZ || b.max.z < minZ) continue;
            const Proxy& p = m_proxies[near->id()];
            auto h = p.shape.SweepCapsule(moving, u, best, kSkin);
            if (h && (h->distance < best || (h->distance == best && (!hit || p.order < hit->order)))) {
                best = h->distance;
                normal = h->normal;
                hit = &p;
            }
        }
        if (!hit) {
            pos += rest;
            break;
        }
        held = true;
        pos += u * best;
        rest = u * (length - best);
        const float into = Vector2::Dot(rest, normal);
        if (into < 0) rest -= normal * into;
    }
    return held;
}

bool PhysicsWorld::FindSupport(Vector3 probe, float& drop) const {
    // The highest support below the axis, from the probe down.
    const Proxy* support = nullptr;
    for (const SpatialHash::Entry* candidate : m_supports) {
        const Bounds& b = candidate->bounds;
        if (probe.x < b.min.x || probe.x > b.max.x || probe.z < b.min.z || probe.z > b.max.z ||
            b.max.y < probe.y - drop)
            continue;
        const Proxy& p = m_proxies[candidate->id()];
        const auto h = p.shape.DropDistance(probe, drop);
        if (h && (!support || *h < drop || (*h == drop && p.order < support->order))) {
            drop = *h;
            support = &p;
        }
    }
    return support != nullptr;
}

void PhysicsWorld::PlaceMoved(CharacterController& controller, Vector3 displacement, const float* transformY) {
    const uint32_t self = controller.m_slot;
    Transform* t = controller.transform();
    // Its own shape is known: it is refiled below rather than queued for the next query (the
    // world was in step when the move began, so nothing of it is queued yet), and the note the
    // placing would send it is taken as heard.
    m_proxies[self].dirty = true;
    controller.SkipNextChange();
    if (transformY)
        PlaceAt(*t, t->position() + displacement, *transformY);
    else
        t->SetPosition(t->position() + displacement);
    // Only the position changed since the shape was last worked out.
    Proxy& moved = m_proxies[self];
    if (moved.collider != &controller) return;
    moved.dirty = false;
    controller.HearNextChange();
    const Vector3 local = t->localPosition() + controller.m_placedCenter;
    const Transform* parent = t->parent();
    moved.shape.center = parent ? parent->TransformPoint(local) : local;
    moved.bounds = FiledCapsuleBounds(moved.shape);
    m_hash.Update(self, moved.bounds, TagOf(moved));
}

void PhysicsWorld::Turn(CharacterController& controller, Quaternion rotation) {
    Transform* t = controller.transform();
    const uint32_t self = controller.m_slot;
    // In step with its transform before the turn: then only the turn can change its shape.
    const bool wasFiled = controller.m_world == this && !m_proxies[self].dirty && controller.m_sized;
    // The turn's note to the controller is settled here: most turns keep its filing, and the
    // mark the note would make is then left out rather than made and cleared.
    if (wasFiled) controller.SkipNextChange();
    t->SetRotation(rotation);
    if (!wasFiled) return;
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Quaternion local = t->localRotation();
    const Vector3 scale = t->localScale();
    // A turn to the rotation it was placed with gives the placed middle again.
    if (m_hash.FilingOf(self) != SpatialHash::Filing::Single || !same(scale, controller.m_placedScale) ||
        (!same(local, controller.m_placedRotation) &&
         !same(local * Vector3::Scale(scale, controller.m_center), controller.m_placedCenter))) {
        MarkDirty(controller);
        return;
    }
    // What the refile would keep of the turn; its shape and filing would come out as they are.
    controller.m_placedRotation = local;
    controller.HearNextChange();
}

bool PhysicsWorld::HasBody(const GameObject* object) const {
    for (const auto& c : object->components())
        if (const Rigidbody* body = CachedCast<Rigidbody>(*c); body && body->m_world == this) return true;
    return false;
}

void PhysicsWorld::RefreshBodies(GameObject& object) {
    const bool has = HasBody(&object);
    for (const auto& c : object.components())
        if (Collider* collider = CachedCast<Collider>(*c); collider && collider->m_world == this) {
            Proxy& p = m_proxies[collider->m_slot];
            if (p.hasBody == has) continue;
            p.hasBody = has;
            // Settled no more, or from now on.
            m_hash.Insert(collider->m_slot, p.bounds, TagOf(p), Settled(p));
        }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.m_world) return;
    m_bodies.push_back(&body);
    body.m_world = this;
    RefreshBodies(*body.gameObject());
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.m_world != this) return;
    m_bodies.erase(std::find(m_bodies.begin(), m_bodies.end(), &body));
    body.m_world = nullptr;
    RefreshBodies(*body.gameObject());
}

void PhysicsWorld::Integrate(float deltaTime) {
    for (Rigidbody* b : m_bodies) {
        Transform* t = b->transform();
        if (b->m_target) {
            t->SetPosition(*b->m_target);
            b->m_target.reset();
            continue;
        }
        if (b->m_isKinematic) continue;
        if (b->m_useGravity) b->m_velocity += m_gravity * deltaTime;
        if (b->m_velocity != Vector3::Zero()) t->SetPosition(t->position() + b->m_velocity * deltaTime);
    }
}

void PhysicsWorld::DropContacts(uint64_t instanceId) {
    std::erase_if(m_contacts, [&](const Contact& c) { return c.first == instanceId || c.second == instanceId; });
}

void PhysicsWorld::FindContacts() {
    Sync();
    m_found.clear();
    for (uint32_t ti : m_triggers) {
        const Proxy& t = m_proxies[ti];
        const int tl = t.layer;
        const GameObject* tObject = t.collider->gameObject();
        const bool tMoving = t.hasBody || t.role == ColliderRole::Controller;
        m_hash.ForEachMeetingBox(t.bounds, ~uint64_t{0}, [&](const SpatialHash::Entry& e) {
            // What the filed entry says first, then its record, its shape, and its object last.
            const uint32_t id = e.id();
            if (id == ti) return true;
            if (TagTrigger(e.tag) && id < ti) return true; // that pair is found from the other trigger
            if (!m_layers.Collides(tl, TagLayer(e.tag))) return true;
            const Proxy& c = m_proxies[id];
            if (!tMoving && !c.hasBody && !TagController(e.tag)) return true;
            if (!Shape::Overlap(t.shape, c.shape)) return true;
            if (c.collider->gameObject() == tObject) return true;
            const uint64_t a = t.order, b = c.order;
            m_found.push_back({std::min(a, b), std::max(a, b), a < b});
            return true;
        });
    }
    std::sort(m_found.begin(), m_found.end());

    // Taken out while handlers run, so that nothing they do can reach them.
    std::vector<Contact> exits = std::move(m_exits), enters = std::move(m_enters);
    exits.clear();
    enters.clear();
    auto old = m_contacts.begin(), now = m_found.begin();
    while (old != m_contacts.end() || now != m_found.end()) {
        if (now == m_found.end() || (old != m_contacts.end() && *old < *now))
            exits.push_back(*old++);
        else if (old == m_contacts.end() || *now < *old)
            enters.push_back(*now++);
        else {
            ++old;
            ++now;
        }
    }
    m_contacts.swap(m_found);

    auto deliver = [this](const Contact& c, bool enter) {
        Collider* trigger = Live(c.triggerId());
        Collider* other = Live(c.otherId());
        if (!trigger || !other) return;
        Notify(*trigger, *other, enter);
        trigger = Live(c.triggerId());
        other = Live(c.otherId());
        if (!trigger || !other) return;
        Notify(*other, *trigger, enter);
    };
    for (const Contact& c : exits) deliver(c, false);
    for (const Contact& c : enters) deliver(c, true);
    m_exits = std::move(exits);
    m_enters = std::move(enters);
}

void PhysicsWorld::Step(float deltaTime) {
    Sync();
    Integrate(deltaTime);
    FindContacts();
}

} // namespace engine
