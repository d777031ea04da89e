#pragma once
#include "engine/Math.h"

class QuaternionExtensions {
public:
    // Self turned towards the look rotation from fromPt to toPt by t (clamped to 0..1), as a
    // normalised linear interpolation; self when the points coincide.
    static engine::Quaternion RotateTowardsPoint(engine::Quaternion self, engine::Vector3 fromPt, engine::Vector3 toPt,
                                                 float t);
};
