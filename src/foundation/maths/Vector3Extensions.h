#pragma once
#include "engine/Math.h"

// Ground-plane (x, z) operations.
class Vector3Extensions {
public:
    static engine::Vector3 ToXzVector3(engine::Vector3 self) { return {self.x, 0, self.z}; }
    static engine::Vector2 ToXzVector2(engine::Vector3 self) { return {self.x, self.z}; }
    static float XzDistanceTo(engine::Vector3 self, engine::Vector3 to);
    // Normalised; zero when the two are closer than 1e-5 on the ground plane.
    static engine::Vector3 XzVector3DirectionTo(engine::Vector3 self, engine::Vector3 to);
    // Degrees from self to to, -180..180, positive turning clockwise seen from above.
    static float SignedAngle(engine::Vector3 self, engine::Vector3 to);
};
