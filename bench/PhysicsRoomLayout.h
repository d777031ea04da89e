#pragma once
// The room the physics benchmarks play in, as plain numbers, so that our engine and each peer
// build the same scene: a square room with the same density of characters at any count (30 in
// 20 x 20), four walls, a pillar and a shot for every ten characters. Each character walks
// straight on and turns a quarter when held back or outside the room, looks around itself
// (an overlap of radius 1.5 for characters) and ahead (a ray of 6 for characters and
// obstacles); each shot flies straight on and comes back in from the other side.
#include <cmath>
#include <vector>

#include "BenchRng.h"

struct PhysicsRoomLayout {
    static constexpr float kStep = 0.04f;
    static constexpr float kRadius = 0.4f, kHeight = 2.0f; // the characters' capsules, centre at 1
    static constexpr float kShotRadius = 0.3f, kShotSpeed = 12.0f, kWalkSpeed = 4.0f;
    static constexpr float kLookRadius = 1.5f, kSightDistance = 6.0f;
    static constexpr float kStepOffset = 0.3f; // the controller's default step

    struct Box {
        float x, y, z;    // centre
        float sx, sy, sz; // size
        float yawDegrees = 0;
    };
    struct Mover {
        float x, y, z;
        float vx, vz;
    };
    float side = 0, half = 0;
    std::vector<Box> walls, pillars;
    std::vector<Mover> characters, shots;

    explicit PhysicsRoomLayout(int characterCount) {
        BenchRng rng(7);
        side = std::sqrt(400.0f / 30.0f * static_cast<float>(characterCount));
        half = side * 0.5f;
        for (int i = 0; i < 4; ++i) {
            const float along = (i % 2 == 0) ? 1.0f : 0.0f;
            const float sign = i < 2 ? 1.0f : -1.0f;
            walls.push_back({sign * (half + 1) * (1 - along), 1, sign * (half + 1) * along, along > 0 ? side + 4 : 2, 2,
                             along > 0 ? 2 : side + 4});
        }
        for (int i = 0; i < characterCount / 10; ++i) {
            const float x = rng.Uniform(-half, half), z = rng.Uniform(-half, half);
            pillars.push_back({x, 1.5f, z, 1, 3, 1, rng.Uniform(0, 90)});
        }
        for (int i = 0; i < characterCount; ++i) {
            const float x = rng.Uniform(-half, half), z = rng.Uniform(-half, half);
            const float angle = rng.Uniform(0, 6.2831853f);
            characters.push_back({x, 0, z, std::cos(angle) * kWalkSpeed, std::sin(angle) * kWalkSpeed});
        }
        for (int i = 0; i < characterCount / 10; ++i) {
            const float x = rng.Uniform(-half, half), z = rng.Uniform(-half, half);
            const float angle = rng.Uniform(0, 6.2831853f);
            shots.push_back({x, 1, z, std::cos(angle) * kShotSpeed, std::sin(angle) * kShotSpeed});
        }
    }

    bool Outside(float x, float z) const { return std::fabs(x) > half || std::fabs(z) > half; }
};

// What a run of steps did, the same count in every engine for the same work.
struct PhysicsRoomCounts {
    long heldBack = 0; // character moves that met something
    long overlaps = 0; // characters found around characters (themselves included)
    long sighted = 0;  // rays that met something
    long enters = 0;   // trigger enters told to the shots
};
