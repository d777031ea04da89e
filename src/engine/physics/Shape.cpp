#include "engine/physics/Shape.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Capsules whose segments are within this of resting on each other (or on a box top) do not
// hold each other back on the ground plane, so that a body standing on a floor box can walk.
constexpr double kRestingTolerance = 1e-3;
// A capsule touching a shape may move along it: directions that turn into it by less than
// this (the cosine against its normal) count as along.
constexpr float kMovingInTolerance = 1e-4f;

// Ray arithmetic runs in double precision: a ray from far away at a small shape loses every
// digit of the answer in single precision.
struct V {
    double x = 0, y = 0, z = 0;
    V() = default;
    V(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit V(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    Vector3 F() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The distance between two closed ranges (0 when they overlap).
double IntervalGap(double a0, double a1, double b0, double b1) {
    return std::max(0.0, std::max(a0, b0) - std::min(a1, b1));
}

// Entry of a ray into a sphere, or 0 when it starts inside.
std::optional<double> RaySphere(V o, V d, V c, double r) {
    V m = o - c;
    double b = Dot(m, d);
    double cc = Dot(m, m) - r * r;
    if (cc > 0 && b > 0) return std::nullopt;
    V perp = m - d * b;
    double disc = r * r - Dot(perp, perp);
    if (disc < 0) return std::nullopt;
    double t = -b - std::sqrt(disc);
    return t < 0 ? 0.0 : t;
}

// Entry of a ray into the capsule around segment a-b.
std::optional<double> RayCapsule(V o, V d, V a, V b, double r) {
    double best = kInf;
    V ba = b - a;
    double baba = Dot(ba, ba);
    if (baba > 1e-18) {
        V oa = o - a;
        double bard = Dot(ba, d), baoa = Dot(ba, oa), rdoa = Dot(d, oa), oaoa = Dot(oa, oa);
        double A = baba - bard * bard;
        if (A > 1e-12 * baba) {
            double B = baba * rdoa - baoa * bard;
            double C = baba * oaoa - baoa * baoa - r * r * baba;
            double h = B * B - A * C;
            if (h >= 0) {
                double t = (-B - std::sqrt(h)) / A;
                double y = baoa + t * bard;
                if (t >= 0 && y >= 0 && y <= baba) best = t;
            }
        }
    }
    if (auto t = RaySphere(o, d, a, r)) best = std::min(best, *t);
    if (auto t = RaySphere(o, d, b, r)) best = std::min(best, *t);
    if (best == kInf) return std::nullopt;
    return best;
}

// Entry of a ray into the upright capsule around the segment from c - (0, hs, 0) to
// c + (0, hs, 0), for a ray that starts outside it. The ray meets the infinite upright
// cylinder in one interval; entering it beside the segment is entering the capsule, entering it
// above or below can only lead into that end's sphere.
std::optional<double> RayUprightCapsule(V o, V d, V c, double hs, double r) {
    const double ox = o.x - c.x, oz = o.z - c.z;
    const double a = d.x * d.x + d.z * d.z;
    double y;
    if (a > 1e-18) {
        const double b = ox * d.x + oz * d.z;
        const double cross = ox * d.z - oz * d.x;
        const double disc = r * r * a - cross * cross;
        if (disc < 0) return std::nullopt;
        const double t = (-b - std::sqrt(disc)) / a;
        y = o.y + t * d.y;
        if (y >= c.y - hs && y <= c.y + hs) {
            if (t >= 0) return t;
            return std::nullopt; // inside the cylinder beside the segment, so inside or past
        }
    } else {
        if (ox * ox + oz * oz > r * r) return std::nullopt;
        y = d.y < 0 ? kInf : -kInf;
    }
    const V cap(c.x, y > c.y ? c.y + hs : c.y - hs, c.z);
    return RaySphere(o, d, cap, r);
}

// Entry of a ray into an infinite cylinder along axis `axis` through the point p.
std::optional<double> RayCylinder(V o, V d, int axis, V p, double r) {
    int j = (axis + 1) % 3, k = (axis + 2) % 3;
    double ox = o[j] - p[j], oz = o[k] - p[k], dx = d[j], dz = d[k];
    double a = dx * dx + dz * dz;
    if (a < 1e-18) return std::nullopt;
    double b = ox * dx + oz * dz;
    double cross = ox * dz - oz * dx;
    double disc = r * r * a - cross * cross;
    if (disc < 0) return std::nullopt;
    double t = (-b - std::sqrt(disc)) / a;
    if (t < 0) {
        if (ox * ox + oz * oz <= r * r) return 0.0;
        return std::nullopt;
    }
    return t;
}

// Entry and exit of a ray through the box |x| <= h centred at the origin, and the axis of the
// face it enters through (-1 when it starts inside on every axis). Inline, an axis at a time
// on named parts: a call and a loop indexing the parts cost more than the arithmetic.
inline bool Slab(V o, V d, V h, double& tEnter, double& tExit, int& axis) {
    tEnter = -kInf;
    tExit = kInf;
    axis = -1;
    // False when the ray misses the box on this axis (or on those before it).
    auto side = [&](double oi, double di, double hi, int i) {
        if (std::fabs(di) < 1e-15) return !(std::fabs(oi) > hi);
        const double inv = 1.0 / di;
        double t1 = (-hi - oi) * inv, t2 = (hi - oi) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        tExit = std::min(tExit, t2);
        return !(tEnter > tExit);
    };
    return side(o.x, d.x, h.x, 0) && side(o.y, d.y, h.y, 1) && side(o.z, d.z, h.z, 2) && tExit >= 0;
}

V AxisNormal(int axis, V d) {
    // Each part picked in place rather than through an index: which axis it is varies.
    auto part = [axis](int i, double di) { return axis == i ? (di > 0 ? -1.0 : 1.0) : 0.0; };
    return {part(0, d.x), part(1, d.y), part(2, d.z)};
}

V ClampBox(V p, V h) { return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)}; }

V Normalize(V v, V fallback) {
    double m = std::sqrt(Dot(v, v));
    return m > 1e-12 ? v * (1.0 / m) : fallback;
}

} // namespace

Shape Shape::Sphere(Vector3 center, float radius) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(Vector3 center, float radius, float halfSegment) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.center = center;
    s.radius = radius;
    s.halfSegment = std::max(0.0f, halfSegment);
    return s;
}

Shape Shape::Box(Vector3 center, Vector3 halfExtents, float forwardX, float forwardZ) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.halfExtents = halfExtents;
    float m = std::sqrt(forwardX * forwardX + forwardZ * forwardZ);
    if (m > 1e-6f) {
        s.axisX = forwardZ / m;
        s.axisZ = -forwardX / m;
    }
    return s;
}

bool Shape::Contains(Vector3 p) const {
    switch (kind) {
    case ShapeKind::Sphere: return (p - center).SqrMagnitude() <= radius * radius;
    case ShapeKind::Capsule: {
        Vector3 core{center.x, std::clamp(p.y, SegmentBottom(), SegmentTop()), center.z};
        return (p - core).SqrMagnitude() <= radius * radius;
    }
    case ShapeKind::Box: {
        Vector3 l = ToLocal(p);
        return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y && std::fabs(l.z) <= halfExtents.z;
    }
    }
    return false;
}

Vector3 Shape::ClosestPoint(Vector3 p) const {
    switch (kind) {
    case ShapeKind::Sphere: {
        Vector3 d = p - center;
        float m = d.Magnitude();
        return m <= radius ? p : center + d * (radius / m);
    }
    case ShapeKind::Capsule: {
        Vector3 core{center.x, std::clamp(p.y, SegmentBottom(), SegmentTop()), center.z};
        Vector3 d = p - core;
        float m = d.Magnitude();
        return m <= radius ? p : core + d * (radius / m);
    }
    case ShapeKind::Box: {
        Vector3 l = ToLocal(p);
        Vector3 c{std::clamp(l.x, -halfExtents.x, halfExtents.x), std::clamp(l.y, -halfExtents.y, halfExtents.y),
                  std::clamp(l.z, -halfExtents.z, halfExtents.z)};
        if (c == l) return p;
        return center + ToWorldDirection(c);
    }
    }
    return p;
}

// Cast, or with kFromOutside its part for a plain ray from outside a round shape: the same
// arithmetic for both, the latter's tests known beforehand left out.
template <bool kFromOutside>
inline std::optional<Shape::CastHit> Shape::CastFrom(Vector3 origin, Vector3 direction, float grow, float maxDistance,
                                                     bool startInsideHits) const {
    if (!(maxDistance >= 0) || !(grow >= 0)) return std::nullopt;
    const V d(direction);
    const double g = grow;
    auto inside = [&]() -> std::optional<CastHit> {
        if (!startInsideHits) return std::nullopt;
        return CastHit{0.0f, -direction};
    };
    auto finish = [&](double t, V normal) -> std::optional<CastHit> {
        if (t > maxDistance) return std::nullopt;
        return CastHit{static_cast<float>(t), normal.F()};
    };

    switch (kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
        const V o(origin), c(center);
        const double r = static_cast<double>(radius) + g;
        if (kind == ShapeKind::Capsule) {
            // The ray's line passing the axis farther than the radius on the ground plane: it
            // neither starts inside nor enters (the first test of the entry below, made early).
            const double ox = o.x - c.x, oz = o.z - c.z;
            const double a = d.x * d.x + d.z * d.z;
            const double cross = ox * d.z - oz * d.x;
            if (a > 1e-18 && r * r * a - cross * cross < 0) return std::nullopt;
        }
        const V up(0, halfSegment, 0);
        auto core = [&](V p) { return V(c.x, std::clamp(p.y, c.y - up.y, c.y + up.y), c.z); };
        if (!kFromOutside && RoundContains(origin, g)) return inside();
        auto t = kind == ShapeKind::Sphere ? RaySphere(o, d, c, r) : RayUprightCapsule(o, d, c, up.y, r);
        if (!t) return std::nullopt;
        V q = o + d * *t;
        return finish(*t, Normalize(q - core(q), d * -1.0));
    }
    case ShapeKind::Box: {
        // Straight down, as ground tests ask: the same answer as the general case below.
        if (g == 0 && direction.x == 0 && direction.z == 0 && direction.y < 0)
            return BoxCastDown(origin, direction, maxDistance, startInsideHits);
        const V o(ToLocal(origin));
        const V ld(d.x * axisX + d.z * axisZ, d.y, -d.x * axisZ + d.z * axisX);
        const V h(halfExtents);
        auto toWorld = [&](V n) { return V(ToWorldDirection(n.F())); };
        double tEnter = 0, tExit = 0;
        int axis = -1;
        if (g == 0) {
            if (!Slab(o, ld, h, tEnter, tExit, axis)) return std::nullopt;
            if (tEnter < 0) return inside();
            return finish(tEnter, toWorld(AxisNormal(axis, ld)));
        }
        V oq = o - ClampBox(o, h);
        if (Dot(oq, oq) <= g * g) return inside();
        // The grown box lies inside the box grown by g on every side. Where the ray enters that
        // tells which part of the grown box it can meet first: a face (beside at most one face
        // range), the capsule around one edge, or one of the three edges at a corner.
        if (!Slab(o, ld, h + V(g, g, g), tEnter, tExit, axis) || tEnter > maxDistance) return std::nullopt;
        tEnter = std::max(0.0, tEnter);
        const V p = o + ld * tEnter;
        int side[3], outside = 0;
        for (int i = 0; i < 3; ++i) {
            side[i] = p[i] < -h[i] ? -1 : (p[i] > h[i] ? 1 : 0);
            outside += side[i] != 0;
        }
        double best = kInf;
        if (outside <= 1) {
            best = tEnter;
        } else {
            auto edge = [&](int i) {
                // The edge along axis i through the corner coordinates on the other axes.
                V a, b;
                for (int k = 0; k < 3; ++k) a[k] = b[k] = side[k] * h[k];
                a[i] = -h[i];
                b[i] = h[i];
                auto t = std::isinf(h[i]) ? RayCylinder(o, ld, i, a, g) : RayCapsule(o, ld, a, b, g);
                if (t) best = std::min(best, *t);
            };
            for (int i = 0; i < 3; ++i)
                if (outside == 3 || side[i] == 0) edge(i);
        }
        if (best == kInf) return std::nullopt;
        V q = o + ld * best;
        return finish(best, toWorld(Normalize(q - ClampBox(q, h), ld * -1.0)));
    }
    }
    return std::nullopt;
}

std::optional<Shape::CastHit> Shape::Cast(Vector3 origin, Vector3 direction, float grow, float maxDistance,
                                          bool startInsideHits) const {
    return CastFrom<false>(origin, direction, grow, maxDistance, startInsideHits);
}

std::optional<Shape::CastHit> Shape::RayCastFromOutside(Vector3 origin, Vector3 direction, float maxDistance) const {
    return CastFrom<true>(origin, direction, 0.0f, maxDistance, false);
}

bool Shape::Overlap(const Shape& first, const Shape& second) {
    const Shape& a = first.kind <= second.kind ? first : second;
    const Shape& b = first.kind <= second.kind ? second : first;
    switch (a.kind) {
    case ShapeKind::Sphere: return b.OverlapsSphere(a.center, a.radius);
    case ShapeKind::Capsule: {
        if (b.kind == ShapeKind::Capsule) {
            double r = static_cast<double>(a.radius) + b.radius;
            double dx = a.center.x - b.center.x, dz = a.center.z - b.center.z;
            double gap = IntervalGap(a.SegmentBottom(), a.SegmentTop(), b.SegmentBottom(), b.SegmentTop());
            return dx * dx + dz * dz + gap * gap <= r * r;
        }
        Vector3 l = b.ToLocal(a.center);
        double dx = std::max(0.0f, std::fabs(l.x) - b.halfExtents.x);
        double dz = std::max(0.0f, std::fabs(l.z) - b.halfExtents.z);
        double gap = IntervalGap(l.y - a.halfSegment, l.y + a.halfSegment, -b.halfExtents.y, b.halfExtents.y);
        return dx * dx + dz * dz + gap * gap <= static_cast<double>(a.radius) * a.radius;
    }
    case ShapeKind::Box: {
        if (IntervalGap(a.center.y - a.halfExtents.y, a.center.y + a.halfExtents.y, b.center.y - b.halfExtents.y,
                        b.center.y + b.halfExtents.y) > 0)
            return false;
        // Separating axes on the ground plane: the two own axes of each box.
        const float dx = b.center.x - a.center.x, dz = b.center.z - a.center.z;
        const float axes[4][2] = {{a.axisX, a.axisZ}, {-a.axisZ, a.axisX}, {b.axisX, b.axisZ}, {-b.axisZ, b.axisX}};
        auto reach = [](const Shape& s, float nx, float nz) {
            return Shape::MulAbs(s.halfExtents.x, s.axisX * nx + s.axisZ * nz) +
                   Shape::MulAbs(s.halfExtents.z, -s.axisZ * nx + s.axisX * nz);
        };
        for (const auto& n : axes) {
            float dist = std::fabs(dx * n[0] + dz * n[1]);
            if (dist > reach(a, n[0], n[1]) + reach(b, n[0], n[1])) return false;
        }
        return true;
    }
    }
    return false;
}

namespace {

// A capsule's slide against a shape, on the ground plane, in the shape's own frame there: the
// capsule's axis at p moving along d must keep g away from the rectangle |x| <= hx, |z| <= hz
// (a point for spheres and capsules).
struct SlideFrame {
    bool box = false;
    double axisX = 1, axisZ = 0; // the box's own x axis in the world
    double px = 0, pz = 0, dx = 0, dz = 0, hx = 0, hz = 0, g = 0;

    Vector2 ToWorld(double nx, double nz) const {
        if (!box) return Vector2{static_cast<float>(nx), static_cast<float>(nz)};
        return Vector2{static_cast<float>(nx * axisX - nz * axisZ), static_cast<float>(nx * axisZ + nz * axisX)};
    }
    // From the rectangle's nearest point to (x, z).
    void Away(double x, double z, double& ax, double& az) const {
        ax = x - std::clamp(x, -hx, hx);
        az = z - std::clamp(z, -hz, hz);
    }
    // Nowhere along the way within the footprint's bounding circle: nothing to meet.
    bool MissesBoundingCircle(float maxDistance) const {
        const double reachAll = std::sqrt(hx * hx + hz * hz) + g;
        const double along = std::clamp(-(px * dx + pz * dz), 0.0, static_cast<double>(maxDistance));
        const double cx = px + dx * along, cz = pz + dz * along;
        return cx * cx + cz * cz > reachAll * reachAll;
    }
    // Already within reach: held back only while moving further in, so that it can slide along
    // or leave. (ax, az) is Away of the start, dist2 its square length.
    std::optional<Shape::SweepHit> Touching(double ax, double az, double dist2) const {
        double nx, nz;
        const double dist = std::sqrt(dist2);
        if (dist > 1e-7) {
            nx = ax / dist;
            nz = az / dist;
        } else if (box) {
            // Inside the footprint: out through the nearer side.
            if (hx - std::fabs(px) <= hz - std::fabs(pz)) {
                nx = px < 0 ? -1.0 : 1.0;
                nz = 0;
            } else {
                nx = 0;
                nz = pz < 0 ? -1.0 : 1.0;
            }
        } else {
            return std::nullopt; // exactly on the core: every way is out
        }
        if (nx * dx + nz * dz < -kMovingInTolerance) return Shape::SweepHit{0.0f, ToWorld(nx, nz)};
        return std::nullopt;
    }
    // Where the axis enters the rectangle grown by g on both axes; beside a corner only that
    // corner's circle can be met. No value when it is not met within maxDistance.
    std::optional<double> Enter(float maxDistance) const {
        double tEnter = -kInf, tExit = kInf;
        const double o[2] = {px, pz}, d[2] = {dx, dz}, e[2] = {hx + g, hz + g};
        for (int i = 0; i < 2; ++i) {
            if (std::fabs(d[i]) < 1e-15) {
                if (std::fabs(o[i]) > e[i]) return std::nullopt;
                continue;
            }
            double t1 = (-e[i] - o[i]) / d[i], t2 = (e[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            tEnter = std::max(tEnter, t1);
            tExit = std::min(tExit, t2);
        }
        if (tEnter > tExit || tExit < 0 || tEnter > maxDistance) return std::nullopt;
        double t = std::max(0.0, tEnter);
        const double qx = px + dx * t, qz = pz + dz * t;
        if (std::fabs(qx) > hx && std::fabs(qz) > hz) {
            const double cx = qx < 0 ? -hx : hx, cz = qz < 0 ? -hz : hz;
            const double ox = px - cx, oz = pz - cz;
            const double b = ox * dx + oz * dz;
            const double perpX = ox - dx * b, perpZ = oz - dz * b;
            const double disc = g * g - (perpX * perpX + perpZ * perpZ);
            if (disc < 0) return std::nullopt;
            t = std::max(0.0, -b - std::sqrt(disc));
            if (t > maxDistance) return std::nullopt;
        }
        return t;
    }
};

} // namespace

std::optional<double> Shape::SlideReach(const Shape& capsule, float skin) const {
    const double ky0 = capsule.SegmentBottom(), ky1 = capsule.SegmentTop();
    double gap = 0, reach = 0;
    switch (kind) {
    case ShapeKind::Sphere:
        gap = IntervalGap(ky0, ky1, center.y, center.y);
        reach = static_cast<double>(capsule.radius) + radius;
        break;
    case ShapeKind::Capsule:
        gap = IntervalGap(ky0, ky1, SegmentBottom(), SegmentTop());
        reach = static_cast<double>(capsule.radius) + radius;
        break;
    case ShapeKind::Box:
        gap = IntervalGap(ky0, ky1, center.y - halfExtents.y, center.y + halfExtents.y);
        reach = capsule.radius;
        break;
    }
    if (gap >= reach - kRestingTolerance) return std::nullopt;
    // Exact: both shapes keep their height ranges while the capsule slides.
    const float grown = static_cast<float>(std::sqrt(reach * reach - gap * gap)) + skin;
    return grown;
}

std::optional<Shape::SweepHit> Shape::SweepCapsule(const Shape& capsule, Vector2 direction, float maxDistance,
                                                   float skin) const {
    if (!(maxDistance >= 0)) return std::nullopt;
    // On the ground plane the capsule's axis must stay out of this shape's footprint grown by
    // the reach left at their height gap.
    const std::optional<double> g = SlideReach(capsule, skin);
    if (!g) return std::nullopt;
    SlideFrame f;
    f.g = *g;
    f.box = kind == ShapeKind::Box;
    f.px = capsule.center.x - center.x;
    f.pz = capsule.center.z - center.z;
    f.dx = direction.x;
    f.dz = direction.y;
    if (f.box) {
        f.axisX = axisX;
        f.axisZ = axisZ;
        const double lx = f.px * axisX + f.pz * axisZ, lz = -f.px * axisZ + f.pz * axisX;
        const double ldx = f.dx * axisX + f.dz * axisZ, ldz = -f.dx * axisZ + f.dz * axisX;
        f.px = lx;
        f.pz = lz;
        f.dx = ldx;
        f.dz = ldz;
        f.hx = halfExtents.x;
        f.hz = halfExtents.z;
    }
    if (f.MissesBoundingCircle(maxDistance)) return std::nullopt;
    double ax, az;
    f.Away(f.px, f.pz, ax, az);
    const double dist2 = ax * ax + az * az;
    if (dist2 < f.g * f.g) return f.Touching(ax, az, dist2);
    const std::optional<double> t = f.Enter(maxDistance);
    if (!t) return std::nullopt;
    if (*t == 0) return f.Touching(ax, az, dist2); // on the boundary, by rounding inside
    double nx, nz;
    f.Away(f.px + f.dx * *t, f.pz + f.dz * *t, nx, nz);
    const double n = std::sqrt(nx * nx + nz * nz);
    if (n < 1e-12) return f.Touching(ax, az, dist2);
    return SweepHit{static_cast<float>(*t), f.ToWorld(nx / n, nz / n)};
}

} // namespace engine
