/*
 * Measures distance and direction in the x-z plane, ignoring y, and gives angles a sign.
 */
#include "foundation/maths/Vector3Extensions.h"

using engine::Vector2;
using engine::Vector3;

float Vector3Extensions::XzDistanceTo(Vector3 self, Vector3 to) {
    return Vector2::Distance(ToXzVector2(self), ToXzVector2(to));
}

Vector3 Vector3Extensions::XzVector3DirectionTo(Vector3 self, Vector3 to) {
    Vector3 d{to.x - self.x, 0, to.z - self.z};
    float length = d.Magnitude();
    return length < 0.00001f ? Vector3{} : d / length;
}

float Vector3Extensions::SignedAngle(Vector3 self, Vector3 to) {
    float angle = Vector3::Angle(to, self);
    // Angle has no sign, so the y component of the cross product supplies it: from +z to +x is 90,
    // the reverse -90.
    return to.x * self.z - to.z * self.x < 0 ? -angle : angle;
}
