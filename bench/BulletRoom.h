/*
 * Holds a Bullet collision world that is only queried, never simulated: the code moves each object
 * itself and then refreshes its broadphase box. The constructor adds ground, boxes, characters and
 * shots, and Step then advances everything by one fixed time step and adds to the counts.
 * Characters move one after another, so a later one meets the earlier ones where they now stand.
 * Shots move after them, and trigger enters are counted last, by comparing this step's touching
 * pairs with those kept from the step before.
 */
#pragma once
// The physics room in Bullet's collision world, as a kinematic game would use it: each character
// slides by convexSweepTest (up to four sweeps, the rest of the motion along what it met),
// settles on the ground by rayTest, looks around itself by contactTest and ahead by rayTest;
// the shots' trigger enters come from a contactTest of each shot.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "PhysicsRoomLayout.h"

class BulletRoom {
public:
    // The layout is kept by reference and must outlive the room. Bullet's capsule height leaves
    // out the two round caps, hence the height less two radii.
    explicit BulletRoom(const PhysicsRoomLayout& layout)
        : m_layout(layout),
          m_dispatcher(&m_config),
          m_world(&m_dispatcher, &m_broadphase, &m_config),
          m_capsule(PhysicsRoomLayout::kRadius, PhysicsRoomLayout::kHeight - 2 * PhysicsRoomLayout::kRadius),
          m_look(PhysicsRoomLayout::kLookRadius),
          m_shotShape(PhysicsRoomLayout::kShotRadius) {
        // Bullet boxes take half extents, so with its centre at -0.5 the ground's top lies at y =
        // 0.
        m_groundShape = std::make_unique<btBoxShape>(btVector3(layout.side + 10, 0.5f, layout.side + 10));
        Add(*m_groundShape, btVector3(0, -0.5f, 0), 0, kGround, kAll);
        auto box = [&](const PhysicsRoomLayout::Box& b) {
            m_boxShapes.push_back(std::make_unique<btBoxShape>(btVector3(b.sx * 0.5f, b.sy * 0.5f, b.sz * 0.5f)));
            Add(*m_boxShapes.back(), btVector3(b.x, b.y, b.z), b.yawDegrees, kObstacle, kAll);
        };
        for (const auto& w : layout.walls) box(w);
        for (const auto& p : layout.pillars) box(p);
        for (const auto& c : layout.characters) {
            // A character's origin sits 1 above its foot; Step and Slide rely on the same offset.
            m_characters.push_back(
                {&Add(m_capsule, btVector3(c.x, c.y + 1, c.z), 0, kCharacter, kAll), {c.vx, 0, c.vz}});
        }
        for (const auto& s : layout.shots)
            m_shots.push_back({&Add(m_shotShape, btVector3(s.x, s.y, s.z), 0, kShot, kAll), {s.vx, 0, s.vz}});
        m_lookObject.setCollisionShape(&m_look);
    }
    BulletRoom(const BulletRoom&) = delete;
    BulletRoom& operator=(const BulletRoom&) = delete;
    ~BulletRoom() {
        // Members are destroyed in reverse order, so the objects would go before the world that
        // still lists them. Removing them first keeps the world's destructor from reaching freed
        // objects.
        for (auto& o : m_objects) m_world.removeCollisionObject(o.get());
    }

    void Step(PhysicsRoomCounts& counts) {
        const float dt = PhysicsRoomLayout::kStep;
        for (Mover& c : m_characters) {
            const bool held = Slide(*c.object, c.velocity * dt);
            const btVector3 p = c.object->getWorldTransform().getOrigin();
            const btVector3 foot = p - btVector3(0, 1, 0);
            // A quarter turn in the plane: (3, 0, 0) becomes (0, 0, 3). The speed is unchanged,
            // and Sees below already looks along the new direction.
            if (held || m_layout.Outside(foot.x(), foot.z()))
                c.velocity = btVector3(-c.velocity.z(), 0, c.velocity.x());
            counts.heldBack += held;
            counts.overlaps += Around(foot + btVector3(0, 1, 0), *c.object);
            counts.sighted += Sees(foot + btVector3(0, 1, 0), c.velocity, *c.object);
        }
        // The shots come back in from the other side in their own update, then the step moves them.
        for (Mover& s : m_shots) {
            btVector3 p = s.object->getWorldTransform().getOrigin();
            // Mirrored through the centre and pulled in by a tenth: a shot found outside at x =
            // 10, z = -4 returns at x = -9, z = 3.6.
            if (m_layout.Outside(p.x(), p.z())) p = btVector3(-p.x() * 0.9f, 1, -p.z() * 0.9f);
            s.object->getWorldTransform().setOrigin(p + s.velocity * dt);
            // Setting the transform leaves the broadphase box where it was; without this the
            // queries would look for the shot at its old place.
            m_world.updateSingleAabb(s.object);
        }
        counts.enters += TriggerEnters();
    }

private:
    enum Group : int { kGround = 1, kObstacle = 2, kCharacter = 4, kShot = 8, kAll = 15 };
    struct Mover {
        btCollisionObject* object;
        btVector3 velocity;
    };

    // The shape is shared, not owned, and must outlive the object. The returned reference stays
    // valid as m_objects grows, because each object has its own allocation.
    btCollisionObject& Add(btCollisionShape& shape, btVector3 at, float yawDegrees, int group, int mask) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        btTransform t;
        t.setIdentity();
        t.setOrigin(at);
        t.setRotation(btQuaternion(btVector3(0, 1, 0), yawDegrees * 3.14159265f / 180.0f));
        o->setWorldTransform(t);
        if (group == kShot) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Adding computes the broadphase box from the shape and transform, so both are set before.
        m_world.addCollisionObject(o.get(), group, mask);
        m_objects.push_back(std::move(o));
        return *m_objects.back();
    }

    // The nearest sweep hit but on the mover itself.
    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self;
        SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* me)
            : ClosestConvexResultCallback(from, to), self(me) {
            m_collisionFilterGroup = kCharacter;
            // Shots are left out, so they never hold a character back.
            m_collisionFilterMask = kObstacle | kCharacter;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Without the self test the sweep would start inside the mover's own capsule and
            // report that.
            return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
        }
    };
    struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
        const btCollisionObject* self;
        RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* me, int mask)
            : ClosestRayResultCallback(from, to), self(me) {
            m_collisionFilterMask = mask;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
        }
    };
    // Each object met once, whatever its contact points.
    struct ContactCallback : btCollisionWorld::ContactResultCallback {
        std::vector<const btCollisionObject*>* met;
        const btCollisionObject* query;
        ContactCallback(std::vector<const btCollisionObject*>& out, const btCollisionObject* q, int mask)
            : met(&out), query(q) {
            m_collisionFilterMask = mask;
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // The queried object can arrive on either side, so the other one is picked by
            // comparison.
            const btCollisionObject* other =
                a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
            if (std::find(met->begin(), met->end(), other) == met->end()) met->push_back(other);
            return 0;
        }
    };

    // Moves the character and returns whether any sweep hit something. Motion left after the
    // fourth hit is dropped.
    bool Slide(btCollisionObject& mover, btVector3 motion) {
        constexpr float kSkin = 1e-3f;
        btTransform from = mover.getWorldTransform();
        btVector3 pos = from.getOrigin();
        bool held = false;
        for (int i = 0; i < 4; ++i) {
            const float length = motion.length();
            if (length < 1e-6f) break;
            btTransform a = from, b = from;
            a.setOrigin(pos);
            b.setOrigin(pos + motion);
            SweepCallback hit(pos, pos + motion, &mover);
            m_world.convexSweepTest(&m_capsule, a, b, hit);
            if (!hit.hasHit()) {
                pos += motion;
                break;
            }
            held = true;
            const btVector3 dir = motion / length;
            // Stops a skin short of the hit: length 0.05 at fraction 0.5 moves 0.024 and leaves
            // 0.026. The clamp keeps a hit nearer than the skin from pushing the character
            // backwards.
            const float moved = std::max(0.0f, hit.m_closestHitFraction * length - kSkin);
            pos += dir * moved;
            motion = dir * (length - moved);
            btVector3 normal = hit.m_hitNormalWorld;
            // Flattened so that a sloped contact can't turn the motion up or down; a purely
            // vertical normal has no direction left and is skipped.
            normal.setY(0);
            if (normal.length2() > 1e-12f) {
                normal.normalize();
                const float into = motion.dot(normal);
                // Takes out only the part going into the surface: motion (0.03, 0, 0.04) against
                // normal (0, 0, -1) gives -0.04 and leaves (0.03, 0, 0).
                if (into < 0) motion -= normal * into;
            }
        }
        // Settle on what lies below, from at most a step above the foot.
        const btVector3 probe = pos - btVector3(0, 1 - PhysicsRoomLayout::kStepOffset, 0);
        RayCallback ground(probe, probe - btVector3(0, 2, 0), &mover, kGround | kObstacle);
        m_world.rayTest(ground.m_rayFromWorld, ground.m_rayToWorld, ground);
        // With nothing within the ray's 2 units the height stays as it was.
        if (ground.hasHit()) pos.setY(ground.m_hitPointWorld.y() + 1);
        from.setOrigin(pos);
        mover.setWorldTransform(from);
        m_world.updateSingleAabb(&mover);
        return held;
    }

    // The looking sphere is not in the world, so other queries never meet it. The character at the
    // centre is not excluded and counts too.
    long Around(btVector3 center, const btCollisionObject&) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(center);
        m_lookObject.setWorldTransform(t);
        m_met.clear();
        ContactCallback cb(m_met, &m_lookObject, kCharacter);
        m_world.contactTest(&m_lookObject, cb);
        return static_cast<long>(m_met.size());
    }

    bool Sees(btVector3 from, btVector3 velocity, const btCollisionObject& self) {
        const btVector3 to = from + velocity.normalized() * PhysicsRoomLayout::kSightDistance;
        RayCallback ray(from, to, &self, kCharacter | kObstacle);
        m_world.rayTest(from, to, ray);
        return ray.hasHit();
    }

    long TriggerEnters() {
        m_pairs.clear();
        for (Mover& s : m_shots) {
            m_met.clear();
            ContactCallback cb(m_met, s.object, kAll & ~kGround);
            m_world.contactTest(s.object, cb);
            // Ordering each pair by address gives two shots that find each other the same entry
            // twice, which unique then reduces to one.
            for (const btCollisionObject* o : m_met)
                m_pairs.emplace_back(std::min<const void*>(s.object, o), std::max<const void*>(s.object, o));
        }
        std::sort(m_pairs.begin(), m_pairs.end());
        m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end()), m_pairs.end());
        // A pair of shots tells both.
        long enters = 0;
        // Only pairs absent from the last step count: a lasting touch adds nothing, while one that
        // ended and began again counts anew.
        for (const auto& pair : m_pairs)
            if (!std::binary_search(m_contacts.begin(), m_contacts.end(), pair))
                enters += IsShot(pair.first) && IsShot(pair.second) ? 2 : 1;
        // The kept pairs are already sorted, as the next step's binary search needs.
        m_contacts.swap(m_pairs);
        return enters;
    }
    bool IsShot(const void* o) const {
        // All shots share this one shape, so its address identifies them.
        return static_cast<const btCollisionObject*>(o)->getCollisionShape() == &m_shotShape;
    }

    const PhysicsRoomLayout& m_layout;
    // The configuration, dispatcher and broadphase are declared before the world because it is
    // constructed from them and must be destroyed before them.
    btDefaultCollisionConfiguration m_config;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btCollisionWorld m_world;
    btCapsuleShape m_capsule;
    btSphereShape m_look, m_shotShape;
    std::unique_ptr<btBoxShape> m_groundShape;
    std::vector<std::unique_ptr<btBoxShape>> m_boxShapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
    btCollisionObject m_lookObject;
    std::vector<Mover> m_characters, m_shots;
    std::vector<const btCollisionObject*> m_met;
    std::vector<std::pair<const void*, const void*>> m_pairs, m_contacts;
};
