/*
 * Turns a rotation part of the way towards a point, keeping it when the points nearly coincide and
 * give no direction.
 */
#include "foundation/maths/QuaternionExtensions.h"

using engine::Quaternion;
using engine::Vector3;

Quaternion QuaternionExtensions::RotateTowardsPoint(Quaternion self, Vector3 fromPt, Vector3 toPt, float t) {
    Vector3 d = toPt - fromPt;
    Quaternion target = d.SqrMagnitude() < 1e-10f ? self : Quaternion::LookRotation(d, Vector3::Up());
    return Quaternion::Lerp(self, target, t);
}
