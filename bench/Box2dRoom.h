#pragma once
// The physics room in Box2D, on the ground plane (Box2D's y is our z): the characters are
// circles, the walls and pillars boxes, in Box2D's own broad phase (b2DynamicTree, what
// b2World::QueryAABB and RayCast walk). Each character slides by b2ShapeCast against what a
// QueryAABB of its motion finds (up to four casts, the rest of the motion along what it met),
// looks around itself by QueryAABB and b2TestOverlap and ahead by RayCast; the shots' trigger
// enters come from a QueryAABB and b2TestOverlap of each shot. There is no ground to settle on
// in the plane. b2ShapeCast stops two linear slops short of the shapes' summed radii and
// reports no hit for shapes that start within that: polygons carry those slops as their skin,
// so against circles the character casts a circle grown by them, and shapes it starts touching
// hold it back (by b2Distance) while it moves into them, as the other engines' slides do.
// Without that, characters that had met crept into each other and walked on through.
#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PhysicsRoomLayout.h"

class Box2dRoom {
public:
    explicit Box2dRoom(const PhysicsRoomLayout& layout) : m_layout(layout) {
        m_circle.m_radius = PhysicsRoomLayout::kRadius;
        m_castCircle.m_radius = PhysicsRoomLayout::kRadius + b2_polygonRadius;
        m_shotCircle.m_radius = PhysicsRoomLayout::kShotRadius;
        m_lookCircle.m_radius = PhysicsRoomLayout::kLookRadius;
        m_bodies.reserve(layout.walls.size() + layout.pillars.size() + layout.characters.size() + layout.shots.size());
        m_boxes.reserve(layout.walls.size() + layout.pillars.size());
        auto box = [&](const PhysicsRoomLayout::Box& b) {
            m_boxes.emplace_back();
            // Our yaw turns x toward -z; in the plane (x, z) that is the clockwise turn.
            m_boxes.back().SetAsBox(b.sx * 0.5f, b.sz * 0.5f, b2Vec2(0, 0), -b.yawDegrees * b2_pi / 180.0f);
            Add(m_boxes.back(), {b.x, b.z}, Kind::Obstacle, {0, 0});
        };
        for (const auto& w : layout.walls) box(w);
        for (const auto& p : layout.pillars) box(p);
        for (const auto& c : layout.characters)
            m_characters.push_back(Add(m_circle, {c.x, c.z}, Kind::Character, {c.vx, c.vz}));
        for (const auto& s : layout.shots) m_shots.push_back(Add(m_shotCircle, {s.x, s.z}, Kind::Shot, {s.vx, s.vz}));
    }

    void Step(PhysicsRoomCounts& counts) {
        const float dt = PhysicsRoomLayout::kStep;
        for (size_t i : m_characters) {
            Body& c = m_bodies[i];
            const bool held = Slide(i, dt * c.velocity);
            if (held || m_layout.Outside(c.at.p.x, c.at.p.y)) c.velocity = b2Vec2(-c.velocity.y, c.velocity.x);
            counts.heldBack += held;
            counts.overlaps += Around(c.at.p);
            counts.sighted += Sees(i);
        }
        for (size_t i : m_shots) {
            Body& s = m_bodies[i];
            b2Vec2 p = s.at.p;
            if (m_layout.Outside(p.x, p.y)) p = b2Vec2(-p.x * 0.9f, -p.y * 0.9f);
            MoveTo(i, p + dt * s.velocity);
        }
        counts.enters += TriggerEnters();
    }

private:
    enum class Kind { Obstacle, Character, Shot };
    struct Body {
        const b2Shape* shape;
        b2Transform at;
        Kind kind;
        b2Vec2 velocity;
        int32 proxy = -1;
    };

    size_t Add(const b2Shape& shape, b2Vec2 at, Kind kind, b2Vec2 velocity) {
        Body b{&shape, b2Transform(at, b2Rot(0)), kind, velocity};
        b2AABB box;
        shape.ComputeAABB(&box, b.at, 0);
        b.proxy = m_tree.CreateProxy(box, reinterpret_cast<void*>(m_bodies.size()));
        m_bodies.push_back(b);
        return m_bodies.size() - 1;
    }
    void MoveTo(size_t i, b2Vec2 p) {
        Body& b = m_bodies[i];
        const b2Vec2 displacement = p - b.at.p;
        b.at.p = p;
        b2AABB box;
        b.shape->ComputeAABB(&box, b.at, 0);
        m_tree.MoveProxy(b.proxy, box, displacement);
    }
    size_t BodyOf(int32 proxy) const { return reinterpret_cast<size_t>(m_tree.GetUserData(proxy)); }

    // The tree's query and ray walks call back into these.
    struct Gather {
        const Box2dRoom* room;
        std::vector<size_t>* out;
        bool QueryCallback(int32 proxy) {
            out->push_back(room->BodyOf(proxy));
            return true;
        }
    };
    void Query(const b2AABB& box) {
        m_found.clear();
        Gather g{this, &m_found};
        m_tree.Query(&g, box);
    }

    bool Slide(size_t self, b2Vec2 motion) {
        constexpr float kSkin = 1e-3f;
        Body& me = m_bodies[self];
        b2Vec2 pos = me.at.p;
        bool held = false;
        // One query serves every cast: they stay within the motion's length of the start.
        const float span = motion.Length() + PhysicsRoomLayout::kRadius + kSkin;
        Query({pos - b2Vec2(span, span), pos + b2Vec2(span, span)});
        m_near.clear();
        for (size_t j : m_found)
            if (j != self && m_bodies[j].kind != Kind::Shot) m_near.push_back(j);
        for (int i = 0; i < 4; ++i) {
            const float length = motion.Length();
            if (length < 1e-6f) break;
            float best = 1;
            b2Vec2 normal(0, 0);
            bool hit = false;
            for (size_t j : m_near) {
                const Body& other = m_bodies[j];
                float lambda = 0;
                b2Vec2 met;
                if (!Cast(other, pos, motion, lambda, met) || !(lambda < best)) continue;
                // From the point met toward the circle there: a circle that touches what it
                // moves away from is not held back by it.
                b2Vec2 away = pos + lambda * motion - met;
                if (b2Dot(away, motion) >= 0 || !(away.Normalize() > 0)) continue;
                best = lambda;
                normal = away;
                hit = true;
            }
            if (!hit) {
                pos += motion;
                break;
            }
            held = true;
            const b2Vec2 dir = (1.0f / length) * motion;
            const float moved = std::max(0.0f, best * length - kSkin);
            pos += moved * dir;
            motion = (length - moved) * dir;
            const float into = b2Dot(motion, normal);
            if (into < 0) motion -= into * normal;
        }
        MoveTo(self, pos);
        return held;
    }

    // Where along the motion the character first touches the other body, and the point met on
    // it; at 0 with the nearest point when it starts touching it.
    bool Cast(const Body& other, b2Vec2 pos, b2Vec2 motion, float& lambda, b2Vec2& met) const {
        const b2Shape* mover = other.shape->GetType() == b2Shape::e_circle ? &m_castCircle : &m_circle;
        b2ShapeCastInput input;
        input.proxyA.Set(other.shape, 0);
        input.proxyB.Set(mover, 0);
        input.transformA = other.at;
        input.transformB = b2Transform(pos, b2Rot(0));
        input.translationB = motion;
        b2ShapeCastOutput output;
        if (b2ShapeCast(&output, &input)) {
            lambda = output.lambda;
            met = output.point;
            return true;
        }
        if (output.iterations != 0) return false; // a miss, not a start within the cast's skin
        b2DistanceInput distance;
        distance.proxyA.Set(other.shape, 0);
        distance.proxyB.Set(&m_circle, 0);
        distance.transformA = other.at;
        distance.transformB = input.transformB;
        distance.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &distance);
        if (nearest.distance > 2 * b2_linearSlop) return false;
        lambda = 0;
        met = nearest.pointA;
        return true;
    }

    long Around(b2Vec2 center) {
        const float r = PhysicsRoomLayout::kLookRadius;
        Query({center - b2Vec2(r, r), center + b2Vec2(r, r)});
        const b2Transform look(center, b2Rot(0));
        long count = 0;
        for (size_t j : m_found) {
            const Body& other = m_bodies[j];
            if (other.kind == Kind::Character && b2TestOverlap(&m_lookCircle, 0, other.shape, 0, look, other.at))
                ++count;
        }
        return count;
    }

    struct Ray {
        const Box2dRoom* room;
        size_t self;
        bool hit = false;
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            const size_t j = room->BodyOf(proxy);
            const Body& other = room->m_bodies[j];
            if (j == self || other.kind == Kind::Shot) return input.maxFraction;
            b2RayCastOutput output;
            if (!other.shape->RayCast(&output, input, other.at, 0)) return input.maxFraction;
            hit = true;
            return output.fraction; // the nearest is all that is asked
        }
    };
    bool Sees(size_t self) {
        const Body& me = m_bodies[self];
        b2Vec2 dir = me.velocity;
        dir.Normalize();
        b2RayCastInput input{me.at.p, me.at.p + PhysicsRoomLayout::kSightDistance * dir, 1.0f};
        Ray ray{this, self};
        m_tree.RayCast(&ray, input);
        return ray.hit;
    }

    long TriggerEnters() {
        m_pairs.clear();
        for (size_t i : m_shots) {
            const Body& s = m_bodies[i];
            b2AABB box;
            s.shape->ComputeAABB(&box, s.at, 0);
            Query(box);
            for (size_t j : m_found)
                if (j != i && b2TestOverlap(s.shape, 0, m_bodies[j].shape, 0, s.at, m_bodies[j].at))
                    m_pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
        std::sort(m_pairs.begin(), m_pairs.end());
        m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end()), m_pairs.end());
        long enters = 0;
        for (const auto& pair : m_pairs)
            if (!std::binary_search(m_contacts.begin(), m_contacts.end(), pair))
                enters += m_bodies[pair.first].kind == Kind::Shot && m_bodies[pair.second].kind == Kind::Shot ? 2 : 1;
        m_contacts.swap(m_pairs);
        return enters;
    }

    const PhysicsRoomLayout& m_layout;
    b2DynamicTree m_tree;
    b2CircleShape m_circle, m_castCircle, m_shotCircle, m_lookCircle;
    std::vector<b2PolygonShape> m_boxes;
    std::vector<Body> m_bodies;
    std::vector<size_t> m_characters, m_shots, m_found, m_near;
    std::vector<std::pair<size_t, size_t>> m_pairs, m_contacts;
};
