#pragma once
#include <bit>
#include <cstdint>

#include "engine/Math.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace GameLogic {

class CharacterInstance;

// Helpers of the characters' physics world.
class PhysicsUtil {
public:
    // The drag of a push (per second).
    static constexpr float DRAG_PER_SECOND = 8.0f;

    // 3D distance between the bodies' positions (or a body's and a point); infinite without a body.
    static float DistBetween(const CharacterInstance& a, const CharacterInstance& b);
    static float DistBetween(const CharacterInstance& character, engine::Vector3 point);
    // A ray straight down from the point, as long as the distance, hits a collider of the mask
    // (-1: every layer).
    static bool IsOnSurface(engine::Vector3 point, float distanceDown, int32_t layerMask);
    // The same from the transform's position, as far down as half the collider's height and the
    // extra distance.
    static bool IsOnSurface(const engine::Transform& transform, const engine::Collider& collider, float extraDistance,
                            int32_t layerMask);
    // Shortens the velocity by length x drag x step, not below 0; the direction stays.
    static void ApplyDrag(engine::Vector3& velocity, float dragPerSecond, float timeStep);
    // v == Vector3::Zero() and (v.x != 0 || v.y != 0), told from the bits for the bodies' every
    // frame: a part equals 0 exactly when all its bits but the sign are clear (a NaN never does).
    static bool IsZero(engine::Vector3 v) {
        return ((std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y) | std::bit_cast<uint32_t>(v.z)) &
                kMagnitudeBits) == 0;
    }
    static bool HasXOrY(engine::Vector3 v) {
        return ((std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y)) & kMagnitudeBits) != 0;
    }

private:
    static constexpr uint32_t kMagnitudeBits = 0x7fffffffu;
};

} // namespace GameLogic
