#pragma once
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"
#include "window/ViewCamera.h"
#include "window/WorldStyle.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace window {

class Painter;

// Draws the room from the engine's own objects: grounds as a checked floor, box colliders as
// flat-shaded boxes, character controllers as capsules with a shadow, a facing tick and an
// optional health bar, sphere triggers as projectiles or boost cubes, live particle systems as
// fading rings, and (when asked) the renderers of the game's models and their weapon trails;
// everything but the floor back to front. World texts (combat texts) come last, above it all,
// at their projected size, a shadow copy (a text mesh under another) a little offset below.
class WorldView {
public:
    explicit WorldView(WorldStyle style = {}) : m_style(std::move(style)) {}
    WorldStyle& style() { return m_style; }

    // The extent of the finite grounds and obstacles; nothing when there is no room.
    static std::optional<engine::Bounds> RoomBounds(const engine::Engine& engine);
    // The extent of the character controllers in play.
    static std::optional<engine::Bounds> CharacterBounds(const engine::Engine& engine);
    void Draw(Painter& painter, const ViewCamera& camera, const engine::Engine& engine);

private:
    struct Item {
        enum class Kind { Box, Character, Projectile, Boost, Ring, Mesh, Blob, Trail } kind;
        float depth;
        engine::Shape shape;
        const engine::GameObject* object;
        engine::Color colour;
        float phase = 0; // rings: how far through the effect
        engine::Vector3 forward;
    };
    void Collect(const engine::Engine& engine, const ViewCamera& camera, const engine::Bounds& room);
    void DrawFloor(Painter& painter, const ViewCamera& camera, const engine::Bounds& area, float y);
    void DrawBox(Painter& painter, const ViewCamera& camera, const Item& item);
    void DrawCharacter(Painter& painter, const ViewCamera& camera, const Item& item);
    void DrawRing(Painter& painter, const ViewCamera& camera, const Item& item);
    void DrawProjectile(Painter& painter, const ViewCamera& camera, const Item& item);
    void DrawBlob(Painter& painter, const ViewCamera& camera, const Item& item);
    void DrawTrail(Painter& painter, const ViewCamera& camera, const Item& item);
    void CollectRenderers(const engine::GameObject& go, const ViewCamera& camera);
    void CollectLabel(const engine::GameObject& go, const ViewCamera& camera);
    void DrawLabels(Painter& painter);

    struct Label {
        float depth;
        SDL_FPoint at;
        int pixelSize;
        engine::Color colour;
        const std::string* text;
        bool shadow;
    };
    WorldStyle m_style;
    std::vector<Item> m_items;
    std::vector<Label> m_labels;
    std::vector<engine::Bounds> m_floors;
};

} // namespace window
