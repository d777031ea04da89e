/*
 * Turns the text of a room scene into a record ready for the scene builder, repairing some faults
 * in the data and refusing others. Read parses and converts the text, then hands the record to
 * Validate, which changes it in place. The steps build on each other: lists are shortened, bad
 * regions and obstacles go, missing ground is filled in, and then the spawn points are tested
 * against what remains. A true result means at least one ground region, one spawn point and a
 * navigation grid.
 */
#include "simulation/room/RoomSceneReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/Bounds.h"
#include "foundation/collections/EnumUtility.h"
#include "gamedata/run/DungeonDecoCategoryType.h"
#include "simulation/room/RoomDataKeys.h"

namespace GameLogic {
namespace {

using Data = RoomSceneData;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(engine::Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(engine::Vector2 v) { return Finite(v.x) && Finite(v.y); }

class Checker {
public:
    explicit Checker(std::string_view name) : m_name(name) {}

    void Warn(const std::string& what) const { engine::Log::Warning("Room scene " + m_name + ": " + what); }
    void Fail(const std::string& what) const { engine::Log::Error("Room scene " + m_name + ": " + what); }

    template <class T> void Cap(std::vector<T>& list, const char* kind) const {
        if (list.size() <= RoomSceneReader::MAX_ELEMENTS) return;
        Warn(std::string(kind) + ": only the first " + std::to_string(RoomSceneReader::MAX_ELEMENTS) + " of " +
             std::to_string(list.size()) + " are used");
        list.resize(RoomSceneReader::MAX_ELEMENTS);
    }

    // Drops the entries the test refuses, with a line each (the first few) and a count.
    template <class T, class Bad> void Drop(std::vector<T>& list, const char* kind, Bad&& bad) const {
        // index counts tested entries, not kept ones, so a logged number is the place before this
        // pass dropped anything. With ten bad entries, eight get their own line and a last line
        // gives the count of 10.
        size_t index = 0, dropped = 0;
        std::erase_if(list, [&](const T& e) {
            std::string why = bad(e);
            const size_t i = index++;
            if (why.empty()) return false;
            if (++dropped <= 8) Warn(std::string(kind) + "[" + std::to_string(i) + "] dropped: " + why);
            return true;
        });
        if (dropped > 8) Warn(std::to_string(dropped) + " " + kind + " dropped in all");
    }

private:
    std::string m_name;
};

// The obstacle's upright box as bounds (turned boxes by their turned corners).
engine::Bounds BoundsOf(const Data::Obstacle& o) {
    // Example: a box of size (4, 2, 2) turned by 90 degrees has half (2, 1, 1), c = 0 and s = 1,
    // so its extent is (1, 1, 2). At angles in between, the bounds also take in space beside the
    // box.
    const float a = o.RotationY * engine::kDeg2Rad;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const engine::Vector3 half = o.Size * 0.5f;
    const engine::Vector3 extent{half.x * c + half.z * s, half.y, half.x * s + half.z * c};
    return {o.Center - extent, o.Center + extent};
}

// Whether the point lies over the region (its turned rectangle on the ground plane).
bool Over(const Data::Ground& g, engine::Vector3 p) {
    // Turning the offset back by the region's angle allows a plain test against half its size;
    // height plays no part and the edge counts as over. Example: size (4, 2), turned by 90
    // degrees, offset (0, 1.5) gives lx = -1.5 and lz = 0, which is inside, though unturned it
    // would be outside.
    const float a = -g.RotationY * engine::kDeg2Rad;
    const float dx = p.x - g.Center.x, dz = p.z - g.Center.z;
    const float lx = dx * std::cos(a) + dz * std::sin(a);
    const float lz = -dx * std::sin(a) + dz * std::cos(a);
    return std::fabs(lx) <= g.Size.x * 0.5f && std::fabs(lz) <= g.Size.y * 0.5f;
}

bool OverAnyGround(const Data& d, engine::Vector3 p) {
    return std::any_of(d.Grounds.begin(), d.Grounds.end(), [&](const Data::Ground& g) { return Over(g, p); });
}

bool InsideAnyObstacle(const Data& d, engine::Vector3 p) {
    // A character standing there: its feet a little above the point.
    const engine::Vector3 probe = p + engine::Vector3::Up() * 0.5f;
    return std::any_of(d.Obstacles.begin(), d.Obstacles.end(),
                       [&](const Data::Obstacle& o) { return BoundsOf(o).Contains(probe); });
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y && a.min.z < b.max.z &&
           a.max.z > b.min.z;
}

// A region's ground-plane bounds, at its own height; a turned region's, around its corners.
engine::Bounds RegionBounds(const Data::Ground& g) {
    // Half the diagonal reaches the corners at whatever angle: a 3 by 4 region gets 2.5 in both
    // directions. Turns of 0, 180 or 360 degrees keep the exact half sizes 1.5 and 2; a turn of 90
    // takes the diagonal too.
    const float r = std::sqrt(g.Size.x * g.Size.x + g.Size.y * g.Size.y) * 0.5f;
    const bool axisAligned = std::fmod(std::fabs(g.RotationY), 180.0f) == 0.0f;
    const engine::Vector3 half =
        axisAligned ? engine::Vector3{g.Size.x * 0.5f, 0, g.Size.y * 0.5f} : engine::Vector3{r, 0, r};
    return {g.Center - half, g.Center + half};
}

// The ground-plane bounds of every region.
engine::Bounds GroundBounds(const Data& d) {
    engine::Bounds all{};
    // The first region sets the bounds instead of widening the default value, which would
    // otherwise count as part of the level. Without regions the default comes back.
    bool first = true;
    for (const Data::Ground& g : d.Grounds) {
        const engine::Bounds b = RegionBounds(g);
        if (first)
            all = b;
        else
            all.Encapsulate(b);
        first = false;
    }
    return all;
}

bool GridUsable(const Data::Navigation& n) {
    return n.Width >= 1 && n.Depth >= 1 && n.Width <= engine::GridGraph::kMaxSide &&
           n.Depth <= engine::GridGraph::kMaxSide &&
           static_cast<int64_t>(n.Width) * n.Depth <= engine::GridGraph::kMaxNodes && Finite(n.NodeSize) &&
           n.NodeSize > 0.0f && Finite(n.Origin);
}

// A grid over the ground's bounds: nodes of one unit, larger when the ground is too wide.
Data::Navigation GridOver(const Data& d) {
    // Needs at least one region, since front() below gives the grid its height.
    const engine::Bounds b = GroundBounds(d);
    // Regions far apart can span more than a float holds; the grid then covers what it can.
    auto span = [](float lo, float hi) { return std::isfinite(hi - lo) ? std::max(hi - lo, 1.0f) : FLT_MAX; };
    const float sizeX = span(b.min.x, b.max.x), sizeZ = span(b.min.z, b.max.z);
    float node = 1.0f;
    // Counted as doubles: a huge ground's count of unit nodes does not fit an integer (a power
    // of two divides alike in either).
    auto count = [&](float size) { return std::ceil(static_cast<double>(size) / node); };
    // count reads node by reference, so each doubling shrinks the counts: a side of 3000 units
    // takes 3000 nodes, then 1500, then 750. Rounding up covers a partial last node, and the
    // span's minimum of 1 leaves each side at least one node.
    while (count(sizeX) > engine::GridGraph::kMaxSide || count(sizeZ) > engine::GridGraph::kMaxSide ||
           count(sizeX) * count(sizeZ) > engine::GridGraph::kMaxNodes)
        node *= 2.0f;
    Data::Navigation n;
    n.Origin = {b.min.x, d.Grounds.front().Center.y, b.min.z};
    n.NodeSize = node;
    n.Width = static_cast<int32_t>(count(sizeX));
    n.Depth = static_cast<int32_t>(count(sizeZ));
    return n;
}

} // namespace

std::optional<RoomSceneData> RoomSceneReader::Read(std::string_view text, std::string_view sceneName) {
    const std::string name(sceneName);
    std::optional<boost::json::value> root = RoomDataKeys::Parse(text, "RoomScenes/" + name);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        engine::Log::Error("Room scene " + name + " is not a JSON object");
        return std::nullopt;
    }
    RoomDataKeys::LogUnknown<RoomSceneData>(*root, "RoomScenes/" + name);
    RoomSceneData data;
    if (!App::JsonUtils::FromValue(*root, data)) {
        engine::Log::Error("Room scene " + name + " could not be read");
        return std::nullopt;
    }
    if (!Validate(data, sceneName)) return std::nullopt;
    return data;
}

bool RoomSceneReader::Validate(RoomSceneData& d, std::string_view sceneName) {
    const Checker check(sceneName);
    // Shortening comes first because it bounds the work below, above all the obstacle test that
    // compares pairs.
    check.Cap(d.Grounds, "Grounds");
    check.Cap(d.Obstacles, "Obstacles");
    check.Cap(d.Spawnpoints, "Spawnpoints");
    check.Cap(d.PlayerSpawnpoints, "PlayerSpawnpoints");
    check.Cap(d.Islands, "Islands");
    check.Cap(d.Decos, "Decos");

    check.Drop(d.Grounds, "Grounds", [](const Data::Ground& g) -> std::string {
        if (!Finite(g.Center) || !Finite(g.Size) || !Finite(g.RotationY)) return "a number is out of range";
        if (!(g.Size.x > 0.0f) || !(g.Size.y > 0.0f)) return "its size is not positive";
        // Finite parts can still add up to infinity: a centre at x = 3e38 with a width of 2e38
        // ends at 4e38, beyond the largest float.
        const engine::Bounds b = RegionBounds(g);
        if (!Finite(b.min) || !Finite(b.max)) return "it reaches out of range";
        return {};
    });
    check.Drop(d.Obstacles, "Obstacles", [](const Data::Obstacle& o) -> std::string {
        if (!Finite(o.Center) || !Finite(o.Size) || !Finite(o.RotationY)) return "a number is out of range";
        if (!(o.Size.x > 0.0f) || !(o.Size.y > 0.0f) || !(o.Size.z > 0.0f)) return "its size is not positive";
        return {};
    });
    auto badPlacement = [](const Data::Placement& p) -> std::string {
        return Finite(p.Position) && Finite(p.RotationY) ? std::string() : "a number is out of range";
    };
    check.Drop(d.PlayerSpawnpoints, "PlayerSpawnpoints", badPlacement);
    check.Drop(d.Islands, "Islands", badPlacement);
    check.Drop(d.Decos, "Decos", [](const Data::Deco& deco) -> std::string {
        return Finite(deco.Position) && Finite(deco.RotationY) ? std::string() : "a number is out of range";
    });
    for (Data::Deco& deco : d.Decos) {
        const auto known = EnumUtility::Values<DungeonDecoCategoryType>();
        // The scene builder casts this number to the enum without a test, so a number outside the
        // enum's values must not get past here.
        if (std::find(known.begin(), known.end(), static_cast<DungeonDecoCategoryType>(deco.Category)) == known.end()) {
            check.Warn("a deco marker's category " + std::to_string(deco.Category) + " is unknown; it takes none");
            deco.Category = 0;
        }
    }

    if (d.Grounds.empty()) {
        if (d.NavigationGrid && GridUsable(*d.NavigationGrid)) {
            const Data::Navigation& n = *d.NavigationGrid;
            Data::Ground g;
            // Example: 20 by 10 nodes of 0.5 from origin (-5, 0, -2.5) give a size of (10, 5) and
            // a centre of (0, 0, 0).
            g.Size = {n.Width * n.NodeSize, n.Depth * n.NodeSize};
            g.Center = n.Origin + engine::Vector3{g.Size.x * 0.5f, 0.0f, g.Size.y * 0.5f};
            d.Grounds.push_back(g);
            check.Warn("no ground; the navigation grid's area serves as ground");
        } else {
            check.Fail("no ground; the room cannot be built");
            return false;
        }
    }

    // Each pair is tested once, as j starts after i, and ++overlaps runs just for pairs that
    // overlap, so the count goes on after the eighth line.
    size_t overlaps = 0;
    for (size_t i = 0; i < d.Obstacles.size(); ++i)
        for (size_t j = i + 1; j < d.Obstacles.size(); ++j)
            if (Overlap(BoundsOf(d.Obstacles[i]), BoundsOf(d.Obstacles[j])) && ++overlaps <= 8)
                check.Warn("Obstacles[" + std::to_string(i) + "] and [" + std::to_string(j) +
                           "] overlap; both are kept as one solid");
    if (overlaps > 8) check.Warn(std::to_string(overlaps) + " overlapping obstacle pairs in all");

    // This test waits until the obstacles and the ground, including a region made from the grid,
    // are final. Numbers are checked first, so the geometry tests work on finite positions.
    check.Drop(d.Spawnpoints, "Spawnpoints", [&](const Data::Placement& p) -> std::string {
        if (std::string why = badPlacement(p); !why.empty()) return why;
        if (!OverAnyGround(d, p.Position)) return "it is not over the ground";
        if (InsideAnyObstacle(d, p.Position)) return "it is inside an obstacle";
        return {};
    });
    if (d.Spawnpoints.empty()) {
        Data::Placement p;
        // front() is valid because an empty ground list has been filled or refused above.
        p.Position = d.Grounds.front().Center;
        d.Spawnpoints.push_back(p);
        check.Warn("no usable spawn point; the first ground region's centre serves as one");
    }

    if (!d.NavigationGrid || !GridUsable(*d.NavigationGrid)) {
        if (d.NavigationGrid)
            check.Warn("the navigation grid is unusable; one is laid over the ground");
        else
            check.Warn("no navigation grid; one is laid over the ground");
        d.NavigationGrid = GridOver(d);
    }
    return true;
}

} // namespace GameLogic
