/*
 * Draws the engine's world as flat shapes, without a depth buffer: what is painted later covers
 * what was painted earlier. Draw finds the room's bounds, paints the background and has Collect
 * turn the active objects into floors, items and labels. Items and labels are sorted far to near;
 * floors go down first, then the items, health bars and texts. The three lists are rebuilt on each
 * draw and hold raw pointers to engine objects and their strings, so they are meaningful only
 * while those objects stay unchanged.
 */
#include "window/WorldView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/view/SpriteRenderer.h"
#include "engine/view/TextMesh.h"
#include "engine/view/WeaponTrail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/SphereCollider.h"
#include "window/Painter.h"

namespace window {

using engine::Color;
using engine::Shape;
using engine::Vector3;

namespace {

// Where the light comes from: above, a little from the camera's left.
const Vector3 kLight = Vector3{-0.35f, 0.85f, -0.4f}.Normalized();
// The floor is drawn in squares of this many units, to show depth and distance.
constexpr float kFloorCell = 2.0f;
// An infinite ground is drawn this far beyond the room on every side.
constexpr float kFloorMargin = 4.0f;
// A text mesh's line is this many world units high per point of font size and unit of scale.
constexpr float kTextUnitsPerPoint = 0.09f;
// The font size of a text mesh that names none.
constexpr int kTextDefaultFontSize = 13;
// World texts drawn smaller than this are not readable; larger ones are capped. The size goes
// in steps, so a text popping in does not render a label for every pixel size it passes.
constexpr int kLabelMinPixels = 8;
constexpr int kLabelMaxPixels = 96;
constexpr int kLabelPixelStep = 2;
// How far a shadow copy sits below and right of its text, in pixels.
constexpr float kShadowOffset = 2;

// Alpha is left alone, so shading never alters transparency. A factor above 1 brightens and can
// take a channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

SDL_FPoint Point(const Vector3& s) { return {s.x, s.y}; }

// False when any side is infinite or NaN, as with a ground that has no edges.
bool Finite(const engine::Bounds& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z) &&
           std::isfinite(b.min.y) && std::isfinite(b.max.y);
}

} // namespace

// Joins the bounds of the solid colliders, and falls back to those of the character controllers
// when there is no solid one with finite bounds. Triggers are left out, so a flying projectile
// does not stretch the room. Empty when neither kind is found.
std::optional<engine::Bounds> WorldView::RoomBounds(const engine::Engine& engine) {
    std::optional<engine::Bounds> room, people;
    auto add = [](std::optional<engine::Bounds>& into, const engine::Bounds& b) {
        // One infinite collider would make the whole union infinite, so it is passed over.
        if (!Finite(b)) return;
        if (into)
            into->Encapsulate(b);
        else
            into = b;
    };
    for (engine::GameObject* go : engine.AllObjects()) {
        if (!go->activeInHierarchy()) continue;
        for (auto* c : go->GetComponents<engine::Collider>()) {
            if (!c->inWorld()) continue;
            // Tested before the trigger check, so a controller goes to the people and never to the
            // room.
            if (c->role() == engine::ColliderRole::Controller)
                add(people, c->bounds());
            else if (!c->isTrigger())
                add(room, c->bounds());
        }
    }
    return room ? room : people;
}

// Joins the finite bounds of the controllers of active objects, taking one controller per object;
// empty when there are none.
std::optional<engine::Bounds> WorldView::CharacterBounds(const engine::Engine& engine) {
    std::optional<engine::Bounds> out;
    for (engine::GameObject* go : engine.AllObjects()) {
        if (!go->activeInHierarchy()) continue;
        auto* c = go->GetComponent<engine::CharacterController>();
        if (!c || !c->inWorld()) continue;
        const engine::Bounds b = c->bounds();
        if (!Finite(b)) continue;
        if (out)
            out->Encapsulate(b);
        else
            out = b;
    }
    return out;
}

// Sorts what it finds by kind of collider, then adds renderers, labels and effects of the same
// object. The room is needed only to give endless floors an edge.
void WorldView::Collect(const engine::Engine& engine, const ViewCamera& camera, const engine::Bounds& room) {
    m_items.clear();
    m_floors.clear();
    m_labels.clear();
    // Depth is the distance along the camera's forward axis, not the straight distance to it,
    // which matches the depth that projection divides by.
    auto depthOf = [&](Vector3 p) { return camera.ToView(p).z; };
    for (engine::GameObject* go : engine.AllObjects()) {
        if (!go->activeInHierarchy()) continue;
        for (auto* c : go->GetComponents<engine::Collider>()) {
            if (!c->inWorld()) continue;
            const Shape shape = c->WorldShape();
            switch (c->role()) {
            case engine::ColliderRole::Ground: {
                engine::Bounds b = shape.GetBounds();
                // Each side is replaced on its own, so a ground that is endless in one direction
                // keeps its real edges in the other. With the room starting at x = -10, an endless
                // side is drawn from -14.
                b.min.x = std::isfinite(b.min.x) ? b.min.x : room.min.x - kFloorMargin;
                b.max.x = std::isfinite(b.max.x) ? b.max.x : room.max.x + kFloorMargin;
                b.min.z = std::isfinite(b.min.z) ? b.min.z : room.min.z - kFloorMargin;
                b.max.z = std::isfinite(b.max.z) ? b.max.z : room.max.z + kFloorMargin;
                m_floors.push_back(b);
                break;
            }
            case engine::ColliderRole::Controller: {
                // The colour is chosen in rising priority: the style's default, the object's tag,
                // then the game's own choice if it makes one.
                Color colour = m_style.character;
                if (auto it = m_style.tagColours.find(go->tag()); it != m_style.tagColours.end()) colour = it->second;
                if (m_style.colourOf)
                    if (auto chosen = m_style.colourOf(*go)) colour = *chosen;
                m_items.push_back(
                    {Item::Kind::Character, depthOf(shape.center), shape, go, colour, 0, go->transform()->forward()});
                break;
            }
            case engine::ColliderRole::Obstacle:
                // Checked ahead of the trigger branch, or a boost box with a sphere trigger would
                // be drawn as a projectile.
                if (!m_style.boostTag.empty() && go->tag() == m_style.boostTag) {
                    // The half width along x serves for all three axes, giving a cube whatever the
                    // collider's shape.
                    const float r = shape.GetBounds().extents().x;
                    const Shape cube = Shape::Box(shape.center, {r, r, r});
                    m_items.push_back({Item::Kind::Boost, depthOf(shape.center), cube, go, m_style.boost, 0, {}});
                } else if (c->isTrigger()) {
                    // Triggers of other shapes are areas without a body here and get no item.
                    if (shape.kind == engine::ShapeKind::Sphere)
                        m_items.push_back(
                            {Item::Kind::Projectile, depthOf(shape.center), shape, go, m_style.projectile, 0, {}});
                } else if (shape.kind == engine::ShapeKind::Box && Finite(shape.GetBounds())) {
                    // A box keeps its own orientation. One with infinite bounds matches neither
                    // this branch nor the next and is not drawn.
                    m_items.push_back({Item::Kind::Box, depthOf(shape.center), shape, go, m_style.obstacle, 0, {}});
                } else if (shape.kind != engine::ShapeKind::Box) {
                    // Other solid shapes are shown as the box around them, aligned to the world's
                    // axes.
                    const engine::Bounds b = shape.GetBounds();
                    m_items.push_back({Item::Kind::Box,
                                       depthOf(shape.center),
                                       Shape::Box(b.center(), b.extents()),
                                       go,
                                       m_style.obstacle,
                                       0,
                                       {}});
                }
                break;
            }
        }
        if (m_style.drawRenderers) CollectRenderers(*go, camera);
        CollectLabel(*go, camera);
        if (auto* effect = go->GetComponent<engine::ParticleSystem>();
            effect && effect->IsActiveAndEnabled() && effect->IsAlive()) {
            // The lower limit keeps the division below away from zero.
            const float duration = std::max(effect->duration(), 0.01f);
            // The ring repeats at most every 1.5 seconds. An effect of 4 seconds at time 3.2 is
            // 0.2 into its third round, a phase of about 0.13. One that has stopped but still has
            // live particles stays at phase 1, the widest and faintest ring.
            const float phase = effect->isPlaying()
                                    ? std::fmod(effect->time(), std::min(duration, 1.5f)) / std::min(duration, 1.5f)
                                    : 1.0f;
            const Vector3 at = go->transform()->position();
            m_items.push_back({Item::Kind::Ring, depthOf(at), Shape::Sphere(at, 0), go, m_style.particle, phase, {}});
        }
    }
    // Far first; equal depths keep the objects' order, so a frame is the same every time.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // Far first; at one depth the shadow copies before the texts they lie under.
    std::stable_sort(m_labels.begin(), m_labels.end(), [](const Label& a, const Label& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.shadow > b.shadow;
    });
}

// Works out the pixel size of a text from its world height and its depth, and drops texts that are
// invisible, off the clip range or too small to read.
void WorldView::CollectLabel(const engine::GameObject& go, const ViewCamera& camera) {
    const auto* mesh = go.GetComponent<engine::TextMesh>();
    if (!mesh || !mesh->IsActiveAndEnabled() || mesh->text().empty() || mesh->color().a <= 0) return;
    const Vector3 at = go.transform()->position();
    const auto s = camera.ToScreen(at);
    if (!s || s->z <= 0) return;
    const float scale = std::abs(go.transform()->lossyScale().y);
    const int points = mesh->fontSize() > 0 ? mesh->fontSize() : kTextDefaultFontSize;
    const float world = static_cast<float>(points) * mesh->characterSize() * kTextUnitsPerPoint * scale;
    // For example, 20 points at character size 1 and scale 1 are 1.8 units high; with a focal
    // length of 1155 and a depth of 50 that is 41.6 pixels, which is stepped down to 40 below.
    const float pixels = world * camera.Focal() / s->z;
    // The negated test also drops a NaN size.
    if (!(pixels >= kLabelMinPixels)) return;
    const int size = std::min(kLabelMaxPixels, static_cast<int>(pixels) / kLabelPixelStep * kLabelPixelStep);
    const engine::Transform* parent = go.transform()->parent();
    // A text whose direct parent has a text mesh too is taken for that parent's shadow copy.
    const bool shadow = parent && parent->gameObject()->GetComponent<engine::TextMesh>();
    m_labels.push_back({s->z, {s->x, s->y}, size, mesh->color(), &mesh->text(), shadow});
}

void WorldView::DrawLabels(Painter& painter) {
    for (const Label& label : m_labels) {
        const float offset = label.shadow ? kShadowOffset : 0;
        const float half = static_cast<float>(label.pixelSize);
        // The box is centred on the projected point, one text size high and eight wide, and
        // centred alignment keeps the text on that point.
        painter.Text(*label.text, {label.at.x - 4 * half + offset, label.at.y - half * 0.5f + offset, 8 * half, half},
                     label.pixelSize, label.colour, HAlign::Center, VAlign::Middle, false);
    }
}

void WorldView::CollectRenderers(const engine::GameObject& go, const ViewCamera& camera) {
    auto depthOf = [&](Vector3 p) { return camera.ToView(p).z; };
    for (auto* r : go.GetComponents<engine::Renderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        if (!Finite(b)) continue;
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r)) {
            Color c = sprite->color();
            // Half a unit is added to the depth so that a sprite is painted before, and so
            // beneath, a body standing at the same place.
            m_items.push_back({Item::Kind::Blob,
                               depthOf(b.center()) + 0.5f,
                               Shape::Sphere(b.center(), b.extents().x),
                               &go,
                               c,
                               0,
                               {}});
            continue;
        }
        // The first material's colour; a flash copy carries the flash colour by its strength.
        Color c = m_style.character;
        if (auto m = r->sharedMaterial()) {
            c = m->GetColor("_BaseColor");
            if (m->name().ends_with("-INSTANCE")) {
                const float a = std::clamp(c.a, 0.0f, 1.0f);
                // Alpha acts as the strength of the flash over light grey: 0 blends in 0.4 of the
                // colour, 0.5 gives 0.7 and 1 gives the full colour.
                c = Color::Lerp(Color{0.8f, 0.8f, 0.8f, 1}, Color{c.r, c.g, c.b, 1}, 0.4f + 0.6f * a);
            }
            // Material alpha is not used as transparency; these boxes are painted solid.
            c.a = 1;
        }
        m_items.push_back({Item::Kind::Mesh, depthOf(b.center()), Shape::Box(b.center(), b.extents()), &go, c, 0, {}});
    }
    if (auto* trail = go.GetComponent<engine::WeaponTrail>(); trail && trail->active()) {
        const Vector3 at = go.transform()->position();
        // The sphere's radius is half the stroke's length, and the phase slot carries the trail's
        // alpha to DrawTrail.
        m_items.push_back({Item::Kind::Trail, depthOf(at), Shape::Sphere(at, 0.6f), &go, m_style.trail, trail->alpha(),
                           go.transform()->forward()});
    }
}

// Projects a level circle of 16 corners, so perspective flattens it into an ellipse. If one corner
// is outside the clip planes the whole blob is left out.
void WorldView::DrawBlob(Painter& painter, const ViewCamera& camera, const Item& item) {
    const Shape& s = item.shape;
    std::array<SDL_FPoint, 16> blob;
    for (size_t i = 0; i < blob.size(); ++i) {
        const float a = static_cast<float>(i) * 2.0f * engine::kPi / static_cast<float>(blob.size());
        const auto p =
            camera.ToScreen({s.center.x + std::cos(a) * s.radius, s.center.y, s.center.z + std::sin(a) * s.radius});
        if (!p) return;
        blob[i] = Point(*p);
    }
    painter.FillConvex(blob, item.colour);
}

void WorldView::DrawTrail(Painter& painter, const ViewCamera& camera, const Item& item) {
    const Vector3 at = item.shape.center;
    // The stroke runs level and across the facing direction.
    Vector3 side = Vector3::Cross(Vector3::Up(), item.forward);
    // Facing straight up or down gives a cross product of zero, which cannot be normalised, so the
    // world's right is used.
    if (side.SqrMagnitude() < 1e-6f) side = Vector3::Right();
    side = side.Normalized() * item.shape.radius;
    const auto a = camera.ToScreen(at - side), b = camera.ToScreen(at + side);
    if (!a || !b) return;
    Color c = item.colour;
    c.a *= std::clamp(item.phase, 0.0f, 1.0f);
    painter.Line(Point(*a), Point(*b), 4, c);
}

void WorldView::Draw(Painter& painter, const ViewCamera& camera, const engine::Engine& engine) {
    // Sky above the horizon, fog below (the floor covers most of it); without a room, fog.
    painter.Clear(m_style.fog);
    const std::optional<engine::Bounds> room = RoomBounds(engine);
    // Without bounds for the room there is nothing to place the floor by, and the frame stays fog,
    // with no items or texts.
    if (!room) return;
    // The horizon is found by flattening the view direction and projecting a point far along it,
    // just inside the far plane. A camera looking steeply down puts it above the picture, where
    // the clamp turns the sky into a strip of zero height.
    Vector3 level = camera.rotation.Normalized() * Vector3::Forward();
    level.y = 0;
    if (level.SqrMagnitude() < 1e-6f) level = Vector3::Forward();
    if (auto horizon = camera.ToScreen(camera.position + level.Normalized() * (camera.farClip * 0.99f)))
        painter.FillRect(
            {0, 0, static_cast<float>(camera.width), std::clamp(horizon->y, 0.0f, static_cast<float>(camera.height))},
            m_style.sky);
    Collect(engine, camera, *room);
    // A floor is drawn at the top of its bounds. Floors are not sorted with the items, so they lie
    // beneath all of them.
    for (const engine::Bounds& floor : m_floors) DrawFloor(painter, camera, floor, floor.max.y);
    for (const Item& item : m_items) {
        switch (item.kind) {
        case Item::Kind::Box:
        case Item::Kind::Boost: DrawBox(painter, camera, item); break;
        case Item::Kind::Character:
            // Character items are collected even when their capsules are switched off, because the
            // health bars below are placed by them.
            if (m_style.drawControllers) DrawCharacter(painter, camera, item);
            break;
        case Item::Kind::Mesh: DrawBox(painter, camera, item); break;
        case Item::Kind::Blob: DrawBlob(painter, camera, item); break;
        case Item::Kind::Trail: DrawTrail(painter, camera, item); break;
        case Item::Kind::Projectile: DrawProjectile(painter, camera, item); break;
        case Item::Kind::Ring: DrawRing(painter, camera, item); break;
        }
    }
    // Health bars above everything, so a crowd never hides one.
    if (m_style.healthOf)
        for (const Item& item : m_items) {
            if (item.kind != Item::Kind::Character) continue;
            const std::optional<float> health = m_style.healthOf(*item.object);
            if (!health) continue;
            // The capsule ends one radius above its segment, so 1.6 radii leaves a gap of 0.6
            // between the head and the bar's lower edge.
            const Vector3 head = item.shape.center + Vector3{0, item.shape.halfSegment + item.shape.radius * 1.6f, 0};
            const auto s = camera.ToScreen(head);
            if (!s) continue;
            // The bar is slightly wider than the body, but at least 36 pixels so that a distant
            // one can still be read.
            const float w = std::max(36.0f, item.shape.radius * 2.4f * camera.Focal() / s->z), h = 7;
            const SDL_FRect back{s->x - w * 0.5f, s->y - h, w, h};
            painter.FillRect(back, m_style.hpBack);
            // The fill sits one pixel inside the frame: at the minimum width of 36, a health of
            // 0.5 fills 17 of 34 pixels. Values outside 0 to 1 are clamped so it stays within.
            painter.FillRect({back.x + 1, back.y + 1, (w - 2) * std::clamp(*health, 0.0f, 1.0f), h - 2},
                             m_style.hpFill);
        }
    DrawLabels(painter);
    painter.Flush();
}

// Paints one floor as a chequered grid at height y. Rows run from high z to low, which is far to
// near for a camera facing +z, as AboveRoom sets it.
void WorldView::DrawFloor(Painter& painter, const ViewCamera& camera, const engine::Bounds& area, float y) {
    // The cell count is rounded up and the cells shrink to fit: 9 units give 5 cells of 1.8. The
    // limit of 200 bounds the work, so a side of 1000 units gets cells of 5.
    const int nx = std::clamp(static_cast<int>(std::ceil((area.max.x - area.min.x) / kFloorCell)), 1, 200);
    const int nz = std::clamp(static_cast<int>(std::ceil((area.max.z - area.min.z) / kFloorCell)), 1, 200);
    const float cx = (area.max.x - area.min.x) / static_cast<float>(nx),
                cz = (area.max.z - area.min.z) / static_cast<float>(nz);
    // Far rows first, so a nearer cell covers one seen through it.
    for (int iz = nz - 1; iz >= 0; --iz)
        for (int ix = 0; ix < nx; ++ix) {
            const float x0 = area.min.x + cx * static_cast<float>(ix), z0 = area.min.z + cz * static_cast<float>(iz);
            const auto a = camera.ToScreen({x0, y, z0}), b = camera.ToScreen({x0 + cx, y, z0});
            const auto c = camera.ToScreen({x0 + cx, y, z0 + cz}), d = camera.ToScreen({x0, y, z0 + cz});
            // A cell that crosses a clip plane is dropped whole, not cut.
            if (!a || !b || !c || !d) continue;
            const SDL_FPoint quad[4] = {Point(*a), Point(*b), Point(*c), Point(*d)};
            painter.FillConvex(quad, (ix + iz) % 2 ? m_style.groundA : m_style.groundB);
        }
}

// Projects the eight corners, then fills the side and top faces turned towards the camera. A
// single corner outside the clip planes drops the whole box.
void WorldView::DrawBox(Painter& painter, const ViewCamera& camera, const Item& item) {
    const Shape& s = item.shape;
    const Vector3 h = s.halfExtents;
    std::array<Vector3, 8> world;
    std::array<SDL_FPoint, 8> screen;
    for (int i = 0; i < 8; ++i) {
        // The bits of the index pick the sign on each axis: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5 is therefore +x, -y, +z. The face table below depends on this numbering.
        const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        world[i] = s.center + s.ToWorldDirection(local);
        const auto p = camera.ToScreen(world[i]);
        if (!p) return;
        screen[i] = Point(*p);
    }
    struct Face {
        Vector3 normal;
        std::array<int, 4> corners;
    };
    // Corners are listed in order around each face, as a convex outline needs. There is no bottom
    // face, and the top one is taken to point straight up, which suits boxes turned only about the
    // vertical axis.
    const Face faces[] = {
        {s.ToWorldDirection({-1, 0, 0}), {0, 4, 6, 2}},
        {s.ToWorldDirection({1, 0, 0}), {1, 3, 7, 5}},
        {s.ToWorldDirection({0, 0, -1}), {0, 2, 3, 1}},
        {s.ToWorldDirection({0, 0, 1}), {4, 5, 7, 6}},
        {{0, 1, 0}, {2, 6, 7, 3}},
    };
    for (const Face& f : faces) {
        Vector3 mid;
        for (int i : f.corners) mid += world[i] * 0.25f;
        // Faces turned away or seen edge-on are skipped. The visible faces of one box do not
        // overlap on screen, so their order does not matter.
        if (Vector3::Dot(f.normal, camera.position - mid) <= 0) continue;
        // Faces away from the light keep 0.55 of their colour; one facing it squarely gets all of
        // it.
        const float light = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(f.normal, kLight));
        const SDL_FPoint quad[4] = {screen[f.corners[0]], screen[f.corners[1]], screen[f.corners[2]],
                                    screen[f.corners[3]]};
        painter.FillConvex(quad, Shade(item.colour, light));
    }
    // The top's edges, so boxes side by side read as separate.
    const Color edge = Shade(item.colour, 0.4f);
    // The four corners with +y in ring order, with the first repeated to close the loop.
    const int top[] = {2, 6, 7, 3, 2};
    for (int i = 0; i < 4; ++i) painter.Line(screen[top[i]], screen[top[i + 1]], 1.5f, edge);
}

// Builds a character from flat pieces laid over each other: ground shadow, outline, body,
// highlight and facing line. The order of the calls decides what covers what.
void WorldView::DrawCharacter(Painter& painter, const ViewCamera& camera, const Item& item) {
    const Shape& s = item.shape;
    // The capsule's lowest point, one radius below the lower end of its segment.
    const float footY = s.SegmentBottom() - s.radius;
    // The blob shadow: the foot's circle on the ground, seen in perspective.
    std::array<SDL_FPoint, 16> shadow;
    for (size_t i = 0; i < shadow.size(); ++i) {
        const float a = static_cast<float>(i) * 2.0f * engine::kPi / static_cast<float>(shadow.size());
        const auto p = camera.ToScreen(
            {s.center.x + std::cos(a) * s.radius * 1.1f, footY, s.center.z + std::sin(a) * s.radius * 1.1f});
        if (!p) return;
        shadow[i] = Point(*p);
    }
    painter.FillConvex(shadow, m_style.shadow);
    const auto bottom = camera.ToScreen({s.center.x, s.SegmentBottom(), s.center.z});
    const auto top = camera.ToScreen({s.center.x, s.SegmentTop(), s.center.z});
    if (!bottom || !top) return;
    // The depth of the lower end sets the radius for the whole capsule, so its sides stay parallel
    // on screen.
    const float r = s.radius * camera.Focal() / std::max(bottom->z, 0.01f);
    const Color outline = Shade(item.colour, 0.35f);
    // A darker capsule a little larger behind the body: its outline.
    auto capsule = [&](float radius, Color c) {
        // A capsule is two discs joined by a quad between their left and right edges.
        painter.Disc(Point(*bottom), radius, c);
        const SDL_FPoint body[4] = {{bottom->x - radius, bottom->y},
                                    {top->x - radius, top->y},
                                    {top->x + radius, top->y},
                                    {bottom->x + radius, bottom->y}};
        painter.FillConvex(body, c);
        painter.Disc(Point(*top), radius, c);
    };
    capsule(r + 2, outline);
    capsule(r, item.colour);
    // The lit half of the head, for shape.
    painter.Disc({top->x - r * 0.25f, top->y - r * 0.25f}, r * 0.45f, Shade(item.colour, 1.25f));
    // Which way it faces, at chest height.
    const Vector3 chest{s.center.x, s.center.y, s.center.z};
    // Only the level part of the facing counts; when it points straight up or down no line is
    // drawn.
    Vector3 ahead{item.forward.x, 0, item.forward.z};
    if (ahead.SqrMagnitude() > 1e-6f) {
        ahead = ahead.Normalized();
        const auto from = camera.ToScreen(chest + ahead * (s.radius * 0.4f));
        // The line ends half a radius outside the body, so the direction shows past its outline.
        const auto to = camera.ToScreen(chest + ahead * (s.radius * 1.5f));
        if (from && to) painter.Line(Point(*from), Point(*to), std::max(2.0f, r * 0.25f), outline);
    }
}

void WorldView::DrawProjectile(Painter& painter, const ViewCamera& camera, const Item& item) {
    const auto p = camera.ToScreen(item.shape.center);
    if (!p) return;
    // At least 3 pixels, so that a small or distant shot stays visible.
    const float r = std::max(3.0f, item.shape.radius * camera.Focal() / p->z);
    // Painted first and 1.5 pixels larger, so the rest of it shows as a dark rim.
    painter.Disc(Point(*p), r + 1.5f, Shade(item.colour, 0.4f));
    painter.Disc(Point(*p), r, item.colour);
}

void WorldView::DrawRing(Painter& painter, const ViewCamera& camera, const Item& item) {
    const auto p = camera.ToScreen(item.shape.center);
    if (!p) return;
    // The ring grows as it fades: phase 0 gives a radius of 0.3 and alpha 0.95, phase 0.5 gives
    // 0.9 and 0.525, and phase 1 gives 1.5 and 0.1.
    const float worldRadius = 0.3f + 1.2f * item.phase;
    const float r = worldRadius * camera.Focal() / p->z;
    Color c = item.colour;
    c.a = 0.85f * (1.0f - item.phase) + 0.1f;
    painter.Ring(Point(*p), r, std::max(2.0f, r * 0.2f), c);
}

} // namespace window
