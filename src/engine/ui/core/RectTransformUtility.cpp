/*
 * Converts between screen pixels and rectangles by casting a ray through the screen point onto the
 * rectangle's plane. The local and containment tests build on that world point. Outputs are
 * written only on success.
 */
#include "engine/ui/core/RectTransformUtility.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/view/Camera.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    if (!rect || !rect->transform()) return false;
    const Transform* tm = rect->transform();
    // Without a camera the ray runs along +z from far in front: an unrotated rectangle at z = 0 is
    // met at t = 100000, with the world x and y equal to the pixel.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray({screen.x, screen.y, -100000}, {0, 0, 1});
    const Vector3 normal = tm->rotation() * Vector3{0, 0, 1};
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::fabs(facing) < 1e-6f) return false;
    const float t = Vector3::Dot(tm->position() - ray.origin, normal) / facing;
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    // The rectangle is tested in its own space, so rotation and scale are already accounted for.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

} // namespace engine
