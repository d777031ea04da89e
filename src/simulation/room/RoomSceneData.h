#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace GameLogic {

// The level of a room scene ("RoomScenes/Layout007" builds the scene "Layout007"): flat ground
// regions, box obstacles, the character and hero spawn points, the island and decoration
// markers, and the navigation grid. Positions are world positions; turns are degrees about the
// up axis.
struct RoomSceneData {
    struct Ground {
        engine::Vector3 Center;
        // Width along the region's own x axis, depth along its z axis.
        engine::Vector2 Size;
        float RotationY = 0.0f;
        BOOST_DESCRIBE_CLASS(Ground, (), (Center, Size, RotationY), (), ())
    };
    struct Obstacle {
        engine::Vector3 Center;
        engine::Vector3 Size;
        float RotationY = 0.0f;
        // Hides what is behind it from the room camera.
        bool CameraOccluder = false;
        BOOST_DESCRIBE_CLASS(Obstacle, (), (Center, Size, RotationY, CameraOccluder), (), ())
    };
    struct Placement {
        engine::Vector3 Position;
        float RotationY = 0.0f;
        BOOST_DESCRIBE_CLASS(Placement, (), (Position, RotationY), (), ())
    };
    struct Deco {
        engine::Vector3 Position;
        float RotationY = 0.0f;
        // A DungeonDecoCategoryType value.
        int32_t Category = 0;
        // Resource path of a fixed decoration; empty for a random one.
        std::string FixedDecoId;
        BOOST_DESCRIBE_CLASS(Deco, (), (Position, RotationY, Category, FixedDecoId), (), ())
    };
    struct Navigation {
        // The grid's corner: node (x, z) covers Origin + (x, z) x NodeSize to one node further.
        engine::Vector3 Origin;
        int32_t Width = 0;
        int32_t Depth = 0;
        float NodeSize = 1.0f;
        BOOST_DESCRIBE_CLASS(Navigation, (), (Origin, Width, Depth, NodeSize), (), ())
    };

    std::string Name;
    std::vector<Ground> Grounds;
    std::vector<Obstacle> Obstacles;
    std::vector<Placement> Spawnpoints;
    std::vector<Placement> PlayerSpawnpoints;
    std::vector<Placement> Islands;
    std::vector<Deco> Decos;
    std::optional<Navigation> NavigationGrid;

    BOOST_DESCRIBE_CLASS(RoomSceneData, (),
                         (Name, Grounds, Obstacles, Spawnpoints, PlayerSpawnpoints, Islands, Decos, NavigationGrid), (),
                         ())
};

} // namespace GameLogic
