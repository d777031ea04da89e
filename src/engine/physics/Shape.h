#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

// A collider's shape in world space, with the exact tests between shapes. Capsules stand
// upright; boxes turn about the vertical only, so both keep their height range in every frame
// that turns about the vertical, which keeps every test exact. A box may have a zero height (a
// ground region) and infinite width and depth (a ground plane).
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    float radius = 0;      // sphere, capsule
    float halfSegment = 0; // capsule: half the vertical distance between its two sphere centres
    Vector3 halfExtents;   // box, along its own axes
    float axisX = 1;       // box: its own x axis on the ground plane is (axisX, 0, axisZ);
    float axisZ = 0;       // its own z axis is (-axisZ, 0, axisX)

    static Shape Sphere(Vector3 center, float radius);
    static Shape Capsule(Vector3 center, float radius, float halfSegment);
    // A box whose own z axis points along the ground-plane direction (forwardX, forwardZ).
    static Shape Box(Vector3 center, Vector3 halfExtents, float forwardX = 0, float forwardZ = 1);

    struct CastHit {
        float distance;
        Vector3 normal; // of the grown shape at the entry point, pointing back at the ray
    };
    struct SweepHit {
        float distance;
        Vector2 normal; // on the ground plane (x, z), from this shape toward the capsule
    };

    Bounds GetBounds() const {
        Vector3 e;
        switch (kind) {
        case ShapeKind::Sphere: e = {radius, radius, radius}; break;
        case ShapeKind::Capsule: e = {radius, halfSegment + radius, radius}; break;
        case ShapeKind::Box:
            e = {MulAbs(halfExtents.x, axisX) + MulAbs(halfExtents.z, axisZ), halfExtents.y,
                 MulAbs(halfExtents.x, axisZ) + MulAbs(halfExtents.z, axisX)};
            break;
        }
        return {center - e, center + e};
    }
    // h * |a| that stays 0 for an infinite h along an axis the box does not extend on.
    static float MulAbs(float h, float a) { return a == 0.0f ? 0.0f : h * std::fabs(a); }
    bool Contains(Vector3 p) const;
    // The nearest point of the shape (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;
    // Where a ray (unit direction) enters this shape grown by `grow` (the sweep of a sphere of
    // that radius), within maxDistance. A ray that starts inside gives distance 0 with the
    // reversed direction as normal when startInsideHits is set, and nothing otherwise.
    std::optional<CastHit> Cast(Vector3 origin, Vector3 direction, float grow, float maxDistance,
                                bool startInsideHits) const;
    // Cast(origin, direction, 0, maxDistance, false) for a box, or for a sphere or capsule that
    // does not hold the origin (RoundContains(origin, 0) is false), as rays ask once they know.
    std::optional<CastHit> RayCastFromOutside(Vector3 origin, Vector3 direction, float maxDistance) const;
    // Whether p lies in this sphere or capsule grown by grow, as casts test where they start.
    bool RoundContains(Vector3 p, double grow) const {
        const double r = static_cast<double>(radius) + grow;
        const double cy = center.y, hs = halfSegment;
        const double dx = static_cast<double>(p.x) - center.x, dz = static_cast<double>(p.z) - center.z;
        const double dy = static_cast<double>(p.y) - std::clamp(static_cast<double>(p.y), cy - hs, cy + hs);
        return dx * dx + dy * dy + dz * dz <= r * r;
    }
    // Cast(origin, down, 0, maxDistance, false) for a straight-down unit direction, worked out
    // in place for boxes: grounds and what characters stand on, asked about by every ground test.
    std::optional<CastHit> CastDown(Vector3 origin, Vector3 down, float maxDistance) const {
        if (kind != ShapeKind::Box) return Cast(origin, down, 0.0f, maxDistance, false);
        if (!(maxDistance >= 0)) return std::nullopt;
        return BoxCastDown(origin, down, maxDistance, false);
    }
    // The same, its distance only.
    std::optional<float> DropDistance(Vector3 origin, float maxDistance) const {
        const auto h = CastDown(origin, Vector3::Down(), maxDistance);
        return h ? std::optional<float>(h->distance) : std::nullopt;
    }
    // Whether the two shapes touch or overlap.
    static bool Overlap(const Shape& a, const Shape& b);
    // The same for a sphere and this shape.
    bool OverlapsSphere(Vector3 c, float r) const {
        switch (kind) {
        case ShapeKind::Sphere: {
            const float reach = r + radius;
            return (c - center).SqrMagnitude() <= reach * reach;
        }
        case ShapeKind::Capsule: {
            const float reach = r + radius;
            const Vector3 core{center.x, std::clamp(c.y, SegmentBottom(), SegmentTop()), center.z};
            return (c - core).SqrMagnitude() <= reach * reach;
        }
        case ShapeKind::Box: break;
        }
        return (c - ClosestPoint(c)).SqrMagnitude() <= r * r;
    }
    // Where an upright capsule moving along the ground-plane unit direction (x, z) first comes
    // within `skin` less than touching this shape, within maxDistance. A capsule already that
    // close hits at 0 only while it moves further in; one moving out or along passes.
    std::optional<SweepHit> SweepCapsule(const Shape& capsule, Vector2 direction, float maxDistance, float skin) const;
    // How far the capsule's axis keeps from this shape's footprint on the ground plane while it
    // slides: their reach at their height gap, and the skin; none when the heights keep them
    // apart.
    std::optional<double> SlideReach(const Shape& capsule, float skin) const;

    // A box's part of Cast for a straight-down unit direction without growing.
    std::optional<CastHit> BoxCastDown(Vector3 origin, Vector3 down, float maxDistance, bool startInsideHits) const {
        const Vector3 l = ToLocal(origin);
        if (std::fabs(l.x) > halfExtents.x || std::fabs(l.z) > halfExtents.z) return std::nullopt;
        const double oy = l.y, hy = halfExtents.y;
        if (oy < -hy) return std::nullopt;
        if (oy - hy < 0) return startInsideHits ? std::optional<CastHit>(CastHit{0.0f, -down}) : std::nullopt;
        const double t = oy - hy;
        if (t > maxDistance) return std::nullopt;
        return CastHit{static_cast<float>(t), ToWorldDirection({0, 1, 0})};
    }
    template <bool kFromOutside>
    std::optional<CastHit> CastFrom(Vector3 origin, Vector3 direction, float grow, float maxDistance,
                                    bool startInsideHits) const;
    // Box helpers: a world point or direction in the box's own frame and back.
    Vector3 ToLocal(Vector3 world) const {
        const Vector3 d = world - center;
        return {d.x * axisX + d.z * axisZ, d.y, -d.x * axisZ + d.z * axisX};
    }
    Vector3 ToWorldDirection(Vector3 l) const { return {l.x * axisX - l.z * axisZ, l.y, l.x * axisZ + l.z * axisX}; }
    // Capsule helpers: the height range of its segment.
    float SegmentBottom() const { return center.y - halfSegment; }
    float SegmentTop() const { return center.y + halfSegment; }
};

} // namespace engine
