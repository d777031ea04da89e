#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace window {

// The colours the world is drawn in, and what the game tells the renderer about its objects
// (the window knows only the engine's). Chosen for contrast on a dark floor.
struct WorldStyle {
    engine::Color fog{0.09f, 0.10f, 0.14f};
    engine::Color sky{0.16f, 0.18f, 0.26f};
    engine::Color groundA{0.36f, 0.33f, 0.28f};
    engine::Color groundB{0.31f, 0.29f, 0.25f};
    engine::Color obstacle{0.55f, 0.52f, 0.47f};
    engine::Color character{0.85f, 0.85f, 0.85f};
    engine::Color projectile{1.0f, 0.85f, 0.2f};
    engine::Color particle{1.0f, 0.6f, 0.25f};
    engine::Color boost{0.35f, 0.8f, 0.95f};
    engine::Color shadow{0, 0, 0, 0.45f};
    engine::Color hpBack{0.1f, 0.1f, 0.1f, 0.85f};
    engine::Color hpFill{0.3f, 0.9f, 0.35f};
    // Character colours by the object's tag.
    std::map<std::string, engine::Color, std::less<>> tagColours;
    // The tag of the boost boxes, drawn as cubes; others with a sphere trigger are projectiles.
    std::string boostTag;
    // A character's health as a fraction, for the bar above it; nothing draws no bar.
    std::function<std::optional<float>(const engine::GameObject&)> healthOf;
    // Draw the character controllers' capsules; off when the game's models (their renderers)
    // show the characters, whose controllers then only carry the health bars.
    bool drawControllers = true;
    // Draw the mesh renderers as boxes in their materials' colour, sprite renderers as flat
    // blobs and active weapon trails as fading strokes.
    bool drawRenderers = false;
    engine::Color trail{1.0f, 1.0f, 1.0f, 0.8f};
    // A character's colour when the game decides it (the material colour); else by tag.
    std::function<std::optional<engine::Color>(const engine::GameObject&)> colourOf;
};

} // namespace window
